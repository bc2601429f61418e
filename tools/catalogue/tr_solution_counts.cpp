// Counts the distinct solutions of every built-in puzzle file and writes the table the program ships.
#include "play/catalogue.h"
#include "progress/puzzle_identity.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: tr_solution_counts PUZZLES_DIR OUT_FILE\n"
                     "counts the solutions of the built-in puzzle files, up to symmetry\n");
        return 2;
    }
    // Far above any built-in puzzle's count: a table entry must be exact.
    constexpr int64_t cap = 1000000;
    // Results are gathered in catalogue order and nothing is written until every puzzle has been
    // counted, so a failure in this loop leaves an existing output file as it was.
    std::vector<progress::ShippedCount> counts;
    for (const catalogue::Entry& e : catalogue::Entries) {
        const std::filesystem::path path = std::filesystem::path(argv[1]) / (std::string(e.Key) + ".pzl");
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const puzzle_format::DecodeResult file = puzzle_format::Decode(bytes);
        // A file that cannot be opened yields no bytes, and Decode still runs on that empty input.
        // The stream is tested as well, so the refusal does not depend on how Decode treats it.
        if (!in || file.Error != puzzle_format::DecodeError::None) {
            std::fprintf(stderr, "%s: not a readable puzzle file\n", path.string().c_str());
            return 1;
        }
        const auto n = progress::CountSolutions(file.Data, cap);
        if (!n || n->many) {
            std::fprintf(stderr, "%s: the solutions cannot be counted exactly\n", path.string().c_str());
            return 1;
        }
        // The identity is computed from the same decoded data as the count, so the two describe
        // the same puzzle content even if the catalogue key is later reused.
        counts.push_back({std::string(e.Key), n->count, progress::PuzzleKeyOf(file.Data)});
        // The string stored in counts supplies the null-terminated text that %s needs, and the
        // cast matches %lld where int64_t is a plain long.
        std::printf("%-16s %6lld\n", counts.back().catalogueKey.c_str(), static_cast<long long>(n->count));
    }
    // The table goes to a file beside the target, out.txt.tmp for out.txt, so a failed write never
    // leaves a half-written table under the real name.
    const std::string temp = std::string(argv[2]) + ".tmp";
    {
        // The stream lives in its own block so that it is closed before the rename; some systems
        // refuse to rename an open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << progress::FormatShippedCounts(counts);
        if (!out.flush()) {
            std::fprintf(stderr, "%s: cannot write\n", temp.c_str());
            return 1;
        }
    }
    std::filesystem::rename(temp, argv[2]);
    return 0;
}
