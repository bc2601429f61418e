// The shipped catalogue: its table, its 36 puzzle files read back as the program reads them, and
// the pictures of its list.
#include "model/pento.h"
#include "model/pentogrid.h"
#include "play/catalogue.h"
#include "puzzlefile/puzzle_format.h"
#include "solver/puzzle_analysis.h"
#include "tools/catalogue/catalogue_build.h"
#include "tools/catalogue/puzzle_icon.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using puzzle_format::CellIndex;

// The root under which the tests look for the committed files. TR_SOURCE_DIR names it; without
// that variable the current directory serves, so the tests must then be run from the source root.
fs::path sourceDir()
{
    const char* dir = std::getenv("TR_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(".");
}

// Reads the whole file unformatted, so bytes that happen to be spaces or line ends are kept. A
// file that cannot be opened gives an empty vector and no error: callers notice through a size
// check or a failed comparison.
std::vector<uint8_t> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Like readBytes, but as a string to search in; again an unreadable file gives an empty result.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The rows of the committed difficulty table, each cell trimmed:
// | Key | Title | Tab | Cells | Pieces | Piece set | Solutions | Rated |
std::vector<std::vector<std::string>> difficultyRows()
{
    // If the table cannot be opened the loop below does not run and the result is empty. The test
    // of the solution counts compares the number of rows with the number of entries, which catches
    // that.
    std::ifstream table(sourceDir() / "tools" / "catalogue" / "difficulty.md");
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(table, line);) {
        // Only lines that begin with a bar and a space are rows. That drops prose and a rule such
        // as |---|, and the second condition drops the heading row.
        if (line.rfind("| ", 0) != 0 || line.rfind("| Key ", 0) == 0)
            continue;
        std::vector<std::string> columns;
        // Starts behind the leading bar and takes the text up to the next one each time. In "| a b
        // | c |" the first bar found is at 6 and gives "a b", the second is at 10 and gives "c";
        // then the end of the line is reached. Text after the last bar is ignored.
        for (size_t at = 1; at < line.size();) {
            const size_t bar = line.find('|', at);
            if (bar == std::string::npos)
                break;
            // In a blank cell the search for a non-space stops at the closing bar itself, so b
            // equals bar and the cell becomes an empty string instead of being left out. Later
            // columns keep their index that way.
            const size_t b = line.find_first_not_of(' ', at), e = line.find_last_not_of(' ', bar - 1);
            columns.push_back(b < bar ? line.substr(b, e - b + 1) : "");
            at = bar + 1;
        }
        rows.push_back(columns);
    }
    return rows;
}

// The key is the file's name without its extension, spaces included, as in "tiny box".
fs::path puzzleFile(std::string_view key)
{
    return sourceDir() / "data" / "puzzles" / (std::string(key) + ".pzl");
}

TEST(CatalogueTable, NamesExactlyTheShippedPuzzleFiles)
{
    std::set<std::string> keys;
    // The set swallows a repeated key, and the comparison below could not show it, so each
    // insertion is checked as it is made.
    for (const auto& e : catalogue::Entries)
        EXPECT_TRUE(keys.insert(std::string(e.Key)).second) << "key twice: " << e.Key;
    std::set<std::string> files;
    for (const auto& f : fs::directory_iterator(sourceDir() / "data" / "puzzles"))
        files.insert(f.path().filename().string());
    std::set<std::string> expected;
    for (const std::string& k : keys)
        expected.insert(k + ".pzl");
    // Equality of the sets works both ways: a file without an entry fails as well as an entry
    // without a file. Any other file in the folder fails too.
    EXPECT_EQ(files, expected);
}

TEST(CatalogueTable, TabsInOrderWithNineEntriesEach)
{
    // The entries must be grouped by tab in rising order: a tab may repeat the one before it but
    // not go below it.
    int previous = 0;
    // One counter for each tab that a built-in entry may be on. Its size has to follow OtherTab,
    // since the loop lets through every tab below that value and uses it as the index.
    int perTab[4] = {};
    for (const auto& e : catalogue::Entries) {
        EXPECT_GE(e.Tab, previous) << e.Key;
        // These two stop the test instead of only reporting, because the tab is used as an array
        // index a few lines on.
        ASSERT_GE(e.Tab, 0);
        ASSERT_LT(e.Tab, catalogue::OtherTab);
        previous = e.Tab;
        ++perTab[e.Tab];
    }
    for (int n : perTab)
        EXPECT_EQ(n, 9);
    EXPECT_EQ(catalogue::TabCaptions[static_cast<size_t>(catalogue::OtherTab)], "Other");
    // The puzzle named by StartPuzzleKey has to be one of the entries.
    const bool startListed = std::any_of(catalogue::Entries.begin(), catalogue::Entries.end(),
                                         [](const auto& e) { return e.Key == catalogue::StartPuzzleKey; });
    EXPECT_TRUE(startListed);
}

TEST(CatalogueTable, EveryPictureKeyIsInTheImageListOnce)
{
    // A set drops duplicates, so equal sizes mean that no picture key is listed twice.
    const std::set<std::string_view> listed(catalogue::PictureKeys.begin(), catalogue::PictureKeys.end());
    EXPECT_EQ(listed.size(), catalogue::PictureKeys.size());
    // Begins with the picture for the player's own puzzles, which is required in the list whether
    // or not an entry names it. Entries may share a picture, since this is a set.
    std::set<std::string_view> used{catalogue::OwnPuzzlePicture};
    for (const auto& e : catalogue::Entries)
        used.insert(e.Picture);
    EXPECT_EQ(used, listed);
}

// Each file as the program's reader sees it, and its pieces put down by the grid's own
// placement rule: the editor's 14 x 14 board with its background ring.
TEST(CatalogueFiles, ReadBackAsLockedPuzzlesWhoseSavedPiecesCoverTheFigure)
{
    for (const auto& e : catalogue::Entries) {
        SCOPED_TRACE(std::string(e.Key));
        const std::vector<uint8_t> bytes = readBytes(puzzleFile(e.Key));
        // Must come before the comparison with Magic: std::equal is given no end for the file's
        // bytes and would read past a file that is too short or could not be opened.
        ASSERT_GE(bytes.size(), puzzle_format::RecordsOffset);
        EXPECT_TRUE(std::equal(puzzle_format::Magic.begin(), puzzle_format::Magic.end(), bytes.begin()));
        const auto decoded = puzzle_format::Decode(bytes);
        ASSERT_EQ(decoded.Error, puzzle_format::DecodeError::None);
        const puzzle_format::PuzzleData& data = decoded.Data;
        EXPECT_EQ(data.EditLock, 'L');
        const size_t n = data.Pieces.size();
        // The length depends on the number of pieces alone, ten bytes for each: 2 pieces make 455
        // bytes, 15 make 585.
        EXPECT_EQ(bytes.size(), 435 + 10 * n);
        EXPECT_EQ(decoded.TrailingBytes, 0u);
        EXPECT_GE(n, 2u);
        EXPECT_LE(n, 15u);

        // The ring of background cells leaves columns and rows 1 to 12 for the figure. It has to
        // be laid before the pieces, so that AddPento judges each of them against it.
        PENTOGRID board;
        board.SetGridSize(14, 14);
        for (int i = 0; i < 14; ++i)
            for (int j = 0; j < 14; ++j)
                if (i == 0 || j == 0 || i == 13 || j == 13)
                    board.SetGridBackground(i, j);
        std::set<std::pair<int, int>> covered;
        for (const auto& record : data.Pieces) {
            // The type is checked with assertions that end the test, as it is handed to
            // SetPentoType next. Rotations 0 to 3 and flips 0 or 1 are the ranges a saved piece
            // may use.
            ASSERT_GE(record.PentoType, 0);
            ASSERT_LT(record.PentoType, 12);
            EXPECT_GE(record.RotationCount, 0);
            EXPECT_LE(record.RotationCount, 3);
            EXPECT_GE(record.FlipCount, 0);
            EXPECT_LE(record.FlipCount, 1);
            auto piece = std::make_shared<PENTO>();
            piece->SetPentoType(record.PentoType);
            // The piece is turned before it is placed and before its cells are read: GridX and
            // GridY below have to describe the orientation in the file, not the one the piece
            // starts with.
            piece->Orient(record.RotationCount, record.FlipCount);
            EXPECT_TRUE(board.AddPento(piece, record.X, record.Y)) << "piece at " << record.X << "," << record.Y;
            // Each piece has five cells, given relative to its position. Cells covered twice would
            // be stored once, so an overlap makes this set smaller than five times the number of
            // pieces.
            for (int i = 0; i < 5; ++i)
                covered.insert({record.X + piece->GridX(i), record.Y + piece->GridY(i)});
        }
        std::set<std::pair<int, int>> figure;
        for (int x = 0; x < 14; ++x)
            for (int y = 0; y < 14; ++y) {
                // In a shipped file a cell is either 0, part of the figure, or -1, outside it. Any
                // other value, such as a piece's number left in the field, fails.
                const int16_t v = data.Cells[CellIndex(x, y)];
                EXPECT_TRUE(v == 0 || v == -1) << x << "," << y;
                if (v == 0)
                    figure.insert({x, y});
            }
        // Pieces and figure must agree exactly: no figure cell left open and no piece sticking
        // out. With the size checked next, this also rules out overlaps.
        EXPECT_EQ(figure, covered);
        EXPECT_EQ(figure.size(), 5 * n);

        // Centred in the field: the margins left and right (top and bottom) differ by at most one.
        int minX = 14, maxX = -1, minY = 14, maxY = -1;
        for (const auto& [x, y] : figure) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        // Margins are counted within columns 1 to 12. A figure on columns 4 to 8 has 3 free
        // columns at the left and 4 at the right, a difference of 1; an odd number of free columns
        // cannot be split evenly.
        EXPECT_LE(std::abs((minX - 1) - (12 - maxX)), 1);
        EXPECT_LE(std::abs((minY - 1) - (12 - maxY)), 1);
    }
}

// The committed files are exactly what the generator makes from the figures today.
TEST(CatalogueFiles, AreUpToDateWithTheFigures)
{
    std::ifstream in(sourceDir() / "tools" / "catalogue" / "figures.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto figures = catalogue_build::ParseFigures(text);
    // With equal numbers, and each entry's key looked up below, a figure that no entry uses shows
    // up as well.
    EXPECT_EQ(figures.size(), catalogue::Entries.size());
    for (const auto& e : catalogue::Entries) {
        SCOPED_TRACE(std::string(e.Key));
        const auto it = std::find_if(figures.begin(), figures.end(), [&](const auto& f) { return f.Key == e.Key; });
        ASSERT_NE(it, figures.end());
        // CheckFigure returns the problem as text, and an empty text means there is none.
        // Comparing with it puts the reason into the failure message.
        EXPECT_EQ(catalogue_build::CheckFigure(*it), "");
        // Compares whole files, the saved pieces included. MakePuzzle therefore has to choose the
        // same tiling each time for the same figure; a change in its search order means the puzzle
        // files must be made again.
        EXPECT_EQ(puzzle_format::Encode(catalogue_build::MakePuzzle(*it)), readBytes(puzzleFile(e.Key)));
    }
}

// Every figure counted in full, up to its symmetry, matches the committed difficulty table
// (whose counts the generator prints, capped at 100000 tilings: none reaches the cap), and so does
// the rating the editor's rules give it.
TEST(CatalogueFiles, SolutionCountsMatchTheDifficultyTable)
{
    std::ifstream figuresIn(sourceDir() / "tools" / "catalogue" / "figures.txt");
    const std::string text((std::istreambuf_iterator<char>(figuresIn)), std::istreambuf_iterator<char>());
    const auto figures = catalogue_build::ParseFigures(text);
    int rows = 0;
    for (const std::vector<std::string>& columns : difficultyRows()) {
        // The columns are read by index from here on, so a row of another length ends the test.
        ASSERT_EQ(columns.size(), 8u);
        SCOPED_TRACE(columns[0]);
        const auto it
            = std::find_if(figures.begin(), figures.end(), [&](const auto& f) { return f.Key == columns[0]; });
        ASSERT_NE(it, figures.end());
        // The letters are brought into FormatCounts' form before the comparison, as the table's
        // column holds that form and not the text of figures.txt.
        EXPECT_EQ(solver::FormatCounts(solver::ParseCounts(it->Pieces)), columns[5]);
        // A count marked ">=" is only a lower bound, so there would be no exact number to compare
        // with.
        ASSERT_EQ(columns[6].find(">="), std::string::npos) << "a capped count cannot be checked";
        solver::CountOptions options;
        options.Threads = 0;
        const solver::PieceCounts pieces = solver::ParseCounts(it->Pieces);
        const auto counted
            = solver::PreparedFigure(it->Figure).Count(pieces, solver::Counting::UpToSymmetry, options);
        // Without this, a search that stopped early could pass off a partial number as the result.
        // The same flag goes into the rating below.
        EXPECT_TRUE(counted.Complete);
        EXPECT_EQ(std::to_string(counted.Count), columns[6]);
        EXPECT_EQ(columns[7], puzzle_analysis::DifficultyName(
                                  puzzle_analysis::Rate(solver::PieceTotal(pieces), counted.Count, counted.Complete)));
        // Counts the rows that got this far. An empty or shortened table would otherwise pass, as
        // the loop would have less to check or nothing at all.
        ++rows;
    }
    EXPECT_EQ(rows, static_cast<int>(catalogue::Entries.size()));
}

// The editor's label is the rules' rating, which is not always the tab: the help says what the
// label means and lists exactly the built-in puzzles whose tab the rules do not give.
TEST(CatalogueTable, TheHelpListsEveryPuzzleRatedOffItsTab)
{
    // The help's lines are built from the table: c[1] is the title, c[2] the tab, c[4] the pieces,
    // c[6] the solutions and c[7] the rating. The text must match to the letter, so new wording in
    // the help has to be made here too.
    std::set<std::string> offTab;
    for (const std::vector<std::string>& c : difficultyRows()) {
        ASSERT_EQ(c.size(), 8u);
        if (c[7] != c[2])
            offTab.insert("<li><b>" + c[1] + "</b>: " + c[4] + " pieces, " + c[6] + " solutions: rated " + c[7]
                          + ", on the " + c[2] + " tab.</li>");
    }
    const std::string help = readText(sourceDir() / "data" / "help" / "create.html");
    // If the list is not found, the second search starts from npos and finds nothing either. The
    // assertion that follows must stay ahead of substr, which throws for a start beyond the text.
    const size_t from = help.find("<ul class=\"offtab\">"), to = help.find("</ul>", from);
    ASSERT_NE(from, std::string::npos) << "the help lists no puzzle rated off its tab";
    std::set<std::string> listed;
    std::istringstream items(help.substr(from, to - from));
    // An item counts only if it stands on a line of its own and starts in the first column. One
    // that is indented or wrapped is not matched and shows up as a difference between the sets.
    for (std::string line; std::getline(items, line);)
        if (line.rfind("<li>", 0) == 0)
            listed.insert(line);
    EXPECT_EQ(listed, offTab);
    // What the label is: the rules' rating, not the tab.
    EXPECT_EQ(help.find("the puzzle would belong on"), std::string::npos);
}

TEST(FiguresFile, MalformedInputIsRefusedNamingTheLine)
{
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"pieces: X\n== a\n", "line 1"},
        {"== a\npieces: X\n", "line 1"},         // no picture
        {"== a\n#####\n", "line 1"},             // no pieces line
        {"== a\npieces: XQ\n#####\n", "line 2"}, // not a pentomino letter
        {"== a\nchoice: some\npieces: X\n", "line 2"},
        {"== a\npieces: X\n#####\n##x##\n", "line 4"}, // cells are '#' and '.'
        {"== a\npieces: X\n#####\n== a\n", "line 4"},  // key twice
        {"==\n", "line 1"},
    };
    for (const Case& c : cases) {
        try {
            catalogue_build::ParseFigures(c.text);
            // Reached only when ParseFigures threw nothing. An exception of a type other than
            // std::runtime_error is not caught here and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
        }
    }
    // Everything allowed at once: a comment, a key with a space, a choice and a ragged-edged
    // picture. Its rows have 1, 2, 3 and 4 cells, which makes the 10 that two pieces need.
    const auto ok
        = catalogue_build::ParseFigures("# a comment\n== a b\nchoice: first\npieces: LW\n#...\n##..\n###.\n####\n");
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_EQ(ok[0].Key, "a b");
    EXPECT_EQ(ok[0].Choice, "first");
    EXPECT_EQ(ok[0].Figure.CellCount(), 10);
}

TEST(FiguresFile, FiguresThatCannotBeCataloguePuzzles)
{
    // Fills an entry directly, without ParseFigures, so that CheckFigure meets figures whatever
    // the parser would say to them.
    auto entry = [](solver::Figure figure, const char* pieces) {
        catalogue_build::FigureEntry e;
        e.Key = "k";
        e.Pieces = pieces;
        e.Figure = std::move(figure);
        return e;
    };
    struct Case {
        catalogue_build::FigureEntry entry;
        const char* problem; // "" when it is fine
    };
    // Each refused case breaks one rule and keeps the others. 13 x 5 is 65 cells, enough for 13
    // whole pieces, but too wide; 3 x 7 is 21 cells; 10 x 8 fits the field but needs 16 pieces; 5
    // x 2 needs two pieces and gets one.
    const Case cases[] = {
        {entry(solver::Figure::Rectangle(5, 2), "LL"), ""},
        {entry(solver::Figure::Rectangle(13, 5), "IIIIIIIIIIIII"), "larger than the 12 x 12 field"},
        {entry(solver::Figure::Rectangle(3, 7), "IIII"), "not a multiple of five"},
        {entry(solver::Figure::Rectangle(10, 8), "IIIIIIIIIIIIIIII"), "more than the editor's 15"},
        {entry(solver::Figure::Rectangle(5, 2), "L"), "names 1 pieces for 10 cells"},
    };
    for (const Case& c : cases) {
        const std::string problem = catalogue_build::CheckFigure(c.entry);
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    // Pieces that cannot make the figure are refused rather than written.
    EXPECT_THROW(catalogue_build::MakePuzzle(entry(solver::Figure::Rectangle(5, 2), "LP")), std::runtime_error);
    // 21 cells cannot be shared out in fives. MakePuzzle has to throw here on its own, as nobody
    // called CheckFigure first.
    EXPECT_THROW(catalogue_build::MakePuzzle(entry(solver::Figure::Rectangle(3, 7), "IIII")), std::runtime_error);
}

// The build tree's copy is the one the program reads.
TEST(CatalogueFiles, ShipIntoTheProgramsPuzzleFolder)
{
    // Unlike the source folder, this one has no fallback: the test fails when TR_DATA_DIR is not
    // set.
    const char* dataDir = std::getenv("TR_DATA_DIR");
    ASSERT_NE(dataDir, nullptr);
    for (const auto& e : catalogue::Entries)
        EXPECT_EQ(readBytes(fs::path(dataDir) / "puzzles" / (std::string(e.Key) + ".pzl")),
                  readBytes(puzzleFile(e.Key)))
            << e.Key;
}

// A string_view need not end in a null character, so its length is passed along.
QString qt(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The box around the drawn pixels of a picture, in pixels, and the number of different colours in
// it. All three are zero for a picture with nothing drawn.
struct Extent {
    int width = 0, height = 0, colours = 0;
};

Extent opaqueExtent(const QImage& image)
{
    // The least values start beyond the image and the greatest before it, so the first drawn pixel
    // sets all four.
    int minX = image.width(), maxX = -1, minY = image.height(), maxY = -1;
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Pixels less than half opaque count as clear and add neither to the box nor to the
            // colours.
            if (qAlpha(p) < 128)
                continue;
            colours.insert(p);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    // Nothing was drawn, so the bounds still have their starting values; a width worked out from
    // them would be negative, -32 for a 32-pixel image.
    if (maxX < 0)
        return {};
    return {maxX - minX + 1, maxY - minY + 1, static_cast<int>(colours.size())};
}

// The pictures come from the resource file the program links, under the names it asks for.
TEST(CataloguePictures, EveryKeyHasAPictureOfItsFigure)
{
    // Each picture once at 32 x 32 and once at 64 x 64 for screens of scale 2.
    const QStringList files = QDir(QStringLiteral(":/puzzle_icons")).entryList(QDir::Files);
    // Exactly two files for each key. As each expected name is opened below, a picture left over
    // from a removed key is noticed here.
    EXPECT_EQ(files.size(), 2 * static_cast<qsizetype>(catalogue::PictureKeys.size()));
    for (std::string_view key : catalogue::PictureKeys)
        for (int scale : {1, 2}) {
            SCOPED_TRACE(std::string(key) + " at scale " + std::to_string(scale));
            const QImage image(QStringLiteral(":/puzzle_icons/%1%2.png").arg(qt(key), scale == 1 ? "" : "@2x"));
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(32, 32) * scale);
            const Extent drawn = opaqueExtent(image);
            // A shaded fill and its outline, not a blank or one-colour placeholder.
            EXPECT_GE(drawn.colours, 3);
            // The longer side must fill at least three quarters of the picture: 24 of 32 pixels,
            // or 48 of 64.
            EXPECT_GE(std::max(drawn.width, drawn.height), 24 * scale);
        }
    // A catalogue picture has the proportions of its puzzle's figure.
    for (const auto& e : catalogue::Entries) {
        SCOPED_TRACE(std::string(e.Key));
        const auto decoded = puzzle_format::Decode(readBytes(puzzleFile(e.Key)));
        int minX = 14, maxX = -1, minY = 14, maxY = -1;
        for (int x = 0; x < 14; ++x)
            for (int y = 0; y < 14; ++y)
                if (decoded.Data.Cells[CellIndex(x, y)] == 0) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        // Both ends of the range are part of the figure, hence the added ones. A figure 5 cells
        // wide and 2 high has the aspect 2.5.
        const double figureAspect = double(maxX - minX + 1) / double(maxY - minY + 1);
        const Extent drawn = opaqueExtent(QImage(QStringLiteral(":/puzzle_icons/%1.png").arg(qt(e.Picture))));
        ASSERT_GT(drawn.height, 0);
        // Whole pixels cannot keep the proportions exactly. A wide figure may be off by 15
        // percent, so 2.5 allows 0.375; a figure taller than wide gets a fixed 0.15.
        EXPECT_NEAR(double(drawn.width) / drawn.height, figureAspect, 0.15 * std::max(1.0, figureAspect));
    }
}

// The committed picture on disk, not the copy linked in as a resource. The names follow the same
// pattern in both places.
fs::path pictureFile(std::string_view key, int scale = 1)
{
    return sourceDir() / "data" / "puzzle_icons" / (std::string(key) + (scale == 1 ? ".png" : "@2x.png"));
}

// The committed pictures are byte for byte what the generator makes from the puzzle files today.
TEST(CataloguePictures, AreUpToDateWithThePuzzleFiles)
{
    for (int scale : {1, 2}) {
        for (const auto& e : catalogue::Entries) {
            SCOPED_TRACE(std::string(e.Key));
            const auto decoded = puzzle_format::Decode(readBytes(puzzleFile(e.Key)));
            ASSERT_EQ(decoded.Error, puzzle_format::DecodeError::None);
            // The pictures are checked as encoded PNG bytes, so a change in the encoding alone
            // fails too, even if every pixel is the same.
            const QByteArray png = puzzle_icon::EncodePng(puzzle_icon::RenderPuzzle(decoded.Data, e.Tab, scale));
            EXPECT_TRUE(std::vector<uint8_t>(png.begin(), png.end()) == readBytes(pictureFile(e.Picture, scale)))
                << pictureFile(e.Picture, scale)
                << " differs from the generator's; rebuild the update_catalogue target";
        }
        // This picture belongs to no entry and no puzzle file; it is drawn from the scale alone
        // and needs its own check.
        const QByteArray own = puzzle_icon::EncodePng(puzzle_icon::RenderOwnPuzzles(scale));
        EXPECT_TRUE(std::vector<uint8_t>(own.begin(), own.end())
                    == readBytes(pictureFile(catalogue::OwnPuzzlePicture, scale)))
            << "the picture of the player's own puzzles differs from the generator's at scale " << scale;
    }
}

// The 64 x 64 pictures are drawn anew on the finer pixels: the same figure twice the size, with
// more detail than the 32 x 32 picture blown up could give.
TEST(CataloguePictures, AtScaleTwoAreDrawnAnewNotBlownUp)
{
    int finerThanBlownUp = 0;
    for (std::string_view key : catalogue::PictureKeys) {
        SCOPED_TRACE(std::string(key));
        const QImage small = QImage(QStringLiteral(":/puzzle_icons/%1.png").arg(qt(key)));
        const QImage large
            = QImage(QStringLiteral(":/puzzle_icons/%1@2x.png").arg(qt(key))).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(large.size(), QSize(64, 64));
        const Extent a = opaqueExtent(small), b = opaqueExtent(large);
        // Two pixels of play, one for each side: a figure 25 pixels wide may come out 48 to 52
        // wide at scale 2.
        EXPECT_NEAR(b.width, 2 * a.width, 2);
        EXPECT_NEAR(b.height, 2 * a.height, 2);
        // The default scaling repeats pixels without smoothing, so each becomes a block of 2 x 2.
        // Both images are brought to the same format because QImage's comparison takes images of
        // different formats as unequal.
        const QImage blownUp = small.scaled(64, 64).convertToFormat(QImage::Format_ARGB32);
        finerThanBlownUp += large != blownUp;
    }
    EXPECT_EQ(finerThanBlownUp, static_cast<int>(catalogue::PictureKeys.size()));
}

TEST(CataloguePictures, RefuseAScaleBelowOne)
{
    // The two cells are side by side and the hue is that of an existing tab, which leaves the
    // scale of 0 as the reason to refuse.
    EXPECT_THROW(puzzle_icon::Render({{0, 0}, {1, 0}}, puzzle_icon::TabHue(0), 0), std::runtime_error);
}

// The same figure laid with other pieces gives the same picture: it cannot tell the saved
// solution. The rectangles can all be laid with straight pieces alone.
TEST(CataloguePictures, ShowTheFigureAndNotTheSavedPieces)
{
    for (std::string_view key : {"tiny box", "pento02", "small box", "bigger box"}) {
        SCOPED_TRACE(std::string(key));
        const auto entry = std::find_if(catalogue::Entries.begin(), catalogue::Entries.end(),
                                        [&](const auto& e) { return e.Key == key; });
        ASSERT_NE(entry, catalogue::Entries.end());
        const auto decoded = puzzle_format::Decode(readBytes(puzzleFile(key)));
        ASSERT_EQ(decoded.Error, puzzle_format::DecodeError::None);
        // Rebuild gives the figure's cells and those of the single pieces. Only the figure's are
        // used to lay it anew, so nothing of the saved solution gets into the new one.
        const std::vector<solver::Cell> cells = catalogue_build::Rebuild(decoded.Data).FigureCells;
        solver::Figure figure(puzzle_format::Width, puzzle_format::Height);
        for (const solver::Cell& c : cells)
            figure.Set(c.x, c.y);
        // All counts start at zero, so only straight pieces are left to the search, one for every
        // five cells: 10 cells take two.
        solver::PieceCounts straight{};
        straight[1] = static_cast<int>(cells.size() / 5); // I
        const auto found = solver::FindTiling(figure, straight);
        ASSERT_TRUE(found.Tiling.has_value());
        const puzzle_format::PuzzleData relaid = catalogue_build::BuildPuzzle(figure, *found.Tiling);
        // The figure must lie in the same place with the same cells, or the pictures could differ
        // for a reason that has nothing to do with the pieces.
        ASSERT_EQ(relaid.Cells, decoded.Data.Cells);
        // Makes sure the pieces really lie differently. If the saved solution were already this
        // one, equal pictures would prove nothing.
        ASSERT_NE(catalogue_build::Rebuild(relaid).PieceCells, catalogue_build::Rebuild(decoded.Data).PieceCells);

        const QImage shipped(QStringLiteral(":/puzzle_icons/%1.png").arg(qt(entry->Picture)));
        ASSERT_FALSE(shipped.isNull());
        EXPECT_TRUE(puzzle_icon::RenderPuzzle(relaid, entry->Tab) == shipped.convertToFormat(QImage::Format_ARGB32));
    }
}

// Every picture is a silhouette: fully opaque or fully clear pixels; one outline colour on every
// figure pixel that touches the outside or a hole (within two pixels at scale 2); inside it one
// colour per row, so no border between two pieces can show.
TEST(CataloguePictures, AreSilhouettesWithoutInnerBorders)
{
    for (int scale : {1, 2})
        for (std::string_view key : catalogue::PictureKeys) {
            SCOPED_TRACE(std::string(key) + " at scale " + std::to_string(scale));
            const QImage image = QImage(QStringLiteral(":/puzzle_icons/%1%2.png").arg(qt(key), scale == 1 ? "" : "@2x"))
                                     .convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(image.size(), QSize(puzzle_icon::Size, puzzle_icon::Size) * scale);
            // Positions outside the image count as clear, so a figure pixel at the picture's rim
            // is an edge. The bounds are tested first, which keeps pixel() from being asked for a
            // position it does not have.
            auto opaque = [&](int x, int y) { return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) != 0; };
            // Collected over the whole picture, whereas the inner colours are collected anew for
            // each row: the fill may change from row to row, the outline may not.
            std::set<QRgb> outline;
            int interior = 0;
            for (int y = 0; y < image.height(); ++y) {
                std::set<QRgb> row;
                for (int x = 0; x < image.width(); ++x) {
                    const int alpha = qAlpha(image.pixel(x, y));
                    ASSERT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
                    if (alpha == 0)
                        continue;
                    bool edge = false;
                    // Looks at the square around the pixel, corners included: 3 x 3 at scale 1, 5
                    // x 5 at scale 2. One clear pixel in it makes this an edge, so a figure pixel
                    // touching a hole only diagonally must be outlined too.
                    for (int dy = -scale; dy <= scale; ++dy)
                        for (int dx = -scale; dx <= scale; ++dx)
                            edge = edge || !opaque(x + dx, y + dy);
                    if (edge) {
                        outline.insert(image.pixel(x, y));
                    } else {
                        row.insert(image.pixel(x, y));
                        ++interior;
                    }
                }
                // A line between two pieces would put a second colour among a row's inner pixels.
                EXPECT_LE(row.size(), 1u) << "row " << y;
                ASSERT_LE(outline.size(), 1u) << "row " << y;
                // Rows above and below the figure, and rows of outline alone, have no inner colour
                // to compare. Where there is one, the outline must be the darker of the two.
                if (!row.empty() && !outline.empty()) {
                    EXPECT_NE(*row.begin(), *outline.begin()) << "row " << y;
                    EXPECT_LT(qGray(*outline.begin()), qGray(*row.begin())) << "row " << y;
                }
            }
            EXPECT_EQ(outline.size(), 1u);
            // A picture made only of outline would pass all the row checks, as they would have no
            // inner pixels to look at.
            EXPECT_GT(interior, 0);

            // Centred: the clear margins left and right (top and bottom) differ by at most a pixel.
            int minX = image.width(), maxX = -1, minY = image.height(), maxY = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (opaque(x, y)) {
                        minX = std::min(minX, x);
                        maxX = std::max(maxX, x);
                        minY = std::min(minY, y);
                        maxY = std::max(maxY, y);
                    }
            // The last column is width - 1. In a 32-pixel picture drawn on columns 4 to 26 the
            // margins are 4 and 5, which passes; at scale 2 the difference may be two of the finer
            // pixels.
            EXPECT_LE(std::abs(minX - (image.width() - 1 - maxX)), scale);
            EXPECT_LE(std::abs(minY - (image.height() - 1 - maxY)), scale);
        }
}

} // namespace
