// Fuzzes the puzzle file decoder: no input may crash it, and what it accepts must encode back the same.
#include "puzzlefile/puzzle_format.h"

#include <algorithm>
#include <cstdlib>

using namespace puzzle_format;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    const DecodeResult r = Decode(bytes);

    if (r.Data.Pieces.size() > 32767)
        std::abort();
    for (const PieceRecord& p : r.Data.Pieces)
        if (p.PentoType < 0 || p.PentoType > 11)
            std::abort();
    if (r.Error != DecodeError::None)
        return 0;

    // An accepted file is, apart from the versions (never read) and the tail, what Encode writes.
    const std::vector<uint8_t> again = Encode(r.Data);
    if (again.size() + r.TrailingBytes != size)
        std::abort();
    const bool countKept = r.StoredCount >= 0;
    for (size_t i = 0; i < again.size(); ++i) {
        const bool version = i >= VersionOffset && i < LockOffset;
        const bool count = i >= CountOffset && i < RecordsOffset;
        if (!version && (!count || countKept) && again[i] != data[i])
            std::abort();
    }
    if (!(Decode(again).Data == r.Data))
        std::abort();
    return 0;
}
