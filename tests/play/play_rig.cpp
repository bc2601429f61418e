// The play test rig.
#include "play_rig.h"

#include "board/board_surface.h"
#include "board/pentowindow.h"

#include "core/program_folders.h"
#include "core/shared_values.h"
#include "model/pento.h"
#include "model/pentogrid.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace play_test {

// Each PlayRig constructor puts this back to false, so a test has to read it before it builds
// another rig.
bool ModalWatchTimedOut = false;

namespace {
// A watch that has finished deletes its own timer, which turns its entry here into null. The null
// entries stay in the list until CancelModalWatches clears it.
QList<QPointer<QTimer>>& watches()
{
    static QList<QPointer<QTimer>> all;
    return all;
}
} // namespace

void CancelModalWatches()
{
    for (const QPointer<QTimer>& timer : watches())
        if (timer) {
            // Stopping comes first because deleteLater only queues the deletion; a timer still
            // running could fire once more before it goes.
            timer->stop();
            timer->deleteLater();
        }
    watches().clear();
}

// The pieces are laid on a scratch 14 by 14 grid, which refuses overlaps and pieces that stick
// out. Cells start at -1, and each cell a piece covers becomes 0, so the figure is the union of
// the pieces.
puzzle_format::PuzzleData MakePuzzle(const std::vector<puzzle_format::PieceRecord>& pieces)
{
    puzzle_format::PuzzleData data;
    data.EditLock = puzzle_format::Unlocked;
    data.Cells.fill(-1);
    PENTOGRID grid;
    grid.SetGridSize(14, 14);
    for (const auto& record : pieces) {
        auto piece = std::make_shared<PENTO>();
        piece->SetPentoType(record.PentoType);
        // The piece is turned before AddPento tests the fit and before its cells are read, so both
        // see the orientation in the record.
        piece->Orient(record.RotationCount, record.FlipCount);
        if (!grid.AddPento(piece, record.X, record.Y))
            throw std::logic_error("test puzzle pieces overlap or leave the grid");
        for (int i = 0; i < 5; ++i)
            data.Cells[puzzle_format::CellIndex(record.X + piece->GridX(i), record.Y + piece->GridY(i))] = 0;
        data.Pieces.push_back(record);
    }
    return data;
}

// Four pieces of five cells make a figure of 20, the total the accessibility test expects in the
// boards' descriptions.
std::vector<puzzle_format::PieceRecord> FourPieces()
{
    // type, x, y, rotations, flips: an L turned three times and mirrored, a Z turned once, a
    // mirrored P and a plain X, spread over the figure board.
    return {{2, 1, 1, 3, 1}, {4, 6, 2, 1, 0}, {5, 2, 7, 0, 1}, {8, 8, 8, 0, 0}};
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    // Missing parent folders are made here, so callers can write into a fresh rig folder without
    // preparing it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Truncating matters when a test replaces a longer file, such as the start puzzle; comparing
    // the byte count catches a partial write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
}

void WritePuzzle(const QString& path, const puzzle_format::PuzzleData& data)
{
    const std::vector<uint8_t> bytes = puzzle_format::Encode(data);
    WriteBytes(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
}

PlayRig::PlayRig()
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    ModalWatchTimedOut = false;
    QDir().mkpath(UserFolder());
    QDir().mkpath(dir_.path() + QStringLiteral("/puzzles"));
    // The boards read their texture sheet from the program's folder.
    const QString shippedTiles = qEnvironmentVariable("TR_DATA_DIR") + QStringLiteral("/tiles");
    QDir().mkpath(dir_.path() + QStringLiteral("/tiles"));
    // A folder that does not exist lists no files, so then nothing is copied and both sheets are
    // painted below.
    for (const QString& name : QDir(shippedTiles).entryList(QDir::Files))
        QFile::copy(shippedTiles + QLatin1Char('/') + name, dir_.path() + QStringLiteral("/tiles/") + name);
    for (const char* sheet : {"tiles.jpg", "tiles.bmp"}) {
        const QString path = dir_.path() + QStringLiteral("/tiles/") + QLatin1String(sheet);
        if (QFile::exists(path))
            continue;
        // Without shipped artwork the boards still need a sheet of 4 x 4 tiles of 64 pixels.
        QImage image(256, 256, QImage::Format_RGB32);
        QPainter painter(&image);
        // Tile t sits in column t % 4 and row t / 4: tile 6 starts at (128, 64) with hue 132. The
        // last hue is 330, below 360, so no two tiles share one.
        for (int t = 0; t < 16; ++t)
            painter.fillRect((t % 4) * 64, (t / 4) * 64, 64, 64, QColor::fromHsv(t * 22, 160, 220));
        painter.end();
        image.save(path);
    }

    // One clip per channel, so that the sound module's choices are known.
    qputenv("TESSORUMBA_PROGRAM_FILES", dir_.path().toUtf8());
    // Just the four letters a MIDI file opens with: the clip can be found, but holds no track to
    // play.
    WriteBytes(WrongClip(), "MThd");
    WriteBytes(SongClip(), "MThd");
    WritePuzzle(PuzzlePath(QStringLiteral("rocket")), MakePuzzle(StartPieces()));

    // These values are shared by the whole process, so each rig sets them again; otherwise a test
    // would start with the folders, error text or last puzzle of the one before.
    shared::ProgramFolder = dir_.path();
    shared::UserFolder = UserFolder();
    shared::ColorDepth = 32;
    shared::RandomRotation = true;
    shared::RandomFlip = true;
    shared::LastFileError.clear();
    shared::LastReadPuzzleFile.clear();

    doubles.sequencers = &sequencers;
    services = doubles.Services();
    // The rig's own generator has a fixed seed, so random choices repeat from run to run. It has
    // to be in place before the sound module and the tiles are built from these services.
    services.random = &random;
    music = std::make_unique<basKelvoMusic::KelvoMusic>(services);
    music->FindMusicFiles(program_folders::GetProgramFilesFolder() + program_folders::WrongFolder,
                          program_folders::GetProgramFilesFolder() + program_folders::SongFolder);
    tiles = std::make_unique<basTiles>(*services.files, *services.random);

    // The context is filled afresh each time the registry asks for a play window. It points into
    // the rig, so the rig must outlive every window made here.
    windows.SetFactory(WindowRegistry::Kind::Play, [this]() -> QWidget* {
        PlayContext context;
        context.windows = &windows;
        context.tiles = tiles.get();
        context.music = music.get();
        context.progressFile = ProgressFile();
        context.positionFile = PositionFile();
        // The clock reads the field at the moment of the call, so a test moves time forward by
        // assigning clockMillis.
        context.clock = [this] { return clockMillis; };
        context.showAbout = [this](QWidget*) {
            ++aboutShown;
            if (aboutHook)
                aboutHook();
        };
        return new frmMain(services, context);
    });
    windows.SetFactory(WindowRegistry::Kind::Editor, [this]() -> QWidget* {
        // The editor itself is another layer's; the play window only has to hand over to it.
        auto* stand = new QWidget;
        stand->setObjectName(QStringLiteral("editor"));
        stand->setWindowTitle(QStringLiteral("editor"));
        ++editorsShown;
        // The pointer is a QPointer, so it turns null by itself once the widget is deleted.
        editor = stand;
        return stand;
    });
    QObject::connect(&windows, &WindowRegistry::LastWindowUnloaded, [this] { ++lastWindowUnloaded; });
}

PlayRig::~PlayRig()
{
    // Watches go first, because their callbacks may refer to local variables of a test that has
    // already ended.
    CancelModalWatches();
    for (auto kind : {WindowRegistry::Kind::Play, WindowRegistry::Kind::Editor})
        if (QWidget* w = windows.Find(kind))
            windows.Unload(w);
    // Let the deferred deletes run while the services are still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString PlayRig::WrongClip() const
{
    return dir_.path() + program_folders::WrongFolder + QStringLiteral("wrong.mid");
}

QString PlayRig::SongClip() const
{
    return dir_.path() + program_folders::SongFolder + QStringLiteral("song.mid");
}

std::vector<puzzle_format::PieceRecord> PlayRig::StartPieces()
{
    return {{1, 3, 3, 0, 0}};
}

frmMain* PlayRig::ShowAndCancel()
{
    bool answered = false;
    // The watch is armed before Show, since a dialog running its own event loop would otherwise
    // hold Show up with nobody to answer it.
    WhenModal<QDialog>([&](QDialog* dialog) {
        answered = true;
        dialog->reject();
    });
    frmMain* window = Show();
    // The flag is set just before reject, so the second condition waits until the dialog has
    // really gone. Null means that one of the waits ran out.
    if (!window || !WaitFor([&] { return answered && !QApplication::activeModalWidget(); }))
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

void PlayRig::PlaceAll(frmMain* window, const std::vector<puzzle_format::PieceRecord>& records)
{
    for (const auto& record : records) {
        std::shared_ptr<PENTO> piece;
        // Pieces are matched by type alone and the loop does not stop at a hit, so of two pieces
        // with the same type the last one is taken.
        for (const auto& entry : window->PanelGrid().PentoCollection())
            if (entry.Pento->PentoType() == record.PentoType)
                piece = entry.Pento;
        if (!piece)
            throw std::logic_error("piece not on the panel");
        // RemovePento is given a cell the piece covers: its position plus the offset of its first
        // cell. The local shared pointer keeps the piece alive between the two grids.
        window->PanelGrid().RemovePento(piece->X() + piece->GridX(0), piece->Y() + piece->GridY(0));
        if (!window->FigureGrid().AddPento(piece, record.X, record.Y))
            throw std::logic_error("piece does not fit its saved cell");
    }
}

frmMain* PlayRig::Show()
{
    return qobject_cast<frmMain*>(windows.Show(WindowRegistry::Kind::Play));
}

frmMain* PlayRig::Window() const
{
    return qobject_cast<frmMain*>(windows.Find(WindowRegistry::Kind::Play));
}

// Returns at once; a timer looks every 5 ms for an active modal widget that accept agrees to. Each
// watch acts at most once, so a test arms one for each dialog it expects.
void WhenModalWidget(std::function<bool(QWidget*)> accept, std::function<void(QWidget*)> act, int timeoutMs)
{
    auto* timer = new QTimer;
    watches().append(timer);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, accept, act, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && accept(modal)) {
            // The timer is retired before act runs, because act may run events of its own and the
            // watch must not fire again meanwhile.
            timer->stop();
            timer->deleteLater();
            act(modal);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ModalWatchTimedOut = true;
            qWarning("expected modal dialog did not appear; closing whatever is modal");
            // Ending the dialog lets a blocked exec call return. A modal widget that is not a
            // QDialog, or no modal at all, gives null here and is left alone.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
        }
    });
    timer->start();
}

// Adds the frame's offset: if the drawing area starts at (4, 4), surface point (10, 20) becomes
// (14, 24).
QPoint SurfacePoint(PENTOWINDOW* board, QPoint surfacePos)
{
    return board->pctFore()->DrawingArea().topLeft() + surfacePos;
}

std::shared_ptr<PENTO> PieceOfType(const PENTOGRID& grid, int16_t type)
{
    for (const auto& entry : grid.PentoCollection())
        if (entry.Pento->PentoType() == type)
            return entry.Pento;
    return nullptr;
}

int MarkedType(const PENTOWINDOW* board, const PENTOGRID& grid)
{
    // The mark is a piece's ID on the grid, not its type, so the cells are searched for that ID
    // and the piece found there gives the type. A mark of 0 or less matches nothing.
    for (int c = 0; c < grid.Width(); ++c)
        for (int r = 0; r < grid.Height(); ++r)
            if (board->KeyMark() > 0 && grid.PentoID(c, r) == board->KeyMark())
                return grid.PentoAt(c, r)->PentoType();
    return -1;
}

bool WaitFor(const std::function<bool()>& cond, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is asked before any waiting, so one that already holds returns without running
    // events. It is called repeatedly, so it should have no side effects.
    while (!cond()) {
        if (clock.elapsed() > timeoutMs)
            return cond();
        QTest::qWait(5);
    }
    return true;
}

} // namespace play_test
