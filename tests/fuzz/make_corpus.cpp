// Writes valid puzzle files of several shapes as the fuzzer's seed corpus.
#include "puzzlefile/puzzle_format.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace puzzle_format;

namespace {

void write(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

PuzzleData background()
{
    PuzzleData d;
    d.Cells.fill(-1);
    return d;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];

    write(folder, "empty.pzl", Encode(background()));

    // Twelve pieces, one of each type, in all eight orientations between them.
    PuzzleData twelve = background();
    for (int16_t t = 0; t < 12; ++t) {
        const auto x = static_cast<int16_t>(1 + (t % 3) * 4);
        const auto y = static_cast<int16_t>(1 + (t / 3) * 3);
        twelve.Pieces.push_back({t, x, y, static_cast<int16_t>(t % 4), static_cast<int16_t>((t / 4) % 2)});
        twelve.Cells[CellIndex(x, y)] = 0;
    }
    write(folder, "twelve.pzl", Encode(twelve));

    PuzzleData locked = twelve;
    locked.EditLock = Locked;
    locked.Pieces.resize(3);
    write(folder, "locked.pzl", Encode(locked));

    // A file saved over a longer one keeps the old tail.
    std::vector<uint8_t> tail = Encode(locked);
    tail.insert(tail.end(), 40, 0x5A);
    write(folder, "tail.pzl", tail);

    // A negative count reads as no pieces.
    std::vector<uint8_t> negative = Encode(background());
    negative[CountOffset + 3] = 0xFF;
    write(folder, "negative_count.pzl", negative);

    PuzzleData odd = background();
    odd.Cells[CellIndex(5, 5)] = 5;
    odd.Pieces.push_back({8, -3, 32767, 32767, -1});
    write(folder, "odd_values.pzl", Encode(odd));

    // 48 pieces need 240 cells, two more than the piece panel has: play gives up after its passes.
    PuzzleData crowded = background();
    for (int i = 0; i < 48; ++i)
        crowded.Pieces.push_back({static_cast<int16_t>(i % 12), 1, 1, static_cast<int16_t>(i % 4), 0});
    write(folder, "crowded.pzl", Encode(crowded));

    // Pieces in the grid's extra column and row, which the editor does not show, beside one it does.
    PuzzleData hidden = background();
    hidden.Pieces.push_back({1, 14, 2, 1, 0});
    hidden.Pieces.push_back({1, 2, 14, 0, 0});
    hidden.Pieces.push_back({1, 3, 3, 0, 0});
    write(folder, "hidden_rows.pzl", Encode(hidden));
    return 0;
}
