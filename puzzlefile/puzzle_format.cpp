// Little-endian reading and writing of the .pzl layout.
#include "puzzle_format.h"

#include "tr_version.h"

#include <algorithm>
#include <limits>

namespace puzzle_format {

namespace {

// Turns a PuzzleData into the bytes of a puzzle file and back. Encode appends magic, version,
// lock, cells, count and records in file order through the put helpers, so each field lands at the
// offset the header names. Decode walks the same layout and checks the length before it reads,
// because the get helpers index the span unchecked. It stops at the first failure and returns what
// it had read by then.
void put16(std::vector<uint8_t>& out, int16_t value)
{
    const auto u = static_cast<uint16_t>(value);
    out.push_back(static_cast<uint8_t>(u & 0xFF));
    out.push_back(static_cast<uint8_t>(u >> 8));
}

void put32(std::vector<uint8_t>& out, int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>((u >> shift) & 0xFF));
}

// The caller must have checked that at + 1 lies inside the span. The bytes FE FF make 0xFFFE,
// which the signed cast turns into -2.
int16_t get16(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
}

int32_t get32(std::span<const uint8_t> bytes, size_t at)
{
    // Each byte is widened to unsigned before the shift; a byte of 0x80 or more moved up 24 bits
    // would not fit a plain int.
    uint32_t u = 0;
    for (size_t i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

} // namespace

std::vector<uint8_t> Encode(const PuzzleData& data)
{
    std::vector<uint8_t> out;
    out.reserve(FileSize(data.Pieces.size()));
    // Byte by byte: GCC 12 warns of a false overflow when the magic is inserted as a range.
    for (const char c : Magic)
        out.push_back(static_cast<uint8_t>(c));
    put32(out, TR_VERSION_MAJOR);
    put32(out, TR_VERSION_MINOR);
    put32(out, TR_VERSION_PATCH);
    out.push_back(static_cast<uint8_t>(data.EditLock));
    for (int16_t cell : data.Cells)
        put16(out, cell);
    put32(out, static_cast<int32_t>(data.Pieces.size()));
    for (const PieceRecord& p : data.Pieces) {
        put16(out, p.PentoType);
        put16(out, p.X);
        put16(out, p.Y);
        put16(out, p.RotationCount);
        put16(out, p.FlipCount);
    }
    return out;
}

DecodeResult Decode(std::span<const uint8_t> bytes)
{
    DecodeResult result;
    auto fail = [&result](DecodeError error, size_t at) {
        result.Error = error;
        result.ErrorOffset = at;
        return result;
    };

    if (bytes.size() < Magic.size() || !std::equal(Magic.begin(), Magic.end(), bytes.begin()))
        return fail(DecodeError::BadMagic, 0);
    // The version numbers between magic and lock are not examined, so they never cause a refusal.
    if (bytes.size() < CellsOffset)
        return fail(DecodeError::Truncated, std::min(bytes.size(), LockOffset));

    const auto lock = static_cast<char>(bytes[LockOffset]);
    if (lock != Unlocked && lock != Locked)
        return fail(DecodeError::BadLock, LockOffset);
    result.Data.EditLock = lock;

    if (bytes.size() < CountOffset)
        return fail(DecodeError::Truncated, CellsOffset);
    for (size_t i = 0; i < result.Data.Cells.size(); ++i)
        result.Data.Cells[i] = get16(bytes, CellsOffset + 2 * i);

    if (bytes.size() < RecordsOffset)
        return fail(DecodeError::Truncated, CountOffset);
    const int32_t count = get32(bytes, CountOffset);
    result.StoredCount = count;
    // A count of zero or below, down to -32768, passes and leaves the record loop with nothing to
    // do.
    if (count < std::numeric_limits<int16_t>::min() || count > std::numeric_limits<int16_t>::max())
        return fail(DecodeError::CountOutOfRange, CountOffset);

    size_t at = RecordsOffset;
    for (int32_t n = 0; n < count; ++n, at += RecordSize) {
        // at never exceeds the size here, so the subtraction cannot wrap. With a count of 2 in 450
        // bytes, the first record fits in the 15 bytes left, and the second fails as Truncated at
        // offset 445.
        if (bytes.size() - at < RecordSize)
            return fail(DecodeError::Truncated, at);
        PieceRecord p;
        p.PentoType = get16(bytes, at);
        if (p.PentoType < 0 || p.PentoType > 11)
            return fail(DecodeError::BadPieceType, at);
        p.X = get16(bytes, at + 2);
        p.Y = get16(bytes, at + 4);
        p.RotationCount = get16(bytes, at + 6);
        p.FlipCount = get16(bytes, at + 8);
        result.Data.Pieces.push_back(p);
    }
    result.TrailingBytes = bytes.size() - at;
    return result;
}

} // namespace puzzle_format
