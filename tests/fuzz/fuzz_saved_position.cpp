// Fuzzes the reader of the puzzle left half done: any text reads without harm, and a position it
// takes is written back as a text that reads as the same position.
#include "rules/saved_position.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<saved_position::Position> read = saved_position::Parse(text);
    if (!read)
        return 0;
    const QByteArray written = saved_position::Serialize(*read);
    require(!written.isEmpty());
    const std::optional<saved_position::Position> again = saved_position::Parse(written);
    require(again.has_value());
    require(*again == *read);
    require(saved_position::Serialize(*again) == written);
    return 0;
}
