// The .pzl byte format: encoding and decoding of puzzle files, with no Qt and no widgets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace puzzle_format {

inline constexpr std::string_view Magic = "TessoRumba/Kelvo Software/";
/// Every board that reads or writes puzzle files is 14 x 14; the file carries no size of its own.
inline constexpr int Width = 14;
inline constexpr int Height = 14;
inline constexpr size_t VersionOffset = 26;
inline constexpr size_t LockOffset = 38;
inline constexpr size_t CellsOffset = 39;
inline constexpr size_t CountOffset = CellsOffset + 2 * Width * Height; // 431
inline constexpr size_t RecordsOffset = CountOffset + 4;                // 435
inline constexpr size_t RecordSize = 10;

inline constexpr char Unlocked = 'U';
inline constexpr char Locked = 'L';

/// One piece as stored: type, origin cell on the editor's board, orientation counters.
struct PieceRecord {
    int16_t PentoType = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t RotationCount = 0;
    int16_t FlipCount = 0;

    friend bool operator==(const PieceRecord&, const PieceRecord&) = default;
};

struct PuzzleData {
    char EditLock = Unlocked;
    /// Index x * Height + y, the order of the file: x outer, y inner.
    std::array<int16_t, Width * Height> Cells{};
    std::vector<PieceRecord> Pieces;

    friend bool operator==(const PuzzleData&, const PuzzleData&) = default;
};

inline constexpr size_t CellIndex(int x, int y)
{
    return static_cast<size_t>(x * Height + y);
}

/// The file size for n pieces: 435 + 10n.
inline constexpr size_t FileSize(size_t pieceCount)
{
    return RecordsOffset + RecordSize * pieceCount;
}

/// No file's records reach past this: the largest count the reader accepts is 32767. A reader
/// needs no more of a file than this to decide on it.
inline constexpr size_t MaxFileSize = FileSize(32767);

/// The whole file, with this program's version numbers; exactly FileSize(data.Pieces.size()) bytes.
/// The count is written as 32 bits; callers keep it within the 16-bit range the reader accepts.
std::vector<uint8_t> Encode(const PuzzleData& data);

/// Why a file was refused, in the order the reader meets the checks.
enum class DecodeError {
    None,
    BadMagic,        ///< the first 26 bytes are not the magic (also a file shorter than that)
    BadLock,         ///< the lock byte is neither "U" nor "L"
    Truncated,       ///< the file ends before the data it announces
    CountOutOfRange, ///< the piece count does not fit a 16-bit signed integer
    BadPieceType,    ///< a record's PentoType is outside 0 to 11
};

struct DecodeResult {
    DecodeError Error = DecodeError::None;
    /// Where the failing read started.
    size_t ErrorOffset = 0;
    /// What was read before the failure: the lock is valid for any error after BadLock, the cells
    /// once the matrix was read whole, and Pieces holds the records read before the error.
    PuzzleData Data;
    /// The count as stored; a value below 1 means no pieces.
    int32_t StoredCount = 0;
    /// Bytes after the last record, which readers never look at.
    size_t TrailingBytes = 0;
};

/// Reads a whole file's bytes. Never throws and never reads outside the span.
DecodeResult Decode(std::span<const uint8_t> bytes);

} // namespace puzzle_format
