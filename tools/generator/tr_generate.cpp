// Makes one puzzle file from a seed: the same seed and options give the same file everywhere.
#include "generator/generator.h"
#include "puzzlefile/puzzle_format.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace {

// Turns a seed and a grade into one puzzle file. main checks the command line into
// generator::Options, runs the generator, settles the output path, and only then encodes and
// writes the puzzle and prints a summary. Exit code 2 stands for a bad command line or options
// that the generator refuses, 1 for no puzzle found or a failed write, and 0 for success or a
// request for help.
void usage()
{
    std::fprintf(stderr,
                 "usage: tr_generate --seed N --grade novice|easy|intermediate|expert [--pieces K]\n"
                 "                   [--unique] [--distinct | --repeats] [--version V] -o FILE.pzl|FOLDER\n"
                 "Generates a puzzle whose solutions are counted exactly, writes it to FILE.pzl (or to\n"
                 "FOLDER/<title>.pzl) and prints its title, solution count and grade. --pieces takes\n"
                 "3 to 5 (novice), 6 or 7 (easy), 8 to 12 (intermediate), 9 to 12 (expert); without it\n"
                 "the seed chooses. --unique asks for exactly one solution up to the figure's symmetry.\n");
}

// Admits digits only, because stoull by itself would take leading blanks, trailing text and even
// "-1", which wraps to 2^64 - 1. That largest value has 20 digits, hence the length limit; a
// 20-digit number beyond it, such as 99999999999999999999, makes stoull throw and also gives
// nullopt.
std::optional<uint64_t> number(const std::string& text)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 20)
        return std::nullopt;
    try {
        return std::stoull(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Written beside the target and renamed over it, so a failed write leaves no half file.
bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    const std::filesystem::path temp = path.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes the buffered bytes out so that a full disk shows in the test below. Left to the
        // destructor, the error would go unnoticed and the rename would go ahead.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    // The stream is closed by now. The error_code form reports a failure as a value, which matters
    // because main catches no exceptions.
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) {
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    generator::Options options;
    bool haveSeed = false, haveGrade = false;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value matches none of the branches that need one and ends in
        // the usage text with exit code 2.
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue) {
            const auto n = number(argv[++i]);
            if (!n) {
                std::fprintf(stderr, "tr_generate: the seed is a whole number from 0 to 2^64 - 1\n");
                return 2;
            }
            options.Seed = *n;
            haveSeed = true;
        } else if (arg == "--grade" && hasValue) {
            const auto g = generator::ParseGrade(argv[++i]);
            if (!g) {
                std::fprintf(stderr, "tr_generate: unknown grade \"%s\"\n", argv[i]);
                return 2;
            }
            options.Grade = *g;
            haveGrade = true;
        } else if (arg == "--pieces" && hasValue) {
            const auto n = number(argv[++i]);
            // The range is checked on the 64-bit number, before the cast: 4294967300 would
            // otherwise be cut down to 4 and accepted.
            if (!n || *n < generator::MinPieces || *n > generator::MaxPieces) {
                std::fprintf(stderr, "tr_generate: --pieces takes %d to %d\n", generator::MinPieces,
                             generator::MaxPieces);
                return 2;
            }
            options.Pieces = static_cast<int>(*n);
        } else if (arg == "--version" && hasValue) {
            const auto n = number(argv[++i]);
            if (!n || *n > UINT32_MAX) {
                std::fprintf(stderr, "tr_generate: --version takes a whole number\n");
                return 2;
            }
            options.Version = static_cast<uint32_t>(*n);
        } else if (arg == "--unique") {
            options.Unique = true;
        } else if (arg == "--distinct") {
            // Shares one field with --repeats, so when both are given the later one counts.
            options.Set = generator::PieceSet::Distinct;
        } else if (arg == "--repeats") {
            options.Set = generator::PieceSet::Repeats;
        } else if (arg == "-o" && hasValue) {
            out = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else {
            usage();
            return 2;
        }
    }
    // The seed needs its own flag because 0 is a valid seed and cannot stand for "not given".
    if (!haveSeed || !haveGrade || out.empty()) {
        usage();
        return 2;
    }
    const generator::Result result = generator::Generate(options);
    // Tested before the empty puzzle, since refused options call for another command line, while a
    // fruitless search only calls for another seed.
    if (result.Status == generator::Outcome::BadOptions) {
        std::fprintf(stderr, "tr_generate: %s\n", result.Error.c_str());
        return 2;
    }
    if (!result.Puzzle) {
        std::fprintf(stderr, "tr_generate: no puzzle of that kind turned up in %d figures; try another seed\n",
                     options.MaxAttempts);
        return 1;
    }
    const generator::Puzzle& puzzle = *result.Puzzle;
    std::filesystem::path path = out;
    std::error_code ignored;
    // A path that does not exist is not a directory and sets the error code instead of throwing,
    // so it is used as the file name itself. Only an existing folder gets the puzzle's own name
    // appended.
    if (std::filesystem::is_directory(path, ignored))
        path /= generator::FileName(puzzle);
    if (!writeFile(path, puzzle_format::Encode(generator::ToPuzzleData(puzzle)))) {
        std::fprintf(stderr, "tr_generate: cannot write %s\n", path.string().c_str());
        return 1;
    }
    // The cast makes the argument fit %llu on platforms where uint64_t is unsigned long.
    std::printf("title: %s\nsolutions: %llu\ngrade: %s\npieces: %s\nfile: %s\n", puzzle.Title.c_str(),
                static_cast<unsigned long long>(puzzle.Solutions), std::string(generator::GradeWord(puzzle.Grade)).c_str(),
                solver::FormatCounts(puzzle.Pieces).c_str(), path.string().c_str());
    return 0;
}
