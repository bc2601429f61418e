// The puzzle editor window: loading, layout, piece buttons, the File and Help menus and closing.
#include "frmEdit.h"

#include "board/board_properties.h"
#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/program_folders.h"
#include "core/shared_values.h"
#include "editor/editor_undo.h"
#include "editor/piece_pictures.h"
#include "kit/help_requests.h"
#include "kit/window_registry.h"
#include "platform/focus_mark.h"
#include "platform/readable_colours.h"
#include "platform/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <utility>

namespace {

// Colours of the window background and of the button faces; paintIn puts them into single palette
// roles.
const QColor WindowColour(192, 192, 255);
const QColor ButtonColour(192, 192, 192);
// QT_TRANSLATE_NOOP marks the text for translation and leaves it in the source language. It has to
// pass through tr() where it is shown, as CheckSaveStatus does, or it appears untranslated.
const char* const SaveQuestion
    = QT_TRANSLATE_NOOP("frmEdit", "The current file has changed.\nDo you want to save your changes?");
const char* const PieceLimitText = QT_TRANSLATE_NOOP("frmEdit", "The puzzle can only contain 15 pieces.");

// Place, picture and tip of one button below the piece buttons. left and top are twips, which
// toPixels converts when the button is built; tip is untranslated until tr() is called on it.
struct ArrowButton {
    int left;
    int top;
    const char* picture;
    const char* tip;
};

// Side of these square buttons in twips. The positions below leave gaps of 80 around it: the left
// arrow ends at 120 + 640 = 760 and the up arrow starts at 840; the up arrow ends at 3540 + 640 =
// 4180 and the down arrow starts at 4260.
constexpr int ArrowSize = 640;
constexpr ArrowButton UpButton{840, 3540, ":/images/arrow_up.png", QT_TRANSLATE_NOOP("frmEdit", "Move the figure up")};
constexpr ArrowButton LeftButton{120, 3960, ":/images/arrow_left.png",
                                 QT_TRANSLATE_NOOP("frmEdit", "Move the figure left")};
constexpr ArrowButton RightButton{1560, 3960, ":/images/arrow_right.png",
                                  QT_TRANSLATE_NOOP("frmEdit", "Move the figure right")};
constexpr ArrowButton DownButton{840, 4260, ":/images/arrow_down.png",
                                 QT_TRANSLATE_NOOP("frmEdit", "Move the figure down")};
constexpr ArrowButton TrashButton{2760, 3960, ":/images/trash.png",
                                  QT_TRANSLATE_NOOP("frmEdit", "Throw away the piece you are carrying")};

// Letters for the tool tips, indexed by piece type. The order must match the type numbers that
// PentoClicked hands to SetPentoType, or a button promises one piece and gives another.
const char* const PieceNames[12] = {"Y", "I", "L", "W", "Z", "P", "V", "F", "X", "N", "U", "T"};

// Changes one role in a copy of the widget's palette, so the colours of its other roles stay as
// they were.
void paintIn(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

} // namespace

// Builds the window in a fixed order: the history before the menus, because the Edit menu needs
// its undo stack, and the controls before the analysis panel and the key wiring, which connects to
// Grid. The first empty puzzle waits for firstActivation.
frmEdit::frmEdit(const platform::Services& services, WindowRegistry& windows, basTiles& puzzleFiles,
                 std::function<void(QWidget* owner)> showAbout, QWidget* parent)
    : QMainWindow(parent), RecentFiles(*services.settings), cdlgOpen(*services.fileDialogs), services_(services),
      windows_(windows), showAbout_(std::move(showAbout)), doc_(puzzleFiles)
{
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(tr("TessoRumba - Edit Mode"));
    paintIn(this, QPalette::Window, WindowColour);
    platform::FixTextColour(*this, Qt::black);
    setAutoFillBackground(true);

    // The callback uses Grid, which is still null here and is created in buildControls, so nothing
    // may make the history call it before then.
    history_ = std::make_unique<EditorHistory>(doc_.Grid(), [this] {
        doc_.SetFileChanged(true);
        Grid->SetKeyMark(0);
        Grid->PaintAll();
        analyse();
    });
    // The end of each fill comes through here, including fills that no save is waiting for;
    // saveAfterFill ignores those.
    connect(this, &frmEdit::FillFinished, this, &frmEdit::saveAfterFill);
    buildMenus();
    buildControls();
    buildAnalysisPanel();
    nameForAssistiveTechnology();
    wireKeys();
    new platform::FocusMark(*this);

    // Loading the window.
    RecentFiles.SetMenuCount(RecentCount);
    // The menu entries exist by now, so captions the recent list sends back through
    // SetRecentCaption find their actions.
    RecentFiles.SetMenuForm(this);
    RecentFiles.SetName(QStringLiteral("Recent Puzzles"));
    fPrepared = false;
    loadBoard();

    // The design size is what the window returns to when the user leaves the maximised state set
    // next.
    resize(toPixels(0, 0, editor_layout::DesignWidth, editor_layout::DesignHeight).size());
    setWindowState(windowState() | Qt::WindowMaximized);
}

// doc_ is a member and is destroyed right after this body, while Grid lives on until the QWidget
// base deletes its children. Without the call, Grid would hold a pointer to a destroyed grid in
// between.
frmEdit::~frmEdit()
{
    // The grid goes before the board, which Qt deletes with the window's children.
    Grid->SetGrid(nullptr);
}

// The order of the calls is the order on the menu bar, with the Edit and Puzzle menus built
// between File and Help. history_ must exist already, since buildEditMenu takes its stack.
void frmEdit::buildMenus()
{
    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileNew = mnuFile->addAction(tr("&New"), this, &frmEdit::FileNew);
    mnuFileNew->setObjectName(QStringLiteral("mnuFileNew"));
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = mnuFile->addAction(tr("&Open..."), this, &frmEdit::FileOpen);
    mnuFileOpen->setObjectName(QStringLiteral("mnuFileOpen"));
    mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFile->addSeparator();
    mnuFileSave = mnuFile->addAction(tr("&Save"), this, &frmEdit::FileSave);
    mnuFileSave->setObjectName(QStringLiteral("mnuFileSave"));
    mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = mnuFile->addAction(tr("Save &as..."), this, &frmEdit::FileSaveAs);
    mnuFileSaveAs->setObjectName(QStringLiteral("mnuFileSaveAs"));
    mnuFileSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    mnuFile->addSeparator();
    mnuFilePlay = mnuFile->addAction(tr("&Play..."), this, &frmEdit::FilePlay);
    mnuFilePlay->setObjectName(QStringLiteral("mnuFilePlay"));
    mnuFile->addSeparator();
    // Entries 0 to 3 are the recent files and entry 4 is the separator below them. All five start
    // hidden and appear through SetRecentVisible, so an empty list leaves no stray line in the
    // menu.
    for (int i = 0; i < RecentCount; ++i) {
        mnuFileRecent[i] = mnuFile->addAction(QString(), this, [this, i] { FileRecent(i); });
        mnuFileRecent[i]->setVisible(false);
    }
    mnuFileRecent[RecentCount] = mnuFile->addSeparator();
    mnuFileRecent[RecentCount]->setVisible(false);
    for (int i = 0; i <= RecentCount; ++i)
        mnuFileRecent[i]->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i));
    mnuFileClose = mnuFile->addAction(tr("&Close"), this, &frmEdit::FileClose);
    mnuFileClose->setObjectName(QStringLiteral("mnuFileClose"));
    mnuFileClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    buildEditMenu();
    buildPuzzleMenu();

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContents = mnuHelp->addAction(tr("&Contents..."), this, [this] {
        help_requests::ShowHelp(services_, this, platform::HelpCommand::DisplayTopic, 0);
    });
    mnuHelpContents->setObjectName(QStringLiteral("mnuHelpContents"));
    mnuHelpCreate = mnuHelp->addAction(tr("&How to create puzzles..."), this, [this] {
        help_requests::ShowHelp(services_, this, platform::HelpCommand::HelpContext, help_requests::CreatingContext);
    });
    mnuHelpCreate->setObjectName(QStringLiteral("mnuHelpCreate"));
    mnuHelpCreate->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelpKeys = mnuHelp->addAction(tr("&Keys..."), this, [this] {
        help_requests::ShowHelp(services_, this, platform::HelpCommand::HelpContext, help_requests::KeysContext);
    });
    mnuHelpKeys->setObjectName(QStringLiteral("mnuHelpKeys"));
    mnuHelp->addSeparator();
    mnuHelpAbout = mnuHelp->addAction(tr("&About..."), this, &frmEdit::About);
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
    platform::MakeMenusReadable(*menuBar());
}

// Makes a child of the central widget, so setCentralWidget must have run before. The button takes
// no focus, which leaves the keyboard with the board after a click. The icon is 6 pixels smaller
// than the button, 42 in a button of 48, and at least 1 so that a tiny button still has a valid
// size.
QPushButton* frmEdit::pictureButton(const QRect& place)
{
    auto* b = new QPushButton(centralWidget());
    b->setGeometry(place);
    paintIn(b, QPalette::Button, ButtonColour);
    b->setFocusPolicy(Qt::NoFocus);
    const int inset = 6;
    b->setIconSize(QSize(std::max(place.width() - inset, 1), std::max(place.height() - inset, 1)));
    return b;
}

void frmEdit::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    paintIn(client, QPalette::Window, WindowColour);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    // Resizes of the client area reach arrangeControls through eventFilter. They may come before
    // Grid and fraCover exist, which arrangeControls checks for.
    client->installEventFilter(this);

    QImageReader reader(
        program_folders::TextureSheetIn(program_folders::TextureFolder(shared::ProgramFolder), shared::ColorDepth));
    const QImage sheet = reader.read();
    // Twelve pieces in four rows of three: i % 3 picks the column and i / 3 the row. Button 7, the
    // F piece, lands in column 1 of row 2, both counted from 0.
    for (int i = 0; i < 12; ++i) {
        const QRect place = toPixels(editor_layout::PentoColumnLefts[i % 3], editor_layout::PentoRowTops[i / 3],
                                     editor_layout::PentoWidth, editor_layout::PentoHeight);
        QPushButton* b = pictureButton(place);
        b->setObjectName(QStringLiteral("cmdPento%1").arg(i));
        // The picture is drawn in device pixels and then labelled with the ratio, which keeps it
        // sharp on scaled displays: an icon of 42 at ratio 2 is drawn 84 pixels wide and still
        // shown 42 wide.
        const qreal ratio = devicePixelRatioF();
        QImage picture = piece_pictures::Draw(static_cast<int16_t>(i), b->iconSize() * ratio, sheet);
        picture.setDevicePixelRatio(ratio);
        b->setIcon(QIcon(QPixmap::fromImage(picture)));
        b->setToolTip(tr("Take a new %1 piece").arg(QLatin1String(PieceNames[i])));
        connect(b, &QPushButton::clicked, this, [this, i] { PentoClicked(static_cast<int16_t>(i)); });
        cmdPento[i] = b;
    }

    auto arrow = [this](const ArrowButton& spec, const char* name) {
        QPushButton* b = pictureButton(toPixels(spec.left, spec.top, ArrowSize, ArrowSize));
        b->setObjectName(QLatin1String(name));
        b->setIcon(QIcon(QString::fromLatin1(spec.picture)));
        // No larger than the picture: asked for more, QIcon stretches the @2x version at scale 2
        // while it leaves the 1x picture at its size.
        b->setIconSize(b->iconSize().boundedTo(QPixmap(QString::fromLatin1(spec.picture)).size()));
        b->setToolTip(tr(spec.tip));
        return b;
    };
    cmdUp = arrow(UpButton, "cmdUp");
    cmdLeft = arrow(LeftButton, "cmdLeft");
    cmdRight = arrow(RightButton, "cmdRight");
    cmdDown = arrow(DownButton, "cmdDown");
    cmdTrash = arrow(TrashButton, "cmdTrash");
    connect(cmdUp, &QPushButton::clicked, this,
            [this] { shiftFigure(&PENTOGRID::MoveUp, QStringLiteral("shift figure up")); });
    connect(cmdDown, &QPushButton::clicked, this,
            [this] { shiftFigure(&PENTOGRID::MoveDown, QStringLiteral("shift figure down")); });
    connect(cmdLeft, &QPushButton::clicked, this,
            [this] { shiftFigure(&PENTOGRID::MoveLeft, QStringLiteral("shift figure left")); });
    connect(cmdRight, &QPushButton::clicked, this,
            [this] { shiftFigure(&PENTOGRID::MoveRight, QStringLiteral("shift figure right")); });
    // A piece lifted off the board has already been taken out of the figure by Float, which also
    // queued the analysis. What is left is to drop the carried piece and close the edit.
    connect(cmdTrash, &QPushButton::clicked, this, [this] {
        Grid->RemoveFloatingPento();
        commitEdit(QStringLiteral("trash piece"));
    });

    Grid = new PENTOWINDOW(services_, client);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->SetCarry(&carry_);
    Grid->SetTextureFolder(program_folders::TextureFolder(shared::ProgramFolder));
    // Both events mean the figure changed; a piece that cannot be placed simply stays floating.
    // The piece leaves the grid only after Float, so its analysis waits for the event loop.
    connect(Grid, &PENTOWINDOW::Float, this, [this](std::shared_ptr<PENTO>&) {
        doc_.SetFileChanged(true);
        QMetaObject::invokeMethod(this, &frmEdit::analyse, Qt::QueuedConnection);
    });
    // Float commits nothing, so lifting a piece and dropping it elsewhere become one undo step,
    // closed here. The commit has no name of its own and is named after what happened to the
    // pieces.
    connect(Grid, &PENTOWINDOW::Drop, this, [this] {
        doc_.SetFileChanged(true);
        commitEdit();
        analyse();
    });

    fraCover = new QWidget(client);
    fraCover->setObjectName(QStringLiteral("fraCover"));
    paintIn(fraCover, QPalette::Window, WindowColour);
    fraCover->setAutoFillBackground(true);
    fraCover->hide();
}

// Grid works directly on the document's grid and gets no copy, so changes made through doc_ show
// after PaintAll, and the destructor has to cut the link.
void frmEdit::loadBoard()
{
    Grid->SetGrid(&doc_.Grid());

    BoardProperties properties;
    properties.WriteImage(QStringLiteral("BackTexture"), QImage(QStringLiteral(":/images/back_teal.png")));
    Grid->ReadProperties(properties);
}

QRect frmEdit::toPixels(double left, double top, double width, double height) const
{
    return platform::TwipsToPixels(services_.display, left, top, width, height);
}

// The base class handles the event first. Show asks for activation, and the first WindowActivate
// runs firstActivation; fPrepared keeps later activations from emptying the board again.
bool frmEdit::event(QEvent* e)
{
    const bool result = QMainWindow::event(e);
    if (e->type() == QEvent::Show)
        activateWindow(); // without a window manager nothing else would make it active
    else if (e->type() == QEvent::WindowActivate && !fPrepared)
        firstActivation();
    return result;
}

// fPrepared is set first, so an activation arriving during this work does not start it twice.
// Clearing the changed flag lets FileNew pass CheckSaveStatus without a question. The start file
// is taken out of startFile_ as it is queued, so it is opened once.
void frmEdit::firstActivation()
{
    fPrepared = true;
    doc_.SetFileChanged(false);
    FileNew();
    cdlgOpen.InitDir = shared::UserFolder;
    // Queued: a failure shows a modal box, which must not run inside the activation itself.
    if (!startFile_.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, file = std::exchange(startFile_, QString())] { OpenPuzzle(file); }, Qt::QueuedConnection);
}

// Reacts to the resize without consuming it; the event still goes on to the client widget.
bool frmEdit::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == centralWidget() && e->type() == QEvent::Resize)
        arrangeControls();
    return QMainWindow::eventFilter(watched, e);
}

void frmEdit::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // Minimising shows the cover; restoring lays the window out again, as a resize would.
    if (e->type() == QEvent::WindowStateChange && centralWidget())
        arrangeControls();
}

// Raises the cover, computes the layout in twips, moves the board and takes the cover down again.
// When minimised it stops early and leaves the cover up until a later call with the window
// restored.
void frmEdit::arrangeControls()
{
    QWidget* client = centralWidget();
    if (!client || !Grid || !fraCover)
        return; // still being built
    fraCover->setGeometry(0, 0, client->width(), client->height());
    fraCover->raise();
    fraCover->show();
    if (isMinimized())
        return;

    // Holds back the board's redrawing while its geometry changes. The return for a minimised
    // window lies above this line, so Redraw is not left off.
    Grid->Redraw = false;
    const double tx = services_.display->TwipsPerPixelX();
    const double ty = services_.display->TwipsPerPixelY();
    // The client size goes in as twips: 1024 pixels at 15 twips per pixel are 15360. The board
    // rectangle from the previous call goes in too, and the new one is kept for the next.
    const editor_layout::Arrangement a
        = editor_layout::Arrange(client->width() * tx, client->height() * ty, tx, ty, boardTwips_);
    boardTwips_ = a.Board;
    Grid->setGeometry(toPixels(a.Board.Left, a.Board.Top, a.Board.Width, a.Board.Height));
    Grid->Redraw = true;
    // Arranging the screen goes on without a texture sheet; the next resize tries again.
    if (a.TileSize)
        Grid->SetTileSize(*a.TileSize);
    if (!fPrepared && shared::ColorDepth == 8) {
        // The window would take its palette from the block texture here; no display on this
        // platform has a palette, so only the background texture goes.
        Grid->SetBackTexture(QImage());
    }
    fraCover->hide();
}

// After Yes the answer depends on whether the file was really saved. A cancelled file dialog, a
// failed write or a save waiting for Fill leaves the caller stopped, so the puzzle is not replaced
// or closed too early. No goes on and leaves the changed flag set.
bool frmEdit::CheckSaveStatus()
{
    if (!doc_.FileChanged())
        return true;
    platform::MessageRequest box;
    box.text = tr(SaveQuestion);
    box.buttons = platform::MsgButtons::YesNoCancel;
    box.icon = platform::MsgIcon::Warning;
    box.defaultButton = platform::MsgAnswer::Yes;
    switch (services_.messages->Show(this, box)) {
    case platform::MsgAnswer::No:
        return true;
    case platform::MsgAnswer::Yes:
        FileSave();
        return doc_.Saved();
    default:
        return false;
    }
}

// Drawing mode ends after the save question, because a save made from that question still needs to
// know whether a figure is being drawn. The history restarts so that Undo cannot bring back steps
// of the previous puzzle.
void frmEdit::FileNew()
{
    if (!CheckSaveStatus())
        return;
    SetDrawing(false);
    doc_.New();
    Grid->PaintAll();
    historyAfresh();
    analyse();
}

// The text comes from shared state, so call this before another file operation can replace it.
void frmEdit::showFileError()
{
    platform::MessageRequest box;
    box.text = shared::LastFileError;
    services_.messages->Show(this, box);
}

void frmEdit::saveTo(const QString& path)
{
    if (doc_.SaveAs(path))
        RecentFiles.AddRecent(path);
    else
        showFileError();
}

// For a drawing of 60 cells with 15 uncovered, the box says that pieces cover 45 of 60. Yes also
// returns false, because the search runs on after this method ends; saveAfterFill later runs the
// command again, and then it passes the first test here.
bool frmEdit::drawingMaySave(SaveCommand command)
{
    const editor_analysis::Puzzle drawn = editor_analysis::Read(doc_.Grid(), doc_.Drawing());
    if (drawn.Uncovered == 0)
        return true;
    const int cells = drawn.Figure.CellCount();
    platform::MessageRequest box;
    box.text = tr("Pieces cover %1 of the %2 cells of this drawing, and a puzzle file keeps only the covered "
                  "cells.\n\nYes: Fill the figure with pieces, then save.\nNo: save only the covered part.\n"
                  "Cancel: do not save.")
                   .arg(cells - drawn.Uncovered)
                   .arg(cells);
    box.buttons = platform::MsgButtons::YesNoCancel;
    box.icon = platform::MsgIcon::Warning;
    box.defaultButton = platform::MsgAnswer::Yes;
    const platform::MsgAnswer answer = services_.messages->Show(this, box);
    if (answer == platform::MsgAnswer::No)
        return true;
    // Only Save needs this: CheckSaveStatus reads Saved() right after FileSave and must not take
    // the postponed save for a finished one.
    if (command == SaveCommand::Save)
        doc_.SaveNotDone(); // until the save that follows Fill
    if (answer == platform::MsgAnswer::Yes) {
        // A fill already running ends first, so its end does not stand for this one.
        stopFill();
        // Set before FillFigure, so that a fill refused at once still finds the waiting command
        // and reports that nothing was saved.
        saveAfterFill_ = command;
        FillFigure();
    }
    return false;
}

// Takes the command out before acting on it, so it runs once and a new one stored during the save
// is not lost. With no command waiting, the fill was an ordinary one and nothing is saved.
void frmEdit::saveAfterFill(bool covered)
{
    const std::optional<SaveCommand> command = std::exchange(saveAfterFill_, std::nullopt);
    if (!command)
        return;
    // Cells still uncovered would make the save ask its question again, so the board is checked as
    // well as the fill's answer.
    if (!covered || doc_.Uncovered() > 0) {
        tell(tr("The puzzle was not saved."));
        return;
    }
    if (*command == SaveCommand::Save)
        FileSave();
    else
        FileSaveAs();
}

void frmEdit::FileOpen()
{
    if (!CheckSaveStatus())
        return;
    cdlgOpen.FileName.clear();
    const std::optional<QString> path = cdlgOpen.ShowOpen(this);
    if (path)
        OpenPuzzle(*path);
}

void frmEdit::FileRecent(int index)
{
    if (!CheckSaveStatus())
        return;
    OpenPuzzle(RecentFiles.FileName(index));
}

// Does not ask about unsaved changes; callers do that first through CheckSaveStatus. A failed load
// is still followed by a fresh history and a new analysis, since the board may have changed.
bool frmEdit::OpenPuzzle(const QString& path)
{
    SetDrawing(false);
    const bool loaded = doc_.Open(path, [this] { Grid->RemoveFloatingPento(); });
    // Afresh either way: a reader that failed may have emptied the grid already.
    historyAfresh();
    if (loaded)
        Grid->PaintAll();
    analyse();
    if (!loaded) {
        // Draws the window at once, before the modal error box opens over it.
        repaint();
        showFileError();
        return false;
    }
    RecentFiles.AddRecent(path);
    return true;
}

// Writes straight to the current file if there is one, otherwise asks for a name. A cancelled
// dialog is recorded as not saved, which makes CheckSaveStatus hold back whatever was to follow.
void frmEdit::FileSave()
{
    if (!drawingMaySave(SaveCommand::Save))
        return;
    if (!doc_.FileName().isEmpty()) {
        saveTo(doc_.FileName());
        return;
    }
    const std::optional<QString> path = cdlgOpen.ShowSave(this);
    if (path)
        saveTo(*path);
    else
        doc_.SaveNotDone();
}

void frmEdit::FileSaveAs()
{
    if (!drawingMaySave(SaveCommand::SaveAs))
        return;
    cdlgOpen.FileName = doc_.FileName();
    if (const std::optional<QString> path = cdlgOpen.ShowSave(this))
        saveTo(*path);
}

// close() runs closeEvent with its save question and returns false when the user stays in the
// editor; then no play window opens.
void frmEdit::FilePlay()
{
    if (!close())
        return;
    // The play window starts afresh; the editor's puzzle is not handed over.
    windows_.Show(WindowRegistry::Kind::Play);
}

void frmEdit::FileClose()
{
    close();
}

// A save that waits for Fill counts as not saved, so the window stays open and has to be closed
// again afterwards. Unload comes last, after the window's own state is settled.
void frmEdit::closeEvent(QCloseEvent* e)
{
    if (!CheckSaveStatus()) {
        e->ignore();
        return;
    }
    fPrepared = false;
    e->accept();
    windows_.Unload(this);
}

// The limit counts pieces on the grid: with 14 a new one may be taken, with 15 the message
// appears. Discarding the carried piece is committed before the new one is picked up, so it is an
// undo step of its own.
void frmEdit::PentoClicked(int pentoType)
{
    if (doc_.Grid().PentoCollection().size() >= PieceLimit) {
        platform::MessageRequest box;
        box.text = tr(PieceLimitText);
        box.icon = platform::MsgIcon::Warning;
        services_.messages->Show(this, box);
        return;
    }
    auto piece = std::make_shared<PENTO>();
    piece->SetPentoType(static_cast<int16_t>(pentoType));
    // The piece carried before is discarded; removing it first also wipes it off the surface.
    if (Grid->PentoFloating()) {
        Grid->RemoveFloatingPento();
        commitEdit(QStringLiteral("trash piece"));
    }
    Grid->SetFloatingPento(piece);
}

// Compares the depth before and after the box. From 8 to 32 bits the cover just comes down; from
// 32 to 8 the background texture goes; 32 before and after returns with nothing to do.
void frmEdit::About()
{
    // The About box takes the display's depth anew, so the cover that went up comes down again
    // whatever depth it found.
    const bool covered = shared::ColorDepth < 16;
    if (covered) {
        fraCover->raise();
        fraCover->show();
    }
    if (showAbout_)
        showAbout_(this);
    if (shared::ColorDepth < 16) {
        // As after loading on a palette display: the background texture goes (there is no palette to take).
        Grid->SetBackTexture(QImage());
    } else if (!covered) {
        return;
    }
    fraCover->hide();
}

// Accepts 0 to 4, the last being the separator; other indexes, and entries not built yet, are
// ignored.
void frmEdit::SetRecentCaption(int index, const QString& caption)
{
    if (index >= 0 && index < static_cast<int>(mnuFileRecent.size()) && mnuFileRecent[index])
        mnuFileRecent[index]->setText(caption);
}

void frmEdit::SetRecentVisible(int index, bool visible)
{
    if (index >= 0 && index < static_cast<int>(mnuFileRecent.size()) && mnuFileRecent[index])
        mnuFileRecent[index]->setVisible(visible);
}
