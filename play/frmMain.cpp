// The play window.
#include "frmMain.h"

#include "board/pentowindow.h"
#include "core/program_folders.h"
#include "core/shared_values.h"
#include "kit/help_requests.h"
#include "kit/window_registry.h"
#include "platform/focus_mark.h"
#include "platform/readable_colours.h"
#include "platform/twips.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"
#include "play/play_layout.h"
#include "play/play_undo.h"
#include "puzzlefile/basTiles.h"
#include "rules/hint_runner.h"
#include "rules/solution_counter.h"
#include "sound/basKelvoMusic.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

#include <utility>

namespace {

// Runs the play window, where a figure board and a panel board share one floating piece and mirror
// each other's signals. A drop on the figure records an undo step and tests for a solve, which
// leads to the finished dialog. The first activation queues startOfPlay, which loads a puzzle and
// usually opens the selection dialog. The selection, finished and about dialogs run under
// waitInModal, which pauses the solve clock and delays the window's deletion. Nested event loops
// can close the window, so code that goes on after one checks closed_ or fCancelLoad.
const QString StartPuzzle = QStringLiteral("/puzzles/rocket.pzl");
const QString FigureBackTexture = QStringLiteral(":/images/back_teal.png");
const QString PanelBackTexture = QStringLiteral(":/images/back_violet.png");
// The size the window gets back when restored from maximised: 800 x 600 at 96 DPI, tiles of
// about 36 pixels on the figure.
constexpr int NormalWidth = 12000;
constexpr int NormalHeight = 9000;

BoardProperties backTextureOnly(const QString& resource)
{
    BoardProperties properties;
    properties.WriteImage(QStringLiteral("BackTexture"), QImage(resource));
    return properties;
}

// A message box is a modal dialog too: the time it is up does not count towards a solve.
class PausingMessageBoxes final : public platform::MessageBoxes {
public:
    // Keeps references to the wrapped boxes and to the clock, so both must outlive this object.
    PausingMessageBoxes(platform::MessageBoxes& inner, progress::SolveClock& clock) : inner_(inner), clock_(clock) { }
    platform::MsgAnswer Show(QWidget* owner, const platform::MessageRequest& request) override
    {
        // Pauses can nest: an error box over the selection dialog pauses a clock that waitInModal
        // has already paused. Each Pause therefore needs its own Resume.
        clock_.Pause();
        const platform::MsgAnswer answer = inner_.Show(owner, request);
        clock_.Resume();
        return answer;
    }

private:
    platform::MessageBoxes& inner_;
    progress::SolveClock& clock_;
};

// Gives milliseconds counted from the first call, which starts the timer and returns about 0. The
// timer is held by a shared_ptr so that copies of the function count from the same start.
std::function<int64_t()> steadyClock()
{
    return [timer = std::make_shared<QElapsedTimer>()] {
        if (!timer->isValid())
            timer->start();
        return static_cast<int64_t>(timer->elapsed());
    };
}

} // namespace

QColor frmMain::BackgroundColour()
{
    return QColor(192, 192, 255);
}

frmMain::frmMain(const platform::Services& services, const PlayContext& context, QWidget* parent)
    : QMainWindow(parent), services_(services), context_(context),
      clock_(context.clock ? context.clock : steadyClock()), hintRunner_(std::make_unique<HintRunner>())
{
    setWindowTitle(QStringLiteral("TessoRumba"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BackgroundColour());
    setPalette(pal);
    platform::FixTextColour(*this, Qt::black);
    setAutoFillBackground(true);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    if (services_.messages) {
        pausingMessages_ = std::make_unique<PausingMessageBoxes>(*services_.messages, clock_);
        services_.messages = pausingMessages_.get();
    }

    started_ = false;
    if (services_.random)
        services_.random->Seed(platform::SecondsSinceMidnight());

    PentoPanel = new PENTOWINDOW(services_, client_);
    PentoPanel->setObjectName(QStringLiteral("PentoPanel"));
    Grid = new PENTOWINDOW(services_, client_);
    Grid->setObjectName(QStringLiteral("Grid"));
    PentoPanel->SetTextureFolder(program_folders::TextureFolder(shared::ProgramFolder));
    Grid->SetTextureFolder(program_folders::TextureFolder(shared::ProgramFolder));
    PentoPanel->ReadProperties(backTextureOnly(PanelBackTexture));
    Grid->ReadProperties(backTextureOnly(FigureBackTexture));

    figureGrid_.SetGridFramed(14, 14);
    Grid->SetGrid(&figureGrid_);
    panelGrid_.SetGridFramed(9, 36);
    PentoPanel->SetGrid(&panelGrid_);

    new platform::FocusMark(*this);

    fraCover = new QWidget(client_);
    fraCover->setObjectName(QStringLiteral("fraCover"));
    fraCover->setAutoFillBackground(true);
    fraCover->hide();

    if (services_.sequencers) {
        musicWrong_ = services_.sequencers->Create();
        musicSong_ = services_.sequencers->Create();
    }

    counter_ = new SolutionCounter(this);
    connect(counter_, &SolutionCounter::Counted, this,
            [this](const QString& key, qint64 count, bool many) { storeCount(key, count, many); });

    history_ = std::make_unique<PlayHistory>(figureGrid_, panelGrid_, [this] { historyRestored(); });
    buildMenus();
    nameForAssistiveTechnology();
    buildStatusLine();
    wireBoards();
    wireKeys();
    // Only now is everything there that the layout moves.
    client_->installEventFilter(this);
    QSize normal = platform::TwipsToPixels(services_.display, 0, 0, NormalWidth, NormalHeight).size();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        normal = normal.boundedTo(screen->availableSize());
    resize(normal);
    setWindowState(Qt::WindowMaximized);
}

frmMain::~frmMain() = default;

void frmMain::buildMenus()
{
    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileSelect = mnuFile->addAction(tr("&Select puzzle..."));
    mnuFileSelect->setObjectName(QStringLiteral("mnuFileSelect"));
    mnuFileSelect->setShortcut(QKeySequence(Qt::Key_F2));
    mnuFileSelect->setShortcutContext(Qt::WindowShortcut);
    mnuFileHint = mnuFile->addAction(tr("&Hint"));
    mnuFileHint->setObjectName(QStringLiteral("mnuFileHint"));
    // Typed characters mirror the floating piece, so the hint keys are not characters.
    mnuFileHint->setShortcuts({QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_H)});
    mnuFileHint->setShortcutContext(Qt::WindowShortcut);
    connect(mnuFileHint, &QAction::triggered, this, [this] { Hint(); });
    mnuFileNext = mnuFile->addAction(tr("&Next unsolved puzzle"));
    mnuFileNext->setObjectName(QStringLiteral("mnuFileNext"));
    connect(mnuFileNext, &QAction::triggered, this, [this] { NextUnsolvedPuzzle(); });
    mnuFile->addSeparator();
    mnuFileEdit = mnuFile->addAction(tr("&Edit..."));
    mnuFileEdit->setObjectName(QStringLiteral("mnuFileEdit"));
    mnuFile->addSeparator();
    mnuFileResetProgress = mnuFile->addAction(tr("&Reset progress..."));
    mnuFileResetProgress->setObjectName(QStringLiteral("mnuFileResetProgress"));
    connect(mnuFileResetProgress, &QAction::triggered, this, [this] { ResetProgress(); });
    mnuFile->addSeparator();
    mnuFileFullScreen = mnuFile->addAction(tr("&Full screen"));
    mnuFileFullScreen->setObjectName(QStringLiteral("mnuFileFullScreen"));
    mnuFileFullScreen->setCheckable(true);
    mnuFileFullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    mnuFileFullScreen->setShortcutContext(Qt::WindowShortcut);
    // Back from full screen to maximised or normal, as before; the layout follows the new size.
    connect(mnuFileFullScreen, &QAction::triggered, this,
            [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(tr("E&xit"));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
    mnuFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuFileExit->setShortcutContext(Qt::WindowShortcut);

    buildEditMenu();

    mnuSound = menuBar()->addMenu(tr("&Sound"));
    mnuSound->setObjectName(QStringLiteral("mnuSound"));
    mnuSoundOn = mnuSound->addAction(tr("Sound &on"));
    mnuSoundOn->setObjectName(QStringLiteral("mnuSoundOn"));
    mnuSoundOff = mnuSound->addAction(tr("Sound o&ff"));
    mnuSoundOff->setObjectName(QStringLiteral("mnuSoundOff"));
    mnuSoundOn->setCheckable(true);
    mnuSoundOff->setCheckable(true);

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContents = mnuHelp->addAction(tr("&Contents..."));
    mnuHelpContents->setObjectName(QStringLiteral("mnuHelpContents"));
    mnuHelpSolve = mnuHelp->addAction(tr("&How to solve puzzles..."));
    mnuHelpSolve->setObjectName(QStringLiteral("mnuHelpSolve"));
    mnuHelpSolve->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelpSolve->setShortcutContext(Qt::WindowShortcut);
    mnuHelpKeys = mnuHelp->addAction(tr("&Keys..."));
    mnuHelpKeys->setObjectName(QStringLiteral("mnuHelpKeys"));
    mnuHelp->addSeparator();
    mnuHelpAbout = mnuHelp->addAction(tr("&About..."));
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));

    connect(mnuFileSelect, &QAction::triggered, this, [this] { SelectPuzzle(); });
    connect(mnuFileEdit, &QAction::triggered, this, [this] { SwitchToEditor(); });
    connect(mnuFileExit, &QAction::triggered, this, [this] { close(); });
    platform::MakeMenusReadable(*menuBar());
    // A checkable action flips its own mark before triggered; setSoundChecks puts both right.
    connect(mnuSoundOn, &QAction::triggered, this, [this] {
        if (context_.music)
            context_.music->SetSound(true);
        setSoundChecks(true);
    });
    connect(mnuSoundOff, &QAction::triggered, this, [this] {
        if (context_.music)
            context_.music->SetSound(false);
        setSoundChecks(false);
    });
    connect(mnuHelpContents, &QAction::triggered, this,
            [this] { help_requests::ShowHelp(services_, this, platform::HelpCommand::DisplayTopic, 0); });
    connect(mnuHelpSolve, &QAction::triggered, this, [this] {
        help_requests::ShowHelp(services_, this, platform::HelpCommand::HelpContext, help_requests::SolvingContext);
    });
    connect(mnuHelpKeys, &QAction::triggered, this, [this] {
        help_requests::ShowHelp(services_, this, platform::HelpCommand::HelpContext, help_requests::KeysContext);
    });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { About(); });
}

void frmMain::wireBoards()
{
    // The boards share one carry, which keeps them in step as the piece goes from one to the
    // other; the window only takes note of the moves. Float hands the piece by reference, so its
    // handlers must run before the emitter goes on.
    PentoPanel->SetCarry(&carry_);
    Grid->SetCarry(&carry_);
    connect(
        Grid, &PENTOWINDOW::Float, this, [this](std::shared_ptr<PENTO>&) { boardChanged(); }, Qt::DirectConnection);
    connect(Grid, &PENTOWINDOW::Drop, this, [this] {
        boardChanged();
        history_->Commit();
        keepPosition();
        solvedTest();
    });
    connect(Grid, &PENTOWINDOW::DropError, this, [this] {
        if (context_.music)
            context_.music->PlayWrong();
    });
    connect(
        PentoPanel, &PENTOWINDOW::Float, this, [this](std::shared_ptr<PENTO>&) { panelChanged(); },
        Qt::DirectConnection);
    connect(PentoPanel, &PENTOWINDOW::Drop, this, [this] {
        panelChanged();
        history_->Commit();
        keepPosition();
    });
    // A refused drop on the panel stays silent.
}

void frmMain::SetEasyMode(bool on)
{
    Grid->fEasyMode = on;
    PentoPanel->fEasyMode = on;
}

void frmMain::setSoundChecks(bool on)
{
    mnuSoundOn->setChecked(on);
    // Taken as the reverse of the first mark, so exactly one of the two is set. setChecked does
    // not emit triggered, so the sound handlers are not called again from here.
    mnuSoundOff->setChecked(!mnuSoundOn->isChecked());
}

// Watches the client widget and not the window, so the size Layout reads already excludes the menu
// bar. The event is passed on, not consumed.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client_ && event->type() == QEvent::Resize)
        Layout();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::Layout()
{
    if (isMinimized())
        return;
    const int width = client_->width();
    const int height = client_->height();

    fraCover->setGeometry(0, 0, width, height);
    fraCover->show();
    fraCover->raise();
    fraCover->repaint();
    const play_layout::Placement place = play_layout::PlaceBoards(width, height);
    PentoPanel->setGeometry(place.panel);
    Grid->Redraw = false;
    Grid->setGeometry(place.figure);
    Grid->Redraw = true;
    // Arranging the screen carries on without a texture sheet; the boards then show blank tiles.
    PentoPanel->SetTileSize(play_layout::PanelTileSize(PentoPanel->width(), PentoPanel->height()));
    Grid->SetTileSize(play_layout::FigureTileSize(Grid->width(), Grid->height()));
    if (shared::ColorDepth == 8) {
        // Linux displays have no palette to take from the block texture; the textures still go.
        Grid->SetBackTexture(QImage());
        PentoPanel->SetBackTexture(QImage());
    }
    placeStatusLine();
    if (started_)
        fraCover->hide();
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && mnuFileFullScreen)
        mnuFileFullScreen->setChecked(isFullScreen());
    // Time spent minimised does not count towards a solve.
    if (event->type() == QEvent::WindowStateChange && isMinimized() != minimisedPause_) {
        minimisedPause_ = isMinimized();
        if (minimisedPause_)
            clock_.Pause();
        else
            clock_.Resume();
    }
    // The start of play runs a modal dialog; it is queued so that it never runs inside the
    // platform's activation bookkeeping.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !started_ && !startQueued_ && !closed_) {
        startQueued_ = true;
        QMetaObject::invokeMethod(
            this, [this] { startOfPlay(); }, Qt::QueuedConnection);
    }
}

void frmMain::startOfPlay()
{
    startQueued_ = false;
    if (started_ || closed_)
        return;
    if (context_.music) {
        context_.music->StartMusic(musicWrong_.get(), musicSong_.get());
        setSoundChecks(context_.music->SoundIsOn());
    }
    if (!startFile_.isEmpty()) {
        const QString file = std::exchange(startFile_, QString());
        if (LoadPuzzleFile(file)) {
            started_ = true;
            fraCover->hide();
            repaint();
            return;
        }
        repaint();
        showFileError();
        if (closed_)
            return;
    }
    // The puzzle left half done last time is taken up again, as it was.
    if (resumePosition()) {
        started_ = true;
        fraCover->hide();
        repaint();
        return;
    }
    LoadPuzzleFile(shared::ProgramFolder + StartPuzzle);
    started_ = true;
    repaint();
    runModal([this] { RunSelectionDialog(); }, true);
}

void frmMain::showCover()
{
    fraCover->setGeometry(0, 0, client_->width(), client_->height());
    fraCover->show();
    fraCover->raise();
}

bool frmMain::event(QEvent* event)
{
    // A dialog choice that closes this window unloads it from inside the dialog's own loop, and
    // Qt deletes a window there too: with the dialog, a child of this window, still running on
    // the stack of one of its handlers. The deletion waits until that handler is back.
    if (event->type() == QEvent::DeferredDelete && modalDepth_ > 0) {
        // Swallows the deletion and remembers it; the outermost Depth posts it again in its
        // destructor.
        deleteHeld_ = true;
        return true;
    }
    return QMainWindow::event(event);
}

void frmMain::waitInModal(const std::function<void()>& showDialog)
{
    // Time in a dialog does not count towards a solve either.
    struct Depth {
        // Does its undoing in the destructor, so the depth and the clock are put right however
        // showDialog is left.
        explicit Depth(frmMain& w) : window(w)
        {
            ++window.modalDepth_;
            window.clock_.Pause();
        }
        ~Depth()
        {
            window.clock_.Resume();
            // With dialogs inside dialogs the depth goes 1, 2, 1, 0, and the deletion is released
            // at 0. Posting it, not deleting here, keeps the window alive for callers that still
            // read its members after this returns.
            if (--window.modalDepth_ == 0 && window.deleteHeld_) {
                window.deleteHeld_ = false;
                // Posted by hand: deleteLater may refuse a second request for the same object.
                QCoreApplication::postEvent(&window, new QDeferredDeleteEvent());
            }
        }
        frmMain& window;
    } depth(*this);
    showDialog();
}

// Runs a dialog and then uncovers the boards, unless fCancelLoad was set meanwhile. Pass true for
// coverAlreadyUp when the cover is already showing, as at the start of play.
void frmMain::runModal(const std::function<void()>& showDialog, bool coverAlreadyUp)
{
    if (shared::ColorDepth < 16 && !coverAlreadyUp)
        showCover();
    // Clears a leftover flag, so that a true value below comes from this dialog.
    fCancelLoad = false;
    waitInModal(showDialog);
    if (fCancelLoad) {
        // The flag is used up here and the cover is left as it is.
        fCancelLoad = false;
        return;
    }
    fraCover->hide();
}

PuzzleGrids frmMain::puzzleGrids()
{
    PuzzleGrids grids;
    grids.Figure = &figureGrid_;
    grids.Panel = &panelGrid_;
    // Both boards hold the floating piece, so the callback has to take it from both.
    grids.Emptied = [this] {
        PentoPanel->RemoveFloatingPento();
        Grid->RemoveFloatingPento();
    };
    return grids;
}

void frmMain::paintBoards()
{
    PentoPanel->PaintAll();
    Grid->PaintAll();
}

// Returns false without a tile loader or when loading fails, and then none of the steps below run.
// The history is restarted last, once the grids hold the new puzzle, so undo cannot lead back into
// the one before.
bool frmMain::LoadPuzzleFile(const QString& path)
{
    if (!context_.tiles || !context_.tiles->LoadPuzzle(path, false, puzzleGrids()))
        return false;
    boardChanged();
    paintBoards();
    laidOut();
    historyAfresh();
    return true;
}

void frmMain::ReloadPuzzle()
{
    if (!context_.tiles)
        return;
    // Takes the same follow-up steps as LoadPuzzleFile, but a failure is not reported to the
    // caller.
    if (context_.tiles->ReloadPuzzle(puzzleGrids())) {
        boardChanged();
        paintBoards();
        laidOut();
        historyAfresh();
    }
}

// Does not pause the clock or hold back deletion itself, so it has to be called from within
// waitInModal. SelectPuzzle and startOfPlay do so through runModal, and the finished dialog is
// already inside one.
void frmMain::RunSelectionDialog()
{
    frmOpen dialog(*this);
    dialog.exec();
}

void frmMain::SelectPuzzle()
{
    // The floating piece is hidden, not removed, so the boards still hold it if no other puzzle is
    // loaded.
    Grid->HideFloatingPento();
    PentoPanel->HideFloatingPento();
    runModal([this] { RunSelectionDialog(); });
}

void frmMain::solvedTest()
{
    // Any full figure counts as solved; the pieces are not compared with a stored solution.
    if (Grid->EmptyCount() != 0)
        return;
    // Done before the finished dialog is built, because its constructor reads SolveNote.
    recordSolve();
    Grid->PaintAll();
    if (context_.music)
        context_.music->PlaySong();
    // Lets waiting paint events through before the dialog comes up. A waiting close can run here
    // too, hence the check after it.
    QCoreApplication::processEvents();
    if (closed_)
        return;
    runModal([this] {
        frmFinished dialog(*this);
        dialog.exec();
    });
}

bool frmMain::OpenFile()
{
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Open;
    request.title = tr("Open Puzzle");
    request.filter = tr("Pentomino Puzzles (*.pzl)|*.pzl");
    request.defaultExtension = QStringLiteral("pzl");
    request.fileName.clear();
    // The selection dialog is usually up: the file dialog belongs over it.
    QWidget* owner = QApplication::activeModalWidget();
    const std::optional<QString> path = services_.fileDialogs->Show(owner ? owner : this, request);
    if (!path)
        return false;
    if (LoadPuzzleFile(*path))
        return true;
    repaint();
    showFileError();
    return false;
}

// The text comes from the shared LastFileError, so call this directly after the failed load.
void frmMain::showFileError()
{
    platform::MessageRequest message;
    message.text = shared::LastFileError;
    message.buttons = platform::MsgButtons::Ok;
    message.icon = platform::MsgIcon::None;
    QWidget* boxOwner = QApplication::activeModalWidget();
    services_.messages->Show(boxOwner ? boxOwner : this, message);
}

void frmMain::About()
{
    // The About box takes the display's depth anew, so the cover that went up comes down again
    // whatever depth it found.
    const bool covered = shared::ColorDepth < 16;
    if (covered)
        showCover();
    QPointer<frmMain> self(this);
    if (context_.showAbout)
        waitInModal([this] { context_.showAbout(this); });
    if (!self || closed_)
        return;
    if (shared::ColorDepth < 16) {
        // No palette to take here; the background textures stay off while the window is loaded.
        Grid->SetBackTexture(QImage());
        PentoPanel->SetBackTexture(QImage());
    } else if (!covered) {
        return;
    }
    fraCover->hide();
}

void frmMain::SwitchToEditor()
{
    // Copied out before close, which unloads this window; after that the code no longer touches
    // its members.
    WindowRegistry* windows = context_.windows;
    close();
    if (windows)
        windows->Show(WindowRegistry::Kind::Editor);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (closed_)
        return;
    // A floating piece goes back where it came from, so that the position kept is whole.
    PutBackFloating();
    keepPosition();
    closed_ = true;
    // A count still running is dropped; the next opening of that puzzle counts again.
    counter_->Stop();
    hintRunner_->Cancel();
    if (context_.music)
        context_.music->CloseMusic();
    if (context_.windows)
        context_.windows->Unload(this);
}
