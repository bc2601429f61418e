// LoadPuzzle, SavePuzzle and ReloadPuzzle on the windows' grids, with files built byte by byte.
#include "puzzlefile/basTiles.h"

#include "core/shared_values.h"
#include "fixture_bytes.h"
#include "model/pento.h"
#include "model/pentogrid.h"
#include "puzzlefile/puzzle_format.h"
#include "tests/support/fakes.h"
#include "tests/support/unwritable_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <thread>

using fixtures::Bytes;

namespace {

/// The two windows' grids as they hand them to the reader; counts when each window was told to
/// drop its floating piece.
class Boards final {
public:
    // Play mode gets a figure and a panel, edit mode a single grid. The grid pointers and both
    // callbacks refer to this very object, so it must stay at one address while either set is in
    // use.
    Boards()
    {
        figureGrid.SetGridFramed(14, 14);
        panelGrid.SetGridFramed(9, 36);
        editorGrid.SetGridFramed(14, 14);
        editor.Editor = &editorGrid;
        editor.Emptied = [this] { ++editorEmptied; };
        play.Figure = &figureGrid;
        play.Panel = &panelGrid;
        play.Emptied = [this] { ++playEmptied; };
    }
    // Tests pass the same flag here and to LoadPuzzle, so the grids match the mode being loaded.
    const PuzzleGrids& Grids(bool editMode) const { return editMode ? editor : play; }

    PENTOGRID figureGrid, panelGrid, editorGrid;
    PuzzleGrids editor, play;
    int editorEmptied = 0;
    int playEmptied = 0;
};

// Counts cells holding 0. The border of a framed grid holds -1 and is not counted, so a framed 14
// x 14 grid without pieces gives 12 * 12 = 144.
int16_t emptyCount(const PENTOGRID& grid)
{
    int16_t count = 0;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y)
            if (grid.PentoID(x, y) == 0)
                ++count;
    return count;
}

/// Hands out queued values, then `fallback` for ever; counts the draws.
class QueueRandom final : public platform::RandomSource {
public:
    // Counts the draw before looking at the queue, so draws handed out from the fallback are
    // included in the total.
    double Next() override
    {
        ++draws;
        if (values.empty())
            return fallback;
        const double v = values.front();
        values.pop_front();
        return v;
    }
    void Seed(uint32_t) override { }
    std::deque<double> values;
    double fallback = 0.0;
    int draws = 0;
};

// Passes on a generator with a fixed seed, so a run repeats exactly, and counts the draws so that
// a test can put a bound on the work done.
class CountingRandom final : public platform::RandomSource {
public:
    double Next() override
    {
        ++draws;
        return inner.Next();
    }
    void Seed(uint32_t seed) override { inner.Seed(seed); }
    platform::MtRandomSource inner{12345};
    long draws = 0;
};

/// The real file system, with a failure injected into replacements.
class FailingFiles final : public platform::FileSystem {
public:
    // The three moments at which a replacement can fail: before anything is written, partway
    // through the bytes, and when the finished file should take the old one's place.
    enum class Fail { Open, HalfWrite, Commit };
    explicit FailingFiles(Fail how) : how_(how) { }

    bool Exists(const QString& p) const override { return real_.Exists(p); }
    bool IsFolder(const QString& p) const override { return real_.IsFolder(p); }
    bool CreateFolder(const QString& p) override { return real_.CreateFolder(p); }
    QStringList ListFiles(const QString& f, const QString& pattern) const override
    {
        return real_.ListFiles(f, pattern);
    }
    bool ReadAll(const QString& p, QByteArray& c, QString& e) const override { return real_.ReadAll(p, c, e); }
    bool ReadStart(const QString& p, qint64 n, QByteArray& c, QString& e) const override
    {
        return real_.ReadStart(p, n, c, e);
    }
    std::unique_ptr<platform::ReplacementFile> BeginReplace(const QString& path, QString& error) override
    {
        // Fails before the real file system is asked, so nothing is created, and the reason
        // travels through the error parameter instead of ErrorText.
        if (how_ == Fail::Open) {
            error = QStringLiteral("Permission denied");
            return nullptr;
        }
        // From here on a real replacement is under way. The wrapper owns it, so dropping the
        // wrapper also drops the uncommitted replacement, as it would after a genuine failure.
        auto inner = real_.BeginReplace(path, error);
        if (!inner)
            return nullptr;
        return std::make_unique<File>(std::move(inner), how_);
    }

private:
    class File final : public platform::ReplacementFile {
    public:
        File(std::unique_ptr<platform::ReplacementFile> inner, Fail how) : inner_(std::move(inner)), how_(how) { }
        bool Write(const QByteArray& bytes) override
        {
            if (how_ != Fail::HalfWrite)
                return inner_->Write(bytes);
            // Half of the bytes really reach the replacement, so the caller has partial output
            // behind it when it learns of the failure. Its result does not matter, as false is
            // returned either way.
            inner_->Write(bytes.left(bytes.size() / 2));
            return false; // the disk filled up halfway
        }
        // The injected failure never calls the inner Commit, so all bytes are written but the
        // replacement is never put in place.
        bool Commit() override { return how_ == Fail::Commit ? false : inner_->Commit(); }
        QString ErrorText() const override { return QStringLiteral("No space left on device"); }

    private:
        std::unique_ptr<platform::ReplacementFile> inner_;
        Fail how_;
    };

    platform::QtFileSystem real_;
    Fail how_;
};

using testsupport::UnwritableFolder;

/// A small tmpfs on a folder, unmounted again at the end; needs root.
class SmallTmpfs {
public:
    // Mounting hides whatever the folder already held, so files meant to be on the small file
    // system must be written after this. Ok() tells whether the mount worked.
    explicit SmallTmpfs(const QString& folder) : folder_(QFile::encodeName(folder))
    {
        ok_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallTmpfs()
    {
        // MNT_DETACH takes the mount out of the tree even while something still uses it, so the
        // folder underneath can be removed with the temporary directory. Without a successful
        // mount there is nothing to undo.
        if (ok_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    bool Ok() const { return ok_; }
    /// Writes a file until the file system refuses more bytes.
    bool Fill(const QString& path) const
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const std::vector<char> block(4096, 'f');
        // A short write still counts as progress, so the loop goes on until write returns 0 or an
        // error, when not one more byte was taken.
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        // Read before close, which may change errno. Filling succeeded only if the writes stopped
        // for lack of space and not for another reason.
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QByteArray folder_;
    bool ok_ = false;
};

/// Lowers the process's file size limit with SIGXFSZ ignored, so a write past it fails with EFBIG
/// instead of killing the process; both are put back at the end.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Ignored before the limit drops, because the default action of SIGXFSZ ends the process.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = old_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        lowered.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        // Put back after the limit, so there is no moment with the low limit and the default
        // signal action together.
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool Ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

// Gives an empty array when the file cannot be opened, so comparing it with non-empty old content
// also fails if the file has vanished.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The squares of a piece, for comparing orientations.
std::vector<std::pair<int, int>> squares(const PENTO& p)
{
    // Squares keep their index order, so two lists are equal only if both pieces number the same
    // squares alike, not merely cover the same cells.
    std::vector<std::pair<int, int>> s;
    for (int i = 0; i < 5; ++i)
        s.emplace_back(p.GridX(i), p.GridY(i));
    return s;
}

// Turns first and mirrors afterwards. The two steps do not commute in general, so a loaded piece
// matches the result only if the loader's orientation agrees with this order.
PENTO oriented(int16_t type, int rotations, int flips)
{
    PENTO p;
    p.SetPentoType(type);
    for (int i = 0; i < rotations; ++i)
        p.Rotate();
    for (int i = 0; i < flips; ++i)
        p.Flip();
    return p;
}

// Every cell of the 14 x 14 figure: 0 empty, -1 background, ids elsewhere.
std::vector<int32_t> cellsOf(const PENTOGRID& grid)
{
    // The size is fixed at 14 x 14 and x is the outer loop, so two results can be compared element
    // by element.
    std::vector<int32_t> cells;
    for (int x = 0; x < 14; ++x)
        for (int y = 0; y < 14; ++y)
            cells.push_back(grid.PentoID(x, y));
    return cells;
}

// A 14 x 14 matrix that is figure on one square of cells and background elsewhere.
auto square(int x0, int y0, int size)
{
    // The upper bounds are exclusive: square(3, 3, 5) gives 0 for x and y from 3 to 7, which is 25
    // cells, and -1 elsewhere. The bounds are captured by value because the lambda outlives this
    // call.
    return [=](int x, int y) { return x >= x0 && x < x0 + size && y >= y0 && y < y0 + size ? 0 : -1; };
}

// A puzzle with more pieces than a 12 x 12 figure holds, of every type in turn and turned every way.
std::vector<uint8_t> crowded(int pieces)
{
    Bytes b;
    b.Header().Matrix(square(1, 1, 12)).I32(pieces);
    for (int i = 0; i < pieces; ++i)
        b.Record(static_cast<int16_t>(i % 12), 1, 1, static_cast<int16_t>(i % 4), static_cast<int16_t>(i / 4 % 2));
    return b.data;
}

// Why the panel does not show the file's pieces as a play-mode load must lay them out: each piece,
// in file order, of its type and on cells the panel shows, turned as the mode allows. Empty if it does.
QString panelMismatch(const PENTOGRID& panel, const std::vector<puzzle_format::PieceRecord>& records, bool easy)
{
    const auto& pieces = panel.PentoCollection();
    if (pieces.size() != records.size())
        return QStringLiteral("%1 pieces on the panel, %2 in the file").arg(pieces.size()).arg(records.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PENTO& p = *pieces[i].Pento;
        const auto& r = records[i];
        if (pieces[i].Key != "P" + std::to_string(i + 1) || p.PentoType() != r.PentoType)
            return QStringLiteral("piece %1 is not the file's").arg(i);
        const bool turned = easy ? squares(p) == squares(oriented(r.PentoType, r.RotationCount, r.FlipCount))
                                 : p.RotationCount >= 0 && p.RotationCount <= 2
                                       && squares(p) == squares(oriented(r.PentoType, p.RotationCount, p.FlipCount));
        if (!turned)
            return QStringLiteral("piece %1 is turned %2/%3").arg(i).arg(p.RotationCount).arg(p.FlipCount);
        for (int k = 0; k < 5; ++k) {
            const int x = p.X() + p.GridX(k);
            const int y = p.Y() + p.GridY(k);
            if (x < 1 || y < 1 || x > panel.Width() - 2 || y > panel.Height() - 2
                || panel.PentoID(x, y) != static_cast<int32_t>(i + 1))
                return QStringLiteral("piece %1 covers cell (%2, %3) outside its place").arg(i).arg(x).arg(y);
        }
    }
    return {};
}

} // namespace

class TestBasTiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedBoardOpensInTheEditorExactlyAsItWas();
    void savedBoardOpensForPlayAsTheUnionOfItsPieces();
    void puzzleWithoutPiecesIsAllBackgroundWithAnEmptyPanel();
    void missingFileChangesNothing();
    void wrongMagicLeavesTheBoardsUntouched();
    void unknownLockEmptiesTheBoardsThenFails();
    void lockedPuzzleOpensForPlayButNotInTheEditor();
    void developerBuildWritesAndEditsLockedPuzzles();
    void anyNonZeroCellIsBackground();
    void overlappingRecordInTheEditorIsLeftOut();
    void easyModeKeepsTheSavedOrientation();
    void randomOrientationMapsTheDrawsAndIgnoresTheSavedOne_data();
    void randomOrientationMapsTheDrawsAndIgnoresTheSavedOne();
    void randomOrientationIsNeverThreeQuarterTurns();
    void piecesLandWhereTheDrawsSay();
    void piecesThatFindNoPlaceStartTheLoadOver();
    void truncatedFilesFail_data();
    void truncatedFilesFail();
    void countOutsideSixteenBitsOverflows();
    void negativeCountMeansNoPieces();
    void pieceTypeOutOfRangeFailsTheFile();
    void folderPathFailsWithAReason();
    void damagedFilesNeverBreakTheBoards();
    void tooManyPiecesForThePanelGiveUp_data();
    void tooManyPiecesForThePanelGiveUp();
    void hopelessDrawsEndInASearchedLayoutAfterTheLastPass();
    void crowdedFilesOpenAndReloadEveryTime_data();
    void crowdedFilesOpenAndReloadEveryTime();
    void piecesNeverLandInThePanelsHiddenColumnOrRow_data();
    void piecesNeverLandInThePanelsHiddenColumnOrRow();
    void saveReplacesALongerFileExactly();
    void saveIntoAnUnwritableFolderKeepsTheOldFile();
    void saveFailingHalfwayKeepsTheOldFile_data();
    void saveFailingHalfwayKeepsTheOldFile();
    void saveOntoAFullDiskFailsAndKeepsEverything_data();
    void saveOntoAFullDiskFailsAndKeepsEverything();
    void platformErrorsNameTheFile();
    void onlyRegularFilesAreOpened_data();
    void onlyRegularFilesAreOpened();
    void fifoIsRefusedWithoutWaitingForAWriter();
    void hugeFileIsReadOnlyAsFarAsAPuzzleReaches();
    void recordInTheHiddenColumnOrRowIsLeftOut();
    void reloadLaysOutTheLastPuzzleAgain();
    void reloadOfAVanishedFileReportsIt();

private:
    QString write(const QString& name, const std::vector<uint8_t>& bytes);
    void placeTwelve(PENTOGRID& grid);

    // tiles_ is built on the file system and random source that services_ points to, so those must
    // outlive it; cleanup therefore drops it first.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<fakes::TestServices> fakes_;
    std::unique_ptr<platform::MtRandomSource> random_;
    platform::Services services_;
    std::unique_ptr<Boards> boards_;
    std::unique_ptr<basTiles> tiles_;
};

// Builds fresh boards and services and also resets the shared settings, which are globals and
// would otherwise carry over from the test before.
void TestBasTiles::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    fakes_ = std::make_unique<fakes::TestServices>();
    services_ = fakes_->Services();
    random_ = std::make_unique<platform::MtRandomSource>(99);
    // Must come before tiles_ is built, because its constructor is handed the random source that
    // services_ points to at that moment.
    services_.random = random_.get();
    boards_ = std::make_unique<Boards>();
    tiles_ = std::make_unique<basTiles>(*services_.files, *services_.random);
    shared::DeveloperBuild = false;
    shared::RandomRotation = true;
    shared::RandomFlip = true;
    // A stale message on purpose: tests that expect an empty error after success would fail if
    // loading or saving did not clear it.
    shared::LastFileError = QStringLiteral("left over");
    shared::LastReadPuzzleFile.clear();
}

// Takes things down against the order of building, users before what they use. random_ is left
// alone here and replaced by the next init, when no tiles_ exists any more.
void TestBasTiles::cleanup()
{
    tiles_.reset();
    boards_.reset();
    fakes_.reset();
    dir_.reset();
}

// Returns the full path, or an empty one if the file cannot be opened. The QFile closes at the end
// of the function, so the bytes are flushed before a test reads the path.
QString TestBasTiles::write(const QString& name, const std::vector<uint8_t>& bytes)
{
    const QString path = dir_->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    return path;
}

// One piece of each type, turned and mirrored every way between them, packed first-fit.
void TestBasTiles::placeTwelve(PENTOGRID& grid)
{
    for (int16_t t = 0; t < 12; ++t) {
        // Types 0 to 3 get 0 to 3 turns unmirrored, 4 to 7 the same turns mirrored, and 8 to 11
        // unmirrored again. Type 6, for example, is turned twice and mirrored once. Together that
        // covers all eight orientations.
        auto piece = std::make_shared<PENTO>(oriented(t, t % 4, (t / 4) % 2));
        bool placed = false;
        // Tries positions row by row and stops at the first one AddPento accepts. Both loops test
        // the flag, so a success in the inner loop also ends the outer one.
        for (int y = 1; y < 13 && !placed; ++y)
            for (int x = 1; x < 13 && !placed; ++x)
                placed = grid.AddPento(piece, x, y);
        // A failure here returns from this helper alone; the calling test is marked as failed but
        // carries on.
        QVERIFY2(placed, qPrintable(QStringLiteral("type %1 found no place").arg(t)));
    }
}

// A round trip through the file in edit mode: piece order, keys, positions, turn and flip counts,
// squares and the ids in the cells must all come back.
void TestBasTiles::savedBoardOpensInTheEditorExactlyAsItWas()
{
    placeTwelve(boards_->editorGrid);
    struct Saved {
        std::string key;
        int16_t type, x, y, rotation, flip;
        std::vector<std::pair<int, int>> squares;
    };
    // Copies the values out of the pieces, because the grid is cleared before the comparison.
    std::vector<Saved> before;
    for (const auto& e : boards_->editorGrid.PentoCollection())
        before.push_back({e.Key, e.Pento->PentoType(), e.Pento->X(), e.Pento->Y(), e.Pento->RotationCount,
                          e.Pento->FlipCount, squares(*e.Pento)});
    const std::vector<int32_t> cellsBefore = cellsOf(boards_->editorGrid);
    std::set<std::pair<int, int>> orientations;
    for (const Saved& s : before)
        orientations.insert({s.rotation, s.flip});
    // Confirms that the board really exercises each combination of four turns and two mirrorings;
    // otherwise the round trip would prove less than it seems to.
    QCOMPARE(orientations.size(), size_t{8});

    const QString path = dir_->filePath(QStringLiteral("twelve.pzl"));
    QVERIFY(tiles_->SavePuzzle(path, boards_->editorGrid));
    QCOMPARE(shared::LastFileError, QString());
    // 435 bytes without pieces, plus 12 records of 10 bytes each. The 435 are 26 of magic, 12 of
    // version, 1 lock byte, 392 of matrix and 4 of count.
    QCOMPARE(QFileInfo(path).size(), qint64{555});
    // The lock byte follows the 26 bytes of magic and the 12 of version, hence offset 38.
    QCOMPARE(contentOf(path).at(38), 'U');

    // Something else on the board first, and a piece floating: both must go.
    boards_->editorGrid.Clear();
    boards_->editorGrid.AddPento(std::make_shared<PENTO>(oriented(1, 0, 0)), 1, 12);

    QVERIFY(tiles_->LoadPuzzle(path, true, boards_->Grids(true)));
    QCOMPARE(shared::LastFileError, QString());
    QCOMPARE(shared::LastReadPuzzleFile, path);
    // Just the window being loaded into is told to drop its floating piece, and just once.
    QCOMPARE(boards_->editorEmptied, 1);
    QCOMPARE(boards_->playEmptied, 0);
    const auto& after = boards_->editorGrid.PentoCollection();
    QCOMPARE(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        const PENTO& p = *after[i].Pento;
        QCOMPARE(after[i].Key, before[i].key);
        QCOMPARE(p.PentoType(), before[i].type);
        QCOMPARE(p.X(), before[i].x);
        QCOMPARE(p.Y(), before[i].y);
        QCOMPARE(p.RotationCount, before[i].rotation);
        QCOMPARE(p.FlipCount, before[i].flip);
        QVERIFY(squares(p) == before[i].squares);
    }
    // The cells hold piece ids, not merely covered or free, so this also checks that the ids were
    // given out again in the same way.
    QVERIFY(cellsOf(boards_->editorGrid) == cellsBefore);
}

void TestBasTiles::savedBoardOpensForPlayAsTheUnionOfItsPieces()
{
    placeTwelve(boards_->editorGrid);
    const QString path = dir_->filePath(QStringLiteral("twelve.pzl"));
    QVERIFY(tiles_->SavePuzzle(path, boards_->editorGrid));

    // A separate seed and reader, so the random placement here does not depend on the generator
    // set up in init.
    platform::MtRandomSource random(7);
    services_.random = &random;
    basTiles tiles(*services_.files, *services_.random);
    QVERIFY(tiles.LoadPuzzle(path, false, boards_->Grids(false)));
    QCOMPARE(boards_->editorEmptied, 0);
    // A cell some piece covered in the editor, with an id above 0, becomes an empty figure cell;
    // the rest becomes background. No piece lies on the figure yet.
    for (int x = 0; x < 14; ++x)
        for (int y = 0; y < 14; ++y)
            QCOMPARE(boards_->figureGrid.PentoID(x, y), boards_->editorGrid.PentoID(x, y) > 0 ? 0 : -1);
    // Twelve pieces of five squares that do not overlap cover 60 cells.
    QCOMPARE(emptyCount(boards_->figureGrid), int16_t{60});
    QCOMPARE(boards_->panelGrid.PentoCollection().size(), size_t{12});
    // The panel keeps the order of the file, although the position and orientation of each piece
    // are drawn at random.
    for (size_t i = 0; i < 12; ++i)
        QCOMPARE(boards_->panelGrid.PentoCollection()[i].Pento->PentoType(),
                 boards_->editorGrid.PentoCollection()[i].Pento->PentoType());
}

// With no pieces there is no union to fill, so the saved matrix is all background and the file
// ends right after the count of zero, at 435 bytes.
void TestBasTiles::puzzleWithoutPiecesIsAllBackgroundWithAnEmptyPanel()
{
    const QString path = dir_->filePath(QStringLiteral("empty.pzl"));
    QVERIFY(tiles_->SavePuzzle(path, boards_->editorGrid));
    QCOMPARE(QFileInfo(path).size(), qint64{435});

    // A leftover piece on the panel, to show that loading a puzzle without pieces still clears it.
    boards_->panelGrid.AddPento(std::make_shared<PENTO>(oriented(0, 0, 0)), 1, 1);
    QVERIFY(tiles_->LoadPuzzle(path, false, boards_->Grids(false)));
    for (int32_t cell : cellsOf(boards_->figureGrid))
        QCOMPARE(cell, -1);
    QVERIFY(boards_->panelGrid.PentoCollection().empty());
    QCOMPARE(emptyCount(boards_->figureGrid), int16_t{0});
    QCOMPARE(shared::LastReadPuzzleFile, path);
}

void TestBasTiles::missingFileChangesNothing()
{
    boards_->editorGrid.AddPento(std::make_shared<PENTO>(oriented(1, 0, 0)), 1, 1);
    for (bool edit : {true, false}) {
        const QString none = dir_->filePath(QStringLiteral("none.pzl"));
        QVERIFY(!tiles_->LoadPuzzle(none, edit, boards_->Grids(edit)));
        QCOMPARE(shared::LastFileError, none + QStringLiteral(": File does not exist."));
    }
    QCOMPARE(boards_->editorGrid.PentoCollection().size(), size_t{1});
    QCOMPARE(boards_->editorEmptied + boards_->playEmptied, 0);
    QCOMPARE(shared::LastReadPuzzleFile, QString());
}

void TestBasTiles::wrongMagicLeavesTheBoardsUntouched()
{
    // Only the last character of the magic is wrong and the rest is well formed, so the refusal
    // can come from nothing but the magic.
    const QString path
        = write(QStringLiteral("bad.pzl"),
                Bytes{}.Text("TessoRumba/Kelvo Software!").I32(1).I32(1).I32(7).U8('U').Background().I32(0).data);
    // Ten bytes, shorter than the magic itself. It must give the same message as a wrong magic,
    // not the one for a file that ends too early.
    const QString shortFile = write(QStringLiteral("short.pzl"), Bytes{}.Text("TessoRumba").data);
    boards_->editorGrid.AddPento(std::make_shared<PENTO>(oriented(1, 0, 0)), 1, 1);
    boards_->panelGrid.AddPento(std::make_shared<PENTO>(oriented(1, 0, 0)), 1, 1);
    for (const QString& file : {path, shortFile})
        for (bool edit : {true, false}) {
            QVERIFY(!tiles_->LoadPuzzle(file, edit, boards_->Grids(edit)));
            QCOMPARE(shared::LastFileError, QStringLiteral("This is not a valid TessoRumba Puzzle file."));
        }
    QCOMPARE(boards_->editorGrid.PentoCollection().size(), size_t{1});
    QCOMPARE(boards_->panelGrid.PentoCollection().size(), size_t{1});
    QCOMPARE(shared::LastReadPuzzleFile, QString());
}

// The lock byte is judged after the boards are emptied but before the matrix is read. A failure at
// this point therefore costs the window its old board, unlike a wrong magic.
void TestBasTiles::unknownLockEmptiesTheBoardsThenFails()
{
    const QString path
        = write(QStringLiteral("x.pzl"), Bytes{}.Header('X').Background().I32(1).Record(1, 1, 1, 0, 0).data);
    boards_->editorGrid.AddPento(std::make_shared<PENTO>(oriented(1, 0, 0)), 1, 1);
    boards_->panelGrid.AddPento(std::make_shared<PENTO>(oriented(1, 0, 0)), 1, 1);
    boards_->figureGrid.AddPento(std::make_shared<PENTO>(oriented(1, 0, 0)), 1, 1);

    QVERIFY(!tiles_->LoadPuzzle(path, false, boards_->Grids(false)));
    QCOMPARE(shared::LastFileError, QStringLiteral("This is not a valid TessoRumba puzzle."));
    QVERIFY(boards_->panelGrid.PentoCollection().empty());
    QVERIFY(boards_->figureGrid.PentoCollection().empty());
    QCOMPARE(boards_->playEmptied, 1);
    QCOMPARE(emptyCount(boards_->figureGrid), int16_t{144}); // the figure is not read
    // Loading for play leaves the editor's grid alone; it is emptied only by the edit-mode load
    // below.
    QCOMPARE(boards_->editorGrid.PentoCollection().size(), size_t{1});

    QVERIFY(!tiles_->LoadPuzzle(path, true, boards_->Grids(true)));
    QCOMPARE(shared::LastFileError, QStringLiteral("This is not a valid TessoRumba puzzle."));
    QVERIFY(boards_->editorGrid.PentoCollection().empty());
    QCOMPARE(shared::LastReadPuzzleFile, QString());
}

// The lock matters in edit mode alone. There the refusal comes after the editor has been emptied,
// and the remembered path stays what it was.
void TestBasTiles::lockedPuzzleOpensForPlayButNotInTheEditor()
{
    const QString path = write(QStringLiteral("rocket.pzl"),
                               Bytes{}
                                   .Header('L')
                                   .Matrix(square(3, 3, 5))
                                   .I32(5)
                                   .Record(1, 3, 3, 0, 0)
                                   .Record(1, 3, 4, 0, 0)
                                   .Record(1, 3, 5, 0, 0)
                                   .Record(1, 3, 6, 0, 0)
                                   .Record(1, 3, 7, 0, 0)
                                   .data);
    QVERIFY(tiles_->LoadPuzzle(path, false, boards_->Grids(false)));
    QCOMPARE(shared::LastFileError, QString());
    QCOMPARE(boards_->panelGrid.PentoCollection().size(), size_t{5});
    QCOMPARE(emptyCount(boards_->figureGrid), int16_t{25});

    boards_->editorGrid.AddPento(std::make_shared<PENTO>(oriented(1, 0, 0)), 1, 1);
    // A marker in place of the path just loaded, so that a refused load which overwrote it would
    // show.
    shared::LastReadPuzzleFile = QStringLiteral("before");
    QVERIFY(!tiles_->LoadPuzzle(path, true, boards_->Grids(true)));
    QCOMPARE(shared::LastFileError, QStringLiteral("You cannot edit the standard TessoRumba puzzles."));
    QVERIFY(boards_->editorGrid.PentoCollection().empty());
    QCOMPARE(shared::LastReadPuzzleFile, QStringLiteral("before"));

    // Truncated after the lock: the lock still decides first.
    const QString cut = write(QStringLiteral("cut.pzl"), Bytes{}.Header('L').I16(0).data);
    // If the matrix were read before the lock was judged, these two leftover bytes would give the
    // end-of-file message instead.
    QVERIFY(!tiles_->LoadPuzzle(cut, true, boards_->Grids(true)));
    QCOMPARE(shared::LastFileError, QStringLiteral("You cannot edit the standard TessoRumba puzzles."));
}

// The shared flag decides two things: which lock byte a save writes, and whether a locked file may
// be opened in the editor.
void TestBasTiles::developerBuildWritesAndEditsLockedPuzzles()
{
    shared::DeveloperBuild = true;
    boards_->editorGrid.AddPento(std::make_shared<PENTO>(oriented(5, 1, 1)), 4, 4);
    const QString path = dir_->filePath(QStringLiteral("standard.pzl"));
    QVERIFY(tiles_->SavePuzzle(path, boards_->editorGrid));
    QCOMPARE(contentOf(path).at(38), 'L');
    QVERIFY(tiles_->LoadPuzzle(path, true, boards_->Grids(true)));
    QCOMPARE(boards_->editorGrid.PentoCollection().size(), size_t{1});

    // The same reader refuses the file once the flag is off, so the flag is looked at on each load
    // and not remembered from construction.
    shared::DeveloperBuild = false;
    QVERIFY(!tiles_->LoadPuzzle(path, true, boards_->Grids(true)));
}

void TestBasTiles::anyNonZeroCellIsBackground()
{
    // The value is chosen by (x + y) % 7, so just the diagonals with sums 0, 7, 14 and 21 are
    // figure. Cell (3, 4) holds 0 and stays empty, while (0, 2) holds 5 and must read back as -1.
    const int values[] = {0, -1, 5, 1, -2, 32767, -32768};
    const QString path = write(QStringLiteral("cells.pzl"),
                               Bytes{}.Header().Matrix([&](int x, int y) { return values[(x + y) % 7]; }).I32(0).data);
    QVERIFY(tiles_->LoadPuzzle(path, false, boards_->Grids(false)));
    for (int x = 0; x < 14; ++x)
        for (int y = 0; y < 14; ++y)
            QCOMPARE(boards_->figureGrid.PentoID(x, y), values[(x + y) % 7] == 0 ? 0 : -1);
}

void TestBasTiles::overlappingRecordInTheEditorIsLeftOut()
{
    // The second I overlaps the first; the third lies clear. The matrix (all figure) is ignored.
    const QString path = write(QStringLiteral("overlap.pzl"),
                               Bytes{}
                                   .Header()
                                   .Matrix([](int, int) { return 0; })
                                   .I32(3)
                                   .Record(1, 2, 2, 0, 0)
                                   .Record(1, 4, 2, 1, 0)
                                   .Record(8, 6, 6, 0, 0)
                                   .data);
    // An overlap is no error in edit mode. The record is passed over and the load still succeeds.
    QVERIFY(tiles_->LoadPuzzle(path, true, boards_->Grids(true)));
    QCOMPARE(shared::LastFileError, QString());
    const auto& pieces = boards_->editorGrid.PentoCollection();
    QCOMPARE(pieces.size(), size_t{2});
    QCOMPARE(pieces[0].Key, std::string("P1"));
    // Numbers go to placed pieces, not to records: the third record becomes P2 because the second
    // was left out.
    QCOMPARE(pieces[1].Key, std::string("P2"));
    QCOMPARE(pieces[1].Pento->PentoType(), int16_t{8});
    QCOMPARE(boards_->editorGrid.PentoID(0, 0), -1); // the border stays background
    // Two placed pieces of five squares cover 10 of the 144 inner cells.
    QCOMPARE(emptyCount(boards_->editorGrid), int16_t{144 - 10});
}

// With both random settings off, the saved three turns and one mirroring survive the load and no
// draw is spent on orientation.
void TestBasTiles::easyModeKeepsTheSavedOrientation()
{
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    const QString path
        = write(QStringLiteral("easy.pzl"), Bytes{}.Header().Background().I32(1).Record(2, 9, 9, 3, 1).data);
    // 0.5 and 0.5 give the place (4, 18), the whole parts of 0.5 * 9 and 0.5 * 36.
    fakes::SequenceRandom random({0.5, 0.5});
    services_.random = &random;
    basTiles tiles(*services_.files, *services_.random);
    QVERIFY(tiles.LoadPuzzle(path, false, boards_->Grids(false)));
    QCOMPARE(random.draws, 2); // only the place is drawn
    const PENTO& p = *boards_->panelGrid.PentoCollection().at(0).Pento;
    QCOMPARE(p.RotationCount, int16_t{3});
    QCOMPARE(p.FlipCount, int16_t{1});
    QVERIFY(squares(p) == squares(oriented(2, 3, 1)));
}

// The expected turns are the whole part of the draw times 3, and the flips that of the draw times
// 2. So 0.3333 gives 0.9999 and no turn, 0.34 gives 1.02 and one turn, and 0.5 gives exactly one
// flip.
void TestBasTiles::randomOrientationMapsTheDrawsAndIgnoresTheSavedOne_data()
{
    QTest::addColumn<double>("rotationDraw");
    QTest::addColumn<double>("flipDraw");
    QTest::addColumn<int>("rotations");
    QTest::addColumn<int>("flips");
    QTest::newRow("lowest") << 0.0 << 0.0 << 0 << 0;
    QTest::newRow("just below a third") << 0.3333 << 0.4999 << 0 << 0;
    QTest::newRow("a third") << 0.34 << 0.5 << 1 << 1;
    QTest::newRow("two thirds") << 0.67 << 0.2 << 2 << 0;
    QTest::newRow("highest") << 0.99999 << 0.99999 << 2 << 1;
}

void TestBasTiles::randomOrientationMapsTheDrawsAndIgnoresTheSavedOne()
{
    QFETCH(double, rotationDraw);
    QFETCH(double, flipDraw);
    QFETCH(int, rotations);
    QFETCH(int, flips);
    // The record is saved with three turns and one mirroring, which no row expects, so a saved
    // orientation that slipped through would be noticed.
    const QString path
        = write(QStringLiteral("one.pzl"), Bytes{}.Header().Background().I32(1).Record(9, 9, 9, 3, 1).data);
    // The order matters: rotation, then flip, then the x and y of the place.
    fakes::SequenceRandom random({rotationDraw, flipDraw, 0.5, 0.5});
    services_.random = &random;
    basTiles tiles(*services_.files, *services_.random);
    QVERIFY(tiles.LoadPuzzle(path, false, boards_->Grids(false)));
    const PENTO& p = *boards_->panelGrid.PentoCollection().at(0).Pento;
    QCOMPARE(int{p.RotationCount}, rotations);
    QCOMPARE(int{p.FlipCount}, flips);
    QVERIFY(squares(p) == squares(oriented(9, rotations, flips)));
}

// Each saved record has three turns, yet none may appear on the panel, since the random turn
// replaces the saved one and runs from 0 to 2.
void TestBasTiles::randomOrientationIsNeverThreeQuarterTurns()
{
    Bytes b;
    b.Header().Background().I32(12);
    for (int16_t t = 0; t < 12; ++t)
        b.Record(t, 1, 1, 3, 1);
    const QString path = write(QStringLiteral("twelve.pzl"), b.data);
    // The fixed seed makes the spread the same on every run, so the threshold below cannot fail by
    // chance.
    platform::MtRandomSource random(2024);
    services_.random = &random;
    basTiles tiles(*services_.files, *services_.random);
    std::map<std::pair<int, int>, int> seen;
    // 40 loads of 12 pieces give 480 orientations, or 80 for each of the six on average. Requiring
    // more than 40 leaves a wide margin.
    for (int load = 0; load < 40; ++load) {
        QVERIFY(tiles.LoadPuzzle(path, false, boards_->Grids(false)));
        for (const auto& e : boards_->panelGrid.PentoCollection())
            ++seen[{e.Pento->RotationCount, e.Pento->FlipCount}];
    }
    QCOMPARE(seen.size(), size_t{6}); // 0, 1, 2 turns, each mirrored or not
    for (const auto& [orientation, count] : seen) {
        QVERIFY(orientation.first >= 0 && orientation.first <= 2);
        QVERIFY2(count > 40, "each of the six orientations should come up about 80 times in 480");
    }
}

void TestBasTiles::piecesLandWhereTheDrawsSay()
{
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    // x = Int(rnd * 9), y = Int(rnd * 36) on the 9 x 36 panel.
    const QString path = write(QStringLiteral("two.pzl"),
                               Bytes{}.Header().Background().I32(2).Record(8, 0, 0, 0, 0).Record(1, 0, 0, 1, 0).data);
    QueueRandom random;
    // Each try takes two draws, x and then y. The second piece is refused on the border at (0, 0),
    // and its next try gives 0.7 * 9 = 6.3 and 0.81 * 36 = 29.16, so it lands at (6, 29). With
    // orientation fixed, that makes six draws in all.
    random.values = {0.2, 0.5, /* second piece: refused at (0,0), then */ 0.0, 0.0, 0.7, 0.81};
    services_.random = &random;
    basTiles tiles(*services_.files, *services_.random);
    QVERIFY(tiles.LoadPuzzle(path, false, boards_->Grids(false)));
    const auto& pieces = boards_->panelGrid.PentoCollection();
    QCOMPARE(pieces.size(), size_t{2});
    QCOMPARE(pieces[0].Pento->X(), int16_t{1});  // Int(0.2 * 9)
    QCOMPARE(pieces[0].Pento->Y(), int16_t{18}); // Int(0.5 * 36)
    QCOMPARE(pieces[1].Pento->X(), int16_t{6});
    QCOMPARE(pieces[1].Pento->Y(), int16_t{29}); // the upright I reaches row 33
    QCOMPARE(random.draws, 6);
}

// When a piece uses up its tries, the pass is abandoned and all pieces are laid out afresh,
// including those that had already found a place.
void TestBasTiles::piecesThatFindNoPlaceStartTheLoadOver()
{
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    const QString path
        = write(QStringLiteral("two.pzl"),
                Bytes{}.Header().Matrix(square(4, 4, 3)).I32(2).Record(8, 0, 0, 0, 0).Record(8, 0, 0, 0, 0).data);
    QueueRandom random;
    // Puts the first X at (1, 18) in the first pass, a place it must not keep.
    random.values = {0.2, 0.5};
    for (int i = 0; i < 200; ++i)
        random.values.push_back(0.0); // the second X is tried 100 times at (0, 0), a border cell
    // The second pass: 0.3 * 9 and 0.1 * 36 give (2, 3), then 0.5 * 9 and 0.8 * 36 give (4, 28).
    random.values.insert(random.values.end(), {0.3, 0.1, 0.5, 0.8});
    services_.random = &random;
    basTiles tiles(*services_.files, *services_.random);
    QVERIFY(tiles.LoadPuzzle(path, false, boards_->Grids(false)));
    // 2 draws for the first piece, 200 for the hundred refused tries, and 4 for the second pass.
    QCOMPARE(random.draws, 206);
    const auto& pieces = boards_->panelGrid.PentoCollection();
    QCOMPARE(pieces.size(), size_t{2});
    QCOMPARE(pieces[0].Key, std::string("P1")); // the panel was cleared for the second pass
    QCOMPARE(pieces[0].Pento->X(), int16_t{2});
    QCOMPARE(pieces[0].Pento->Y(), int16_t{3});
    QCOMPARE(pieces[1].Pento->X(), int16_t{4});
    QCOMPARE(pieces[1].Pento->Y(), int16_t{28});
    // The 3 x 3 figure is still right after the second pass.
    QCOMPARE(emptyCount(boards_->figureGrid), int16_t{9});
}

void TestBasTiles::truncatedFilesFail_data()
{
    QTest::addColumn<int>("size");
    // The sizes sit on and around the borders between fields: 26 ends the magic, 39 the lock byte,
    // 431 the matrix, 435 the count and 445 the first record. 454 is one byte short of the whole
    // file.
    for (int size : {26, 30, 38, 39, 40, 200, 430, 431, 434, 435, 436, 444, 445, 454})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestBasTiles::truncatedFilesFail()
{
    QFETCH(int, size);
    const std::vector<uint8_t> whole
        = Bytes{}.Header().Matrix(square(1, 1, 12)).I32(2).Record(1, 1, 1, 0, 0).Record(1, 1, 2, 0, 0).data;
    // 435 bytes up to and including the count, plus two records of 10. If the layout changed, the
    // chosen cut sizes would no longer meet the field borders.
    QCOMPARE(whole.size(), size_t{455});
    const QString path = write(QStringLiteral("cut.pzl"), Bytes{whole}.Cut(static_cast<size_t>(size)).data);
    for (bool edit : {true, false}) {
        shared::LastReadPuzzleFile = QStringLiteral("before");
        // Each size keeps the whole magic, so the failure is a missing field and not a wrong file
        // type.
        QVERIFY(!tiles_->LoadPuzzle(path, edit, boards_->Grids(edit)));
        QCOMPARE(shared::LastFileError, QStringLiteral("Input past end of file"));
        QCOMPARE(shared::LastReadPuzzleFile, QStringLiteral("before"));
    }
    // What came before the cut is loaded, as far as it goes: here the first record's piece.
    const size_t expected = size >= 445 ? 1 : 0;
    // At 444 bytes the first record lacks its last byte and nothing is placed; from 445 on it is
    // complete and its piece stays, although the load fails. Both boards are checked because the
    // loop loaded into each.
    QCOMPARE(boards_->editorGrid.PentoCollection().size(), expected);
    QCOMPARE(boards_->panelGrid.PentoCollection().size(), expected);
}

void TestBasTiles::countOutsideSixteenBitsOverflows()
{
    // 32768 and -32769 are the first values outside the 16-bit range on either side. Cut down to
    // 16 bits, 40000 would turn into -25536 and pass for a puzzle without pieces, so the range has
    // to be checked first.
    for (int32_t count : {40000, 32768, -32769, 0x7FFFFFFF}) {
        const QString path = write(QStringLiteral("many.pzl"),
                                   Bytes{}.Header().Matrix(square(2, 2, 5)).I32(count).Record(1, 1, 1, 0, 0).data);
        QVERIFY(!tiles_->LoadPuzzle(path, false, boards_->Grids(false)));
        QCOMPARE(shared::LastFileError, QStringLiteral("Overflow"));
        QVERIFY(boards_->panelGrid.PentoCollection().empty());
        QCOMPARE(emptyCount(boards_->figureGrid), int16_t{25}); // the figure came before the count
        QVERIFY(!tiles_->LoadPuzzle(path, true, boards_->Grids(true)));
        QCOMPARE(shared::LastFileError, QStringLiteral("Overflow"));
    }
}

// A negative count inside the 16-bit range is accepted and reads no records, so the one that
// follows is ignored in both modes and the load succeeds.
void TestBasTiles::negativeCountMeansNoPieces()
{
    const QString path = write(QStringLiteral("negative.pzl"),
                               Bytes{}.Header().Matrix(square(2, 2, 5)).I32(-3).Record(1, 1, 1, 0, 0).data);
    QVERIFY(tiles_->LoadPuzzle(path, false, boards_->Grids(false)));
    QVERIFY(boards_->panelGrid.PentoCollection().empty());
    QCOMPARE(emptyCount(boards_->figureGrid), int16_t{25});
    QVERIFY(tiles_->LoadPuzzle(path, true, boards_->Grids(true)));
    QVERIFY(boards_->editorGrid.PentoCollection().empty());
}

void TestBasTiles::pieceTypeOutOfRangeFailsTheFile()
{
    // Valid types run from 0 to 11, so 12 is the first one too high and -1 the first one too low.
    for (int16_t type : {int16_t{12}, int16_t{-1}, int16_t{32767}}) {
        const QString path = write(QStringLiteral("type.pzl"),
                                   Bytes{}
                                       .Header()
                                       .Background()
                                       .I32(3)
                                       .Record(0, 2, 2, 0, 0)
                                       .Record(type, 8, 8, 0, 0)
                                       .Record(1, 2, 8, 0, 0)
                                       .data);
        // Each load empties its board first, so the piece counts below stay at 1 and do not grow
        // from one type to the next.
        for (bool edit : {true, false}) {
            QVERIFY(!tiles_->LoadPuzzle(path, edit, boards_->Grids(edit)));
            QCOMPARE(shared::LastFileError, QStringLiteral("This is not a valid TessoRumba puzzle."));
        }
        // No piece without squares reaches a grid: only the record before the bad one was placed.
        for (const PENTOGRID* grid : {&boards_->editorGrid, &boards_->panelGrid}) {
            QCOMPARE(grid->PentoCollection().size(), size_t{1});
            QCOMPARE(grid->PentoCollection()[0].Pento->SquareCount(), int16_t{5});
        }
    }
}

// A folder does exist, so the message must be something other than the one for a missing file.
void TestBasTiles::folderPathFailsWithAReason()
{
    QVERIFY(!tiles_->LoadPuzzle(dir_->path(), false, boards_->Grids(false)));
    QVERIFY(!shared::LastFileError.isEmpty());
    QVERIFY(shared::LastFileError != QStringLiteral("File does not exist."));
}

void TestBasTiles::damagedFilesNeverBreakTheBoards()
{
    // The fuzzer's seeds, each damaged in many ways, through both modes under the sanitizers.
    const QDir seeds(qEnvironmentVariable("TR_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus"));
    // Sorted by name, so that together with the fixed engine seed each file receives the same
    // damage on every run.
    const QStringList names = seeds.entryList({QStringLiteral("*.pzl")}, QDir::Files, QDir::Name);
    // Guards against a wrong source folder, with which the loops below would run over nothing.
    QVERIFY(names.size() >= 5);
    std::mt19937 engine(1234);
    int loaded = 0;
    int refused = 0;
    for (const QString& name : names) {
        const QByteArray seed = contentOf(seeds.filePath(name));
        for (int round = 0; round < 60; ++round) {
            QByteArray bytes = seed;
            const int changes = 1 + static_cast<int>(engine() % 4);
            // Stops early once a cut has left nothing, as the position is taken modulo the size
            // and an empty array has none.
            for (int c = 0; c < changes && !bytes.isEmpty(); ++c) {
                const auto at = static_cast<qsizetype>(engine() % static_cast<uint32_t>(bytes.size()));
                switch (engine() % 3) {
                case 0:
                    bytes[at] = static_cast<char>(engine());
                    break;
                case 1:
                    bytes.truncate(at);
                    break;
                default:
                    // One extra byte shifts each field after it, which turns later counts, types
                    // and positions into other values.
                    bytes.insert(at, static_cast<char>(engine()));
                    break;
                }
            }
            const QString path = write(QStringLiteral("damaged.pzl"), std::vector<uint8_t>(bytes.begin(), bytes.end()));
            for (bool edit : {true, false}) {
                const bool ok = tiles_->LoadPuzzle(path, edit, boards_->Grids(edit));
                // The result and the message must agree: success with an empty error, failure with
                // some text.
                QVERIFY2(ok == shared::LastFileError.isEmpty(), qPrintable(name));
                ok ? ++loaded : ++refused;
                // Whatever the outcome, each piece left on a board must have its five squares. The
                // grid of the other mode is checked too, as it still holds the result of an
                // earlier load.
                for (const PENTOGRID* grid : {&boards_->editorGrid, &boards_->panelGrid, &boards_->figureGrid})
                    for (const auto& e : grid->PentoCollection())
                        QCOMPARE(e.Pento->SquareCount(), int16_t{5});
            }
        }
    }
    // Both outcomes have to occur, otherwise the damage was too harsh or too mild to test much.
    QVERIFY(loaded > 0);
    QVERIFY(refused > 0);
}

void TestBasTiles::tooManyPiecesForThePanelGiveUp_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("onlyType"); // -1: every type in turn
    // The panel shows 7 x 34 = 238 cells.
    QTest::newRow("48 pieces need 240 cells") << 48 << -1;
    QTest::newRow("60 pieces") << 60 << -1;
    QTest::newRow("the largest count a file holds") << 32767 << -1;
    // 235 cells, but crosses leave gaps between them wherever they lie.
    QTest::newRow("47 crosses") << 47 << 8;
}

void TestBasTiles::tooManyPiecesForThePanelGiveUp()
{
    QFETCH(int, count);
    QFETCH(int, onlyType);
    Bytes b;
    b.Header().Matrix(square(1, 1, 12)).I32(count);
    for (int i = 0; i < count; ++i)
        b.Record(static_cast<int16_t>(onlyType < 0 ? i % 12 : onlyType), 1, 1, 0, 0);
    const QString path = write(QStringLiteral("crowded.pzl"), b.data);
    CountingRandom random;
    services_.random = &random;
    basTiles tiles(*services_.files, *services_.random);
    shared::LastReadPuzzleFile = QStringLiteral("before");

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!tiles.LoadPuzzle(path, false, boards_->Grids(false)));
    qInfo("%d-piece load gave up after %lld ms and %ld draws", count, static_cast<long long>(clock.elapsed()),
          random.draws);
    QCOMPARE(shared::LastFileError, QStringLiteral("The pieces of this puzzle do not fit on the piece panel."));
    QVERIFY(random.draws <= long{basTiles::MaxLoadPasses} * count * (2 + 2 * basTiles::PlacementTries));
    QVERIFY(boards_->panelGrid.PentoCollection().empty());
    QCOMPARE(emptyCount(boards_->panelGrid), int16_t{7 * 34});
    QCOMPARE(emptyCount(boards_->figureGrid), int16_t{144});
    QCOMPARE(shared::LastReadPuzzleFile, QStringLiteral("before"));
}

void TestBasTiles::hopelessDrawsEndInASearchedLayoutAfterTheLastPass()
{
    // Every draw is 0: every try lands on the panel's background corner.
    const QString path
        = write(QStringLiteral("one.pzl"), Bytes{}.Header().Background().I32(1).Record(1, 1, 1, 0, 0).data);
    fakes::SequenceRandom random({0.0});
    services_.random = &random;
    basTiles tiles(*services_.files, *services_.random);
    QVERIFY(tiles.LoadPuzzle(path, false, boards_->Grids(false)));
    QCOMPARE(random.draws, basTiles::MaxLoadPasses * (2 + 2 * basTiles::PlacementTries));
    QCOMPARE(shared::LastFileError, QString());
    QCOMPARE(shared::LastReadPuzzleFile, path);
    QCOMPARE(panelMismatch(boards_->panelGrid, {{1, 1, 1, 0, 0}}, false), QString());
}

void TestBasTiles::crowdedFilesOpenAndReloadEveryTime_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // Files the reader fuzzer found: each opened for play in some runs and not in others.
    const QString corpus = qEnvironmentVariable("TR_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/");
    for (const char* found : {"crowded_32_mostly_i.pzl", "crowded_32_mostly_y.pzl", "crowded_32_every_type.pzl"})
        QTest::newRow(found) << QString::fromLatin1(found) << contentOf(corpus + QString::fromLatin1(found));
    for (int pieces = 29; pieces <= 33; ++pieces) {
        const std::vector<uint8_t> bytes = crowded(pieces);
        QTest::newRow(qPrintable(QStringLiteral("%1 pieces").arg(pieces)))
            << QStringLiteral("crowded.pzl")
            << QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
}

void TestBasTiles::crowdedFilesOpenAndReloadEveryTime()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QVERIFY2(!content.isEmpty(), qPrintable(name + QStringLiteral(" is missing")));
    const puzzle_format::DecodeResult file = puzzle_format::Decode(
        std::span(reinterpret_cast<const uint8_t*>(content.constData()), static_cast<size_t>(content.size())));
    QCOMPARE(file.Error, puzzle_format::DecodeError::None);
    const QString path = write(name, std::vector<uint8_t>(content.begin(), content.end()));

    // A game started at another second draws other numbers; each opens the file and redoes it.
    for (bool easy : {false, true}) {
        shared::RandomRotation = !easy;
        shared::RandomFlip = !easy;
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            platform::MtRandomSource random(seed);
            basTiles tiles(*services_.files, random);
            const QString run = QStringLiteral("%1 game, seed %2").arg(easy ? "easy" : "scrambled").arg(seed);
            QVERIFY2(tiles.LoadPuzzle(path, false, boards_->Grids(false)), qPrintable(run + ": " + shared::LastFileError));
            QCOMPARE(panelMismatch(boards_->panelGrid, file.Data.Pieces, easy), QString());
            for (int redo = 0; redo < 2; ++redo) {
                QVERIFY2(tiles.ReloadPuzzle(boards_->play), qPrintable(run + ", redo: " + shared::LastFileError));
                QCOMPARE(shared::LastFileError, QString());
                QCOMPARE(panelMismatch(boards_->panelGrid, file.Data.Pieces, easy), QString());
            }
        }
    }
}

void TestBasTiles::piecesNeverLandInThePanelsHiddenColumnOrRow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rotations");
    QTest::addColumn<int>("flips");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The only places on the 9 x 36 panel where a piece lies on empty cells of the grid's extra
    // column x = 9 and row y = 36, past the background border; the board never draws them.
    QTest::newRow("L standing, foot in the hidden row") << 2 << 1 << 0 << 8 << 33;
    QTest::newRow("L lying in the hidden row") << 2 << 2 << 1 << 6 << 35;
    QTest::newRow("V in the hidden corner") << 6 << 0 << 1 << 7 << 34;
}

void TestBasTiles::piecesNeverLandInThePanelsHiddenColumnOrRow()
{
    QFETCH(int, type);
    QFETCH(int, rotations);
    QFETCH(int, flips);
    QFETCH(int, x);
    QFETCH(int, y);
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    const puzzle_format::PieceRecord record{static_cast<int16_t>(type), 1, 1, static_cast<int16_t>(rotations),
                                            static_cast<int16_t>(flips)};
    const QString path = write(QStringLiteral("one.pzl"),
                               Bytes{}.Header().Background().I32(1).Record(record.PentoType, 1, 1, record.RotationCount,
                                                                          record.FlipCount).data);
    // The first try draws that place, the second the panel's first shown cell.
    QueueRandom random;
    random.values = {(x + 0.5) / 9, (y + 0.5) / 36, 1.5 / 9, 1.5 / 36};
    basTiles tiles(*services_.files, random);
    QVERIFY(tiles.LoadPuzzle(path, false, boards_->Grids(false)));
    QCOMPARE(random.draws, 4);
    QCOMPARE(panelMismatch(boards_->panelGrid, {record}, true), QString());
    const PENTO& p = *boards_->panelGrid.PentoCollection().at(0).Pento;
    QCOMPARE(p.X(), int16_t{1});
    QCOMPARE(p.Y(), int16_t{1});
}

void TestBasTiles::saveReplacesALongerFileExactly()
{
    // 900 bytes is longer than the new file, so old bytes left behind after the save would show in
    // the size.
    const QString path = write(QStringLiteral("old.pzl"), std::vector<uint8_t>(900, 0x5A));
    boards_->editorGrid.AddPento(std::make_shared<PENTO>(oriented(3, 2, 1)), 5, 5);
    QVERIFY(tiles_->SavePuzzle(path, boards_->editorGrid));
    QCOMPARE(QFileInfo(path).size(), qint64{445});
    const QByteArray saved = contentOf(path);
    QCOMPARE(saved.left(26), QByteArray("TessoRumba/Kelvo Software/"));
    // The version numbers 1, 1 and 7, each stored in 32 bits with the lowest byte first.
    QCOMPARE(saved.mid(26, 12), QByteArray::fromHex("010000000100000007000000"));
    // The single record, starting after the 435 bytes before it: type 3, x 5, y 5, two turns and
    // one flip, each in 16 bits with the lowest byte first.
    QCOMPARE(saved.mid(435),
             QByteArray::fromHex("0300050005000200"
                                 "0100"));
    // No helper file may remain next to the saved one.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{QStringLiteral("old.pzl")});
}

void TestBasTiles::saveIntoAnUnwritableFolderKeepsTheOldFile()
{
    const QString folder = dir_->filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/mine.pzl");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(500, 'o'));
    }
    // Read after the block above has closed the file, so all 500 bytes are on disk.
    const QByteArray old = contentOf(path);
    boards_->editorGrid.AddPento(std::make_shared<PENTO>(oriented(1, 0, 0)), 1, 1);
    // Set up after the old file is in place, since it could not be created in the folder
    // afterwards.
    UnwritableFolder guard(folder);
    if (!guard.Ok())
        QSKIP("cannot make a folder unwritable here");

    QVERIFY(!tiles_->SavePuzzle(path, boards_->editorGrid));
    QVERIFY(!shared::LastFileError.isEmpty());
    QCOMPARE(contentOf(path), old);
}

void TestBasTiles::saveFailingHalfwayKeepsTheOldFile_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("cannot open") << int(FailingFiles::Fail::Open);
    QTest::newRow("write fails halfway") << int(FailingFiles::Fail::HalfWrite);
    QTest::newRow("cannot move into place") << int(FailingFiles::Fail::Commit);
}

// Wherever the save breaks off, the old puzzle must stay byte for byte and the caller must get a
// reason.
void TestBasTiles::saveFailingHalfwayKeepsTheOldFile()
{
    QFETCH(int, how);
    // The old file: a real puzzle the player made earlier.
    const QString path = write(QStringLiteral("mine.pzl"), Bytes{}.Header().Matrix(square(3, 3, 5)).I32(0).data);
    const QByteArray old = contentOf(path);
    placeTwelve(boards_->editorGrid);

    FailingFiles files(static_cast<FailingFiles::Fail>(how));
    services_.files = &files;
    // A new reader is needed, as the one from init was built on the other file system.
    basTiles tiles(*services_.files, *services_.random);
    QVERIFY(!tiles.SavePuzzle(path, boards_->editorGrid));
    // A failure to open reports the text handed back by BeginReplace; the two later failures
    // report what ErrorText gives.
    QCOMPARE(shared::LastFileError,
             how == int(FailingFiles::Fail::Open) ? QStringLiteral("Permission denied")
                                                  : QStringLiteral("No space left on device"));
    QCOMPARE(contentOf(path), old);
    // Hidden files are listed too, so an abandoned temporary file with a leading dot would be
    // found.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mine.pzl")});
}

void TestBasTiles::saveOntoAFullDiskFailsAndKeepsEverything_data()
{
    QTest::addColumn<bool>("tmpfs");
    QTest::addColumn<bool>("replace");
    QTest::newRow("file size limit, replacing") << false << true;
    QTest::newRow("file size limit, new file") << false << false;
    QTest::newRow("full tmpfs, replacing") << true << true;
    QTest::newRow("full tmpfs, new file") << true << false;
}

// The save meets a genuine write error from the system, either a full file system or the process's
// file size limit. In both cases the old file, or its absence, must be preserved.
void TestBasTiles::saveOntoAFullDiskFailsAndKeepsEverything()
{
    QFETCH(bool, tmpfs);
    QFETCH(bool, replace);
    const QString folder = dir_->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(folder));
    // Lives until the test returns, also on an early return, so the unmount happens before cleanup
    // deletes the temporary folder.
    std::optional<SmallTmpfs> mounted;
    if (tmpfs) {
        if (::geteuid() != 0)
            QSKIP("mounting a tmpfs needs root");
        // Mounted before the old puzzle is written, because the mount would hide a file already in
        // the folder.
        mounted.emplace(folder);
        QVERIFY2(mounted->Ok(), "root could not mount a tmpfs");
    }
    const QString path = folder + QStringLiteral("/mine.pzl");
    QByteArray old;
    if (replace) {
        const std::vector<uint8_t> bytes = Bytes{}.Header().Matrix(square(3, 3, 5)).I32(0).data;
        old = QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), old.size());
    }
    // Filled after the old puzzle is stored, so that it is intact while no room remains for a
    // replacement.
    if (tmpfs)
        QVERIFY(mounted->Fill(folder + QStringLiteral("/filler")));
    // Taken after filling, so the filler is part of the expected list and anything left by the
    // failed save stands out.
    const QStringList entriesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    placeTwelve(boards_->editorGrid);

    // Starts as true, so the check below holds only if a save really reported failure.
    bool saved = true;
    if (tmpfs) {
        saved = tiles_->SavePuzzle(path, boards_->editorGrid);
    } else {
        // 200 bytes is less than the 555 this board needs, so the write is stopped partway. The
        // limit ends with this block, before the test goes on to its checks.
        FileSizeLimit limit(200);
        QVERIFY(limit.Ok());
        saved = tiles_->SavePuzzle(path, boards_->editorGrid);
    }
    QVERIFY(!saved);
    QCOMPARE(shared::LastFileError,
             path + (tmpfs ? QStringLiteral(": No space left on device") : QStringLiteral(": File too large")));
    if (replace)
        QCOMPARE(contentOf(path), old);
    else
        QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), entriesBefore);
}

// The parent folder is never created, so the save fails in the system itself. The message must be
// the path, a colon and a space, and then some reason; the + 2 stands for the colon and the space.
void TestBasTiles::platformErrorsNameTheFile()
{
    const QString missing = dir_->filePath(QStringLiteral("no folder/mine.pzl"));
    boards_->editorGrid.AddPento(std::make_shared<PENTO>(oriented(1, 0, 0)), 1, 1);
    QVERIFY(!tiles_->SavePuzzle(missing, boards_->editorGrid));
    QVERIFY2(shared::LastFileError.startsWith(missing + QStringLiteral(": ")), qPrintable(shared::LastFileError));
    QVERIFY(shared::LastFileError.size() > missing.size() + 2);
}

void TestBasTiles::onlyRegularFilesAreOpened_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    // The empty path stands for the temporary folder, which does not exist yet: Qt Test collects
    // the rows before init runs.
    QTest::newRow("folder") << QString() << QStringLiteral("Is a directory");
    QTest::newRow("/dev/null") << QStringLiteral("/dev/null") << QStringLiteral("Not a regular file");
    // /dev/zero has no end, so trying to read it to the end would never finish.
    QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero") << QStringLiteral("Not a regular file");
}

void TestBasTiles::onlyRegularFilesAreOpened()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    if (path.isEmpty())
        path = dir_->path();
    for (bool editMode : {true, false}) {
        QVERIFY(!tiles_->LoadPuzzle(path, editMode, boards_->Grids(editMode)));
        QCOMPARE(shared::LastFileError, path + QStringLiteral(": ") + reason);
        QVERIFY(shared::LastReadPuzzleFile.isEmpty());
    }
}

void TestBasTiles::fifoIsRefusedWithoutWaitingForAWriter()
{
    const QString fifo = dir_->filePath(QStringLiteral("pipe.pzl"));
    const QByteArray native = QFile::encodeName(fifo);
    // Opening a pipe for reading normally blocks until someone opens it for writing, which is the
    // wait this test rules out.
    QVERIFY(::mkfifo(native.constData(), 0600) == 0);
    // Should the reader wait for a writer, this one comes along, writes nothing and leaves, so the
    // test ends with a wrong answer instead of hanging.
    std::thread writer([&native] {
        const int fd = ::open(native.constData(), O_WRONLY);
        if (fd >= 0)
            ::close(fd);
    });
    const bool loaded = tiles_->LoadPuzzle(fifo, false, boards_->Grids(false));
    // Copied before the clean-up, as the checks have to wait until the thread is joined.
    const QString error = shared::LastFileError;
    // Releases the writer if nobody opened the other end.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (fd >= 0)
        ::close(fd);
    // Checked after the join on purpose: a failing QVERIFY returns at once, and destroying a
    // thread that is not joined ends the program.
    QVERIFY(!loaded);
    QCOMPARE(error, fifo + QStringLiteral(": Not a regular file"));
}

void TestBasTiles::hugeFileIsReadOnlyAsFarAsAPuzzleReaches()
{
    // A valid one-piece puzzle followed by a terabyte of hole: readers never look past the last
    // record, so it opens, and reading it must not need the whole file in memory.
    const QString path
        = write(QStringLiteral("huge.pzl"), Bytes{}.Header().Matrix(square(3, 3, 5)).I32(1).Record(1, 3, 3, 0, 0).data);
    // Lengthening the file this way writes no data, so on a file system with sparse files it takes
    // up hardly any disk space.
    QVERIFY(QFile::resize(path, qint64{1} << 40));
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    QVERIFY2(tiles_->LoadPuzzle(path, false, boards_->Grids(false)), qPrintable(shared::LastFileError));
    QCOMPARE(boards_->panelGrid.PentoCollection().size(), size_t{1});
    QVERIFY(tiles_->LoadPuzzle(path, true, boards_->Grids(true)));
    QCOMPARE(boards_->editorGrid.PentoCollection().size(), size_t{1});
}

// Checks that squares beyond the visible 14 x 14 cells keep a piece off the board, even when, as
// with the third record, just one square at x = 14 sticks out.
void TestBasTiles::recordInTheHiddenColumnOrRowIsLeftOut()
{
    // An I standing in the extra column x = 14, one lying in the extra row y = 14, one ending in the
    // extra corner, and one I in the figure. Only the last is on the board the editor shows.
    const QString path = write(QStringLiteral("hidden.pzl"),
                               Bytes{}
                                   .Header()
                                   .Background()
                                   .I32(4)
                                   .Record(1, 14, 2, 1, 0)
                                   .Record(1, 2, 14, 0, 0)
                                   .Record(1, 10, 14, 0, 0)
                                   .Record(1, 3, 3, 0, 0)
                                   .data);
    QVERIFY(tiles_->LoadPuzzle(path, true, boards_->Grids(true)));
    const auto& pieces = boards_->editorGrid.PentoCollection();
    QCOMPARE(pieces.size(), size_t{1});
    QCOMPARE(pieces[0].Pento->X(), int16_t{3});
    QCOMPARE(pieces[0].Pento->Y(), int16_t{3});
    // The extra column and row must hold 0 throughout, so the records left out have put no piece
    // ids there.
    for (int i = 0; i <= 14; ++i) {
        QCOMPARE(boards_->editorGrid.PentoID(14, i), 0);
        QCOMPARE(boards_->editorGrid.PentoID(i, 14), 0);
    }

    // What the editor shows is what it saves.
    const QString again = dir_->filePath(QStringLiteral("again.pzl"));
    QVERIFY(tiles_->SavePuzzle(again, boards_->editorGrid));
    // 435 bytes and one record of 10: none of the three records left out comes back in the saved
    // file.
    QCOMPARE(QFileInfo(again).size(), qint64{445});
}

void TestBasTiles::reloadLaysOutTheLastPuzzleAgain()
{
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    const QString path = write(QStringLiteral("five.pzl"),
                               Bytes{}
                                   .Header()
                                   .Matrix(square(3, 3, 5))
                                   .I32(5)
                                   .Record(1, 3, 3, 1, 0)
                                   .Record(1, 4, 3, 1, 0)
                                   .Record(1, 5, 3, 1, 0)
                                   .Record(1, 6, 3, 1, 0)
                                   .Record(1, 7, 3, 1, 0)
                                   .data);
    // A successful load also records the path, which the reload further down depends on, as it is
    // given no file name.
    QVERIFY(tiles_->LoadPuzzle(path, false, boards_->Grids(false)));
    // The player puts one piece on the figure.
    auto piece = boards_->panelGrid.RemovePento(boards_->panelGrid.PentoCollection()[0].Pento->X(),
                                                boards_->panelGrid.PentoCollection()[0].Pento->Y());
    QVERIFY(boards_->figureGrid.AddPento(piece, 3, 3));
    // The piece covers 5 of the 25 figure cells, so there is progress for the reload to undo.
    QCOMPARE(emptyCount(boards_->figureGrid), int16_t{20});

    QVERIFY(tiles_->ReloadPuzzle(boards_->play));
    QCOMPARE(shared::LastFileError, QString());
    // The moved piece must leave the figure, and all five must be back on the panel below;
    // otherwise it would be there twice or be missing.
    QVERIFY(boards_->figureGrid.PentoCollection().empty());
    QCOMPARE(emptyCount(boards_->figureGrid), int16_t{25});
    QCOMPARE(boards_->panelGrid.PentoCollection().size(), size_t{5});
    // The keys start again at P1, so the panel was emptied before the pieces were added.
    QCOMPARE(boards_->panelGrid.PentoCollection()[0].Key, std::string("P1"));
}

void TestBasTiles::reloadOfAVanishedFileReportsIt()
{
    const QString path
        = write(QStringLiteral("gone.pzl"), Bytes{}.Header().Matrix(square(3, 3, 5)).I32(1).Record(1, 3, 3, 0, 0).data);
    QVERIFY(tiles_->LoadPuzzle(path, false, boards_->Grids(false)));
    auto piece = boards_->panelGrid.RemovePento(boards_->panelGrid.PentoCollection()[0].Pento->X(),
                                                boards_->panelGrid.PentoCollection()[0].Pento->Y());
    QVERIFY(boards_->figureGrid.AddPento(piece, 3, 3));
    QVERIFY(QFile::remove(path));

    QVERIFY(!tiles_->ReloadPuzzle(boards_->play));
    QCOMPARE(shared::LastFileError, path + QStringLiteral(": File does not exist."));
    QVERIFY(boards_->figureGrid.PentoCollection().empty()); // cleared before the read
    QVERIFY(boards_->panelGrid.PentoCollection().empty());
}

// Supplies main and runs the slots. The generated moc code is included below because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestBasTiles)
#include "test_basTiles.moc"
