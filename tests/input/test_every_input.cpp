// Every input in every carry state, in the play window and in the editor, with real events on the
// real boards. Each row brings a window into a state through the player's own inputs, then gives it
// one more input; after every step the same checks run: which board shows the piece and where, the
// pointer, the drop preview, both grids, what each board has drawn, and the wrong-drop sound.
//
// The checks are the game's rules, not its code: the pointer moves only where the player moves it
// and where a pick-up centres it; the board under the pointer (or the one the keys carry on) shows
// the piece, the pointer inside it; the preview shows the cells the next drop would take (a press
// at the pointer, or Enter while the keys carry) and only those; a drop lands there or is refused
// with the sound on the figure; keys and turns leave the grids alone; what a board shows is what
// it would draw afresh. Runs offscreen, and in a real X window when DISPLAY is set and
// TR_REAL_WINDOW=1 (the pointer, the buttons and the keys then go through the X server).
// With TR_DUMP_DIR set, a board that shows other pixels than it draws afresh leaves both pictures there.
#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "editor/frmEdit.h"
#include "platform/rounding.h"
#include "play/frmMain.h"
#include "tests/editor/editor_rig.h"
#include "tests/play/play_rig.h"
#include "tests/support/children.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QThread>
#include <QUndoStack>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

enum class Win { Play, Editor };
enum class State { Idle, FromPanel, FromFigure, HeldInDrag, OverMargin, OutsideWindow, ByKeys };
enum class Input {
    Click,
    Drag,
    RightTurn,
    MiddleMirror,
    WheelTurn,
    TypedMirror,
    Tab,
    Enter,
    Arrows,
    PageUp,
    PageDown,
    F6,
    Escape,
    Undo,
    Redo,
    Hint
};

const char* nameOf(State s)
{
    switch (s) {
    case State::Idle:
        return "nothing floating";
    case State::FromPanel:
        return "from the panel";
    case State::FromFigure:
        return "from the figure";
    case State::HeldInDrag:
        return "held in a drag";
    case State::OverMargin:
        return "over a margin";
    case State::OutsideWindow:
        return "outside the window";
    case State::ByKeys:
        return "carried by the keys";
    }
    return "?";
}

const char* nameOf(Input i)
{
    switch (i) {
    case Input::Click:
        return "click";
    case Input::Drag:
        return "drag";
    case Input::RightTurn:
        return "right turn";
    case Input::MiddleMirror:
        return "middle mirror";
    case Input::WheelTurn:
        return "wheel turn";
    case Input::TypedMirror:
        return "typed mirror";
    case Input::Tab:
        return "Tab";
    case Input::Enter:
        return "Enter";
    case Input::Arrows:
        return "arrows";
    case Input::PageUp:
        return "Page Up";
    case Input::PageDown:
        return "Page Down";
    case Input::F6:
        return "F6";
    case Input::Escape:
        return "Escape";
    case Input::Undo:
        return "undo";
    case Input::Redo:
        return "redo";
    case Input::Hint:
        return "hint";
    }
    return "?";
}

/// The cells each piece type covers on a grid: the grid as the player sees it.
using Cells = std::set<std::pair<int, int>>;
using Layout = std::map<int, Cells>;

Layout layoutOf(const PENTOGRID& grid)
{
    Layout l;
    for (int c = 0; c < grid.Width(); ++c)
        for (int r = 0; r < grid.Height(); ++r)
            if (grid.PentoID(c, r) > 0)
                l[grid.PentoAt(c, r)->PentoType()].insert({c, r});
    return l;
}

QString describe(const Layout& l)
{
    QStringList parts;
    for (const auto& [type, cells] : l) {
        QStringList cs;
        for (const auto& [c, r] : cells)
            cs << QStringLiteral("%1,%2").arg(c).arg(r);
        parts << QStringLiteral("%1:[%2]").arg(type).arg(cs.join(' '));
    }
    return parts.join(' ');
}

Cells cellsOf(const QList<QPoint>& points)
{
    Cells s;
    for (const QPoint& p : points)
        s.insert({p.x(), p.y()});
    return s;
}

QString describe(const Cells& cells)
{
    QStringList cs;
    for (const auto& [c, r] : cells)
        cs << QStringLiteral("%1,%2").arg(c).arg(r);
    return QStringLiteral("[%1]").arg(cs.join(' '));
}

QString describe(QPoint p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

/// Runs events until the condition holds, in short steps; false if it never does.
bool until(const std::function<bool()>& condition, int timeoutMs = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        QThread::msleep(1);
    }
    return true;
}

/// Waits until the window system has delivered everything asked of it so far.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

bool realWindow()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

/// What the window system has delivered to the program: in a real window the events come back
/// from the server, so the steps wait until they are in.
class Delivered final : public QObject {
public:
    Delivered() { qApp->installEventFilter(this); }
    ~Delivered() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched->isWindowType() && e->spontaneous()) {
            ++counts[e->type()];
            if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)
                lastMove = static_cast<QSinglePointEvent*>(e)->globalPosition().toPoint();
        }
        return false;
    }
    std::map<QEvent::Type, int> counts;
    QPoint lastMove;
};
Delivered* delivered = nullptr;

/// In a real window the buttons and keys go through the X server too (XTEST), as a player's
/// would, so that the server's idea of the held buttons matches the pointer it moves; each waits
/// until the program has the event that ends it.
class FakeInput {
public:
    FakeInput()
    {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        c_ = x11 ? x11->connection() : nullptr;
        if (!c_)
            return;
        const xcb_setup_t* setup = xcb_get_setup(c_);
        min_ = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, min_, static_cast<uint8_t>(count)), nullptr);
        if (!map)
            return;
        per_ = map->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        syms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map));
        std::free(map);
    }
    void Button(int button, bool down, QEvent::Type last)
    {
        fake(down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, uint8_t(button), last);
    }
    void Key(int key, Qt::KeyboardModifiers mods)
    {
        std::vector<uint8_t> held;
        if (mods & Qt::ControlModifier)
            held.push_back(code(0xffe3)); // Control_L
        if (mods & Qt::ShiftModifier)
            held.push_back(code(0xffe1)); // Shift_L
        for (uint8_t m : held)
            fake(XCB_KEY_PRESS, m, QEvent::None);
        const uint8_t k = code(keysymOf(key));
        fake(XCB_KEY_PRESS, k, QEvent::None);
        fake(XCB_KEY_RELEASE, k, QEvent::KeyRelease);
        for (auto m = held.rbegin(); m != held.rend(); ++m)
            fake(XCB_KEY_RELEASE, *m, QEvent::None);
    }

private:
    static uint32_t keysymOf(int key)
    {
        switch (key) {
        case Qt::Key_Tab:
            return 0xff09;
        case Qt::Key_Return:
            return 0xff0d;
        case Qt::Key_Left:
            return 0xff51;
        case Qt::Key_Up:
            return 0xff52;
        case Qt::Key_Right:
            return 0xff53;
        case Qt::Key_Down:
            return 0xff54;
        case Qt::Key_PageUp:
            return 0xff55;
        case Qt::Key_PageDown:
            return 0xff56;
        case Qt::Key_Escape:
            return 0xff1b;
        case Qt::Key_F3:
            return 0xffc0;
        case Qt::Key_F6:
            return 0xffc3;
        default:
            return static_cast<uint32_t>(QChar(key).toLower().unicode()); // Latin letters
        }
    }
    uint8_t code(uint32_t keysym) const
    {
        for (size_t i = 0; i < syms_.size(); ++i)
            if (syms_[i] == keysym)
                return static_cast<uint8_t>(min_ + i / static_cast<size_t>(per_));
        return 0;
    }
    void fake(uint8_t type, uint8_t detail, QEvent::Type last)
    {
        const int before = delivered->counts[last];
        xcb_test_fake_input(c_, type, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, XCB_NONE);
        xcb_flush(c_);
        if (last != QEvent::None)
            QVERIFY(until([&] { return delivered->counts[last] > before; }));
        settle();
    }

    xcb_connection_t* c_ = nullptr;
    uint8_t min_ = 8;
    int per_ = 1;
    std::vector<xcb_keysym_t> syms_;
};
FakeInput* fakeInput = nullptr;

int xButton(Qt::MouseButton b)
{
    return b == Qt::LeftButton ? 1 : b == Qt::MiddleButton ? 2 : 3;
}

/// Waits until the program has seen the pointer arrive where it was put.
void pointerArrives(QPoint at, bool overWindow)
{
    if (!realWindow())
        return;
    QVERIFY(until([&] { return QCursor::pos() == at; }));
    if (overWindow)
        QVERIFY(until([&] { return delivered->lastMove == at; }));
    settle();
}

QPoint toScreen(const PENTOWINDOW* b, QPoint surface)
{
    return b->pctFore()->mapToGlobal(b->pctFore()->DrawingArea().topLeft() + surface);
}

QPoint toSurface(const PENTOWINDOW* b, QPoint screen)
{
    return b->pctFore()->mapFromGlobal(screen) - b->pctFore()->DrawingArea().topLeft();
}

bool overSurface(const PENTOWINDOW* b, QPoint screen)
{
    return QRect(QPoint(0, 0), b->pctFore()->DrawingArea().size()).contains(toSurface(b, screen));
}

bool overBoard(const PENTOWINDOW* b, QPoint screen)
{
    return b->rect().contains(b->mapFromGlobal(screen));
}

/// The designed nearest cell of a piece's top-left corner: nearest(v + T / 2) div T, halves to even.
QPoint nearestCell(QPoint corner, int t)
{
    return {platform::RoundHalfEven(corner.x() + t / 2.0) / t, platform::RoundHalfEven(corner.y() + t / 2.0) / t};
}

Cells cellsAt(const PENTO& piece, QPoint cell)
{
    Cells s;
    for (int i = 0; i < 5; ++i)
        s.insert({cell.x() + piece.GridX(i), cell.y() + piece.GridY(i)});
    return s;
}

/// One window of the game as the table drives it: one or two boards, the history, the keys.
class Scene {
public:
    virtual ~Scene() = default;
    virtual bool Open() = 0;
    virtual QWidget* Window() const = 0;
    PENTOWINDOW* figure = nullptr;
    PENTOWINDOW* panel = nullptr; ///< none in the editor
    PENTOGRID* figureGrid = nullptr;
    PENTOGRID* panelGrid = nullptr;
    /// Takes a new L (type 2) into the carry: from the panel, or from the editor's piece button.
    virtual void TakeL(class Driver& d) = 0;
    virtual int WrongSounds() { return 0; }
    /// The layouts after the undo before the last committed move, the committed one, and the redo.
    Layout undoneFigure, undonePanel, committedFigure, committedPanel, redoneFigure, redonePanel;
    std::vector<PENTOWINDOW*> Boards() const
    {
        std::vector<PENTOWINDOW*> b{figure};
        if (panel)
            b.push_back(panel);
        return b;
    }
    QString NameOf(const PENTOWINDOW* b) const
    {
        return b == figure ? QStringLiteral("figure") : QStringLiteral("panel");
    }
    PENTOGRID* GridOf(const PENTOWINDOW* b) const { return b == figure ? figureGrid : panelGrid; }
};

/// The player's hand and the rules' expectations, step by step.
class Driver {
public:
    explicit Driver(Scene& s) : scene(s)
    {
        for (PENTOWINDOW* b : scene.Boards()) {
            QObject::connect(
                b, &PENTOWINDOW::Float, b, [this, b](std::shared_ptr<PENTO>& p) { floated(b, p); },
                Qt::DirectConnection);
            QObject::connect(b, &PENTOWINDOW::Uncapture, b, [this, b] { ++uncaptures[b]; });
        }
    }

    Scene& scene;
    QStringList problems;
    QString step;
    /// Where the pointer must be: where the hand put it, or where a pick-up centred it.
    QPoint pointer;
    /// The keys carry the piece (from Enter or F6 until the pointer moves), on this board.
    PENTOWINDOW* keyBoard = nullptr;
    /// The piece floats with nothing that put it there (a new piece from the editor's button)
    /// until the pointer shows it somewhere.
    bool looseNewPiece = false;
    /// The left button is down; it picked a piece up (a drag may follow); it went beyond the
    /// drag distance from both the press and the pick-up's centring.
    bool leftHeld = false;
    bool dragArmed = false;
    bool dragMoved = false;

    void Problem(const QString& what) { problems << QStringLiteral("%1: %2").arg(step, what); }

    // ----- the hand -----

    void MoveTo(QPoint screen)
    {
        const bool moves = QCursor::pos() != screen;
        QCursor::setPos(screen);
        settle();
        pointerArrives(screen, moves && scene.Window()->frameGeometry().contains(screen));
        pointer = screen;
        keyBoard = nullptr; // the pointer takes over from the keys
        const int d = QGuiApplication::styleHints()->startDragDistance();
        if (dragArmed && (screen - pressedAt).manhattanLength() >= d && (screen - warpedTo).manhattanLength() >= d)
            dragMoved = true;
        settleWatch();
    }
    void Glide(QPoint to)
    {
        const QPoint from = pointer;
        for (int i = 1; i <= 4; ++i)
            MoveTo(from + (to - from) * i / 4);
    }
    QWindow* WindowHandle() const { return scene.Window()->windowHandle(); }
    bool PointerInWindow() const { return scene.Window()->frameGeometry().contains(pointer); }
    void Press(Qt::MouseButton button)
    {
        if (!PointerInWindow())
            return; // it went to whatever lies there
        const bool wasFloating = floating();
        prepareDrop(button);
        if (realWindow()) {
            // Two separate clicks, as a player makes them: not so quick that the platform takes
            // the second for a double click, which is another input.
            const QPoint off = pointer - lastPressAt;
            if (lastPress.isValid() && lastButton == button && std::abs(off.x()) <= 6 && std::abs(off.y()) <= 6)
                QVERIFY(until(
                    [&] { return lastPress.elapsed() > QGuiApplication::styleHints()->mouseDoubleClickInterval(); },
                    5000));
            fakeInput->Button(xButton(button), true, QEvent::MouseButtonPress);
            lastPress.start();
            lastButton = button;
            lastPressAt = pointer;
        } else
            QTest::mousePress(WindowHandle(), button, {}, WindowHandle()->mapFromGlobal(pointer));
        if (button == Qt::LeftButton) {
            leftHeld = true;
            pressedAt = warpedTo = pointer;
            dragMoved = false;
        }
        settle();
        // The pick-up's centring arrives while the button is down, as on a real display.
        if (pickedUp) {
            pointerArrives(*pickedUp, *pickedUp != pointer);
            pointer = warpedTo = *pickedUp;
        }
        pickedUp.reset();
        if (button == Qt::LeftButton)
            dragArmed = !wasFloating && floating();
    }
    void Release(Qt::MouseButton button)
    {
        if (!PointerInWindow() || (button == Qt::LeftButton && !leftHeld)) {
            // Pressed elsewhere, or let go elsewhere: the program sees nothing of it.
            if (button == Qt::LeftButton)
                leftHeld = dragArmed = dragMoved = false;
            return;
        }
        if (button == Qt::LeftButton && dragArmed && dragMoved)
            prepareDrop(button); // let go after a drag: down as a press there would put it
        if (realWindow())
            fakeInput->Button(xButton(button), false, QEvent::MouseButtonRelease);
        else
            QTest::mouseRelease(WindowHandle(), button, {}, WindowHandle()->mapFromGlobal(pointer));
        if (button == Qt::LeftButton)
            leftHeld = dragArmed = dragMoved = false;
        settle();
    }
    void Click(Qt::MouseButton button)
    {
        Press(button);
        Release(button);
    }
    void Wheel()
    {
        if (!PointerInWindow())
            return;
        if (realWindow()) {
            // A notch down; the program hears of it once the button is up again.
            fakeInput->Button(5, true, QEvent::None);
            fakeInput->Button(5, false, QEvent::Wheel);
            return;
        }
        const QPointF at = WindowHandle()->mapFromGlobal(QPointF(pointer));
        QWheelEvent wheel(at, QPointF(pointer), {}, {0, -120}, QGuiApplication::mouseButtons(), Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(WindowHandle(), &wheel);
        settle();
    }
    /// A key as the player types it: to whatever has the keyboard focus.
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            focus = scene.Window();
        PENTOWINDOW* keys = focusBoard();
        const bool moves = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down
            || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        if (key == Qt::Key_Return && floating() && keys && keys->FloatShown())
            prepareKeyDrop(keys);
        if (realWindow())
            fakeInput->Key(key, mods);
        else
            QTest::keyClick(focus, static_cast<Qt::Key>(key), mods);
        settle();
        // Enter on a marked piece lifts it with no pointer move: the keys carry it from there.
        pickedUp.reset();
        if (moves && floating() && keys && keys->FloatShown())
            keyBoard = keys; // the keys take over from the pointer
    }
    /// The board whose key field has the keyboard.
    PENTOWINDOW* focusBoard() const
    {
        for (PENTOWINDOW* b : scene.Boards())
            if (QApplication::focusWidget() == b->txtKey())
                return b;
        return nullptr;
    }

    // ----- what the boards say -----

    bool floating() const
    {
        for (PENTOWINDOW* b : scene.Boards())
            if (b->PentoFloating())
                return true;
        return false;
    }
    std::shared_ptr<PENTO> piece() const
    {
        for (PENTOWINDOW* b : scene.Boards())
            if (b->PentoFloating())
                return b->FloatingPento();
        return nullptr;
    }
    PENTOWINDOW* boardUnderPointer() const
    {
        if (!scene.Window()->isActiveWindow())
            return nullptr;
        for (PENTOWINDOW* b : scene.Boards())
            if (overBoard(b, pointer))
                return b;
        return nullptr;
    }

    // ----- expectations -----

    /// What the next step is expected to do to the grids.
    Layout expectFigure, expectPanel;
    bool expectWrongSound = false;
    int soundsBefore = 0;
    /// A turn re-centres the pointer on the piece, by design measured from the surface's frame
    /// while the piece was placed over a margin: up to the frame's width off.
    int pointerSlack = 0;

    void Begin(const QString& name)
    {
        step = name;
        expectFigure = layoutOf(*scene.figureGrid);
        expectPanel = scene.panelGrid ? layoutOf(*scene.panelGrid) : Layout{};
        expectWrongSound = false;
        pointerSlack = 0;
        soundsBefore = scene.WrongSounds();
    }
    void ExpectLayouts(const Layout& figure, const Layout& panel)
    {
        expectFigure = figure;
        expectPanel = panel;
    }

    /// The checks every step ends with.
    void Check()
    {
        settleWatch();
        checkPointer();
        checkShown();
        checkPreview();
        checkGrids();
        checkDrawn();
    }

    // ----- bookkeeping of pick-ups and drops -----

    std::optional<QPoint> pickedUp;
    QPoint pressedAt;
    QPoint warpedTo;
    QElapsedTimer lastPress;
    Qt::MouseButton lastButton = Qt::NoButton;
    QPoint lastPressAt;

    struct Landing {
        PENTOWINDOW* board;
        int type;
        Cells cells;
        bool accepted;
    };

    void floated(PENTOWINDOW* b, std::shared_ptr<PENTO>& p)
    {
        if (!p)
            return;
        // The board lifts the piece off and centres the pointer on it (its box, in its cells).
        const int t = b->TileWidth();
        const QPoint origin = toScreen(b, {0, 0});
        pickedUp = QPoint(platform::RoundHalfEven(origin.x() + t * p->X() + t * p->Width() / 2.0),
                          platform::RoundHalfEven(origin.y() + t * p->Y() + t * p->Height() / 2.0));
        Layout& l = b == scene.figure ? expectFigure : expectPanel;
        l.erase(p->PentoType());
        looseNewPiece = false;
    }

    /// A left press at the pointer while a piece floats: it goes down where the nearest-cell rule
    /// puts it under the pointer, on the board the pointer is over, or is refused.
    void prepareDrop(Qt::MouseButton button)
    {
        if (button != Qt::LeftButton || !floating())
            return;
        PENTOWINDOW* b = boardUnderPointer();
        if (!b || !overSurface(b, pointer))
            return;
        const std::shared_ptr<PENTO> p = piece();
        const int t = b->TileWidth();
        const QPoint grab(platform::RoundHalfEven(t * p->Width() / 2.0),
                          platform::RoundHalfEven(t * p->Height() / 2.0));
        land(b, nearestCell(toSurface(b, pointer) - grab, t));
    }
    /// Enter on the board that shows the piece: down where the piece lies.
    void prepareKeyDrop(PENTOWINDOW* b)
    {
        const std::shared_ptr<PENTO> p = piece();
        land(b, nearestCell(QPoint(p->X(), p->Y()), b->TileWidth()));
    }
    void land(PENTOWINDOW* b, QPoint cell)
    {
        const std::shared_ptr<PENTO> p = piece();
        const bool accepted = scene.GridOf(b)->CanAddPento(*p, cell.x(), cell.y());
        if (accepted) {
            (b == scene.figure ? expectFigure : expectPanel)[p->PentoType()] = cellsAt(*p, cell);
            keyBoard = nullptr;
        } else {
            expectWrongSound = b == scene.figure && scene.panel;
        }
    }

private:
    /// Outside the boards only the watch tells where the pointer went: wait until every board
    /// that shows the piece has looked once more (it says Uncapture each time it finds it outside).
    void settleWatch()
    {
        if (!floating() || boardUnderPointer() || keyBoard)
            return;
        for (PENTOWINDOW* b : scene.Boards())
            if (b->FloatShown()) {
                const int seen = uncaptures[b];
                QVERIFY(until([&] { return uncaptures[b] > seen || !b->FloatShown(); }));
            }
        settle();
    }
    std::map<const PENTOWINDOW*, int> uncaptures;

    void checkPointer()
    {
        const QPoint off = QCursor::pos() - pointer;
        if (std::abs(off.x()) <= pointerSlack && std::abs(off.y()) <= pointerSlack) {
            pointer = QCursor::pos();
            return;
        }
        if (QCursor::pos() != pointer)
            Problem(QStringLiteral("the pointer is at %1, not at %2 where the hand left it")
                        .arg(describe(QCursor::pos()), describe(pointer)));
    }

    void checkShown()
    {
        const std::shared_ptr<PENTO> p = piece();
        if (scene.panel && scene.panel->PentoFloating() != scene.figure->PentoFloating())
            Problem(QStringLiteral("the boards disagree whether a piece floats"));
        if (!p)
            return;
        if (keyBoard) {
            // The keys carry it on whole cells of their board, which alone shows it.
            if (!keyBoard->FloatShown())
                Problem(QStringLiteral("the %1 carries the piece by keys but does not show it")
                            .arg(scene.NameOf(keyBoard)));
            const int t = keyBoard->TileWidth();
            if (p->X() % t != 0 || p->Y() % t != 0)
                Problem(QStringLiteral("the keys left the piece off the cells, at %1")
                            .arg(describe(QPoint(p->X(), p->Y()))));
            for (PENTOWINDOW* b : scene.Boards())
                if (b != keyBoard && b->FloatShown())
                    Problem(QStringLiteral("the %1 shows the piece the keys carry on the %2")
                                .arg(scene.NameOf(b), scene.NameOf(keyBoard)));
            return;
        }
        PENTOWINDOW* under = boardUnderPointer();
        if (!under || looseNewPiece)
            return;
        if (!under->FloatShown())
            Problem(
                QStringLiteral("the pointer is over the %1, which does not show the piece").arg(scene.NameOf(under)));
        for (PENTOWINDOW* b : scene.Boards())
            if (b != under && b->FloatShown())
                Problem(QStringLiteral("the %1 shows the piece while the pointer is over the %2")
                            .arg(scene.NameOf(b), scene.NameOf(under)));
        // Held by the pointer: the piece's box, on the board under it, has the pointer inside.
        const QPoint at = toSurface(under, pointer);
        const int t = under->TileWidth();
        const QRect box(p->X(), p->Y(), p->Width() * t + 1, p->Height() * t + 1);
        if (!box.contains(at))
            Problem(QStringLiteral("the piece lies at %1 (%2 x %3 cells) on the %4, away from the pointer at %5")
                        .arg(describe(QPoint(p->X(), p->Y())))
                        .arg(p->Width())
                        .arg(p->Height())
                        .arg(scene.NameOf(under), describe(at)));
        // And where the grab holds it: a turn that re-centres the grab moves the piece at once. Over
        // a margin the piece is placed from the surface's frame, by design up to its width off.
        const QPoint held(p->X() + under->GrabX(), p->Y() + under->GrabY());
        const QPoint off = held - at;
        const int slack = std::max(pointerSlack, 2) + 1;
        if (std::abs(off.x()) > slack || std::abs(off.y()) > slack)
            Problem(QStringLiteral("the piece lies at %1 on the %2, held at %3, not under the pointer at %4")
                        .arg(describe(QPoint(p->X(), p->Y())), scene.NameOf(under), describe(held), describe(at)));
    }

    void checkPreview()
    {
        // Where the next drop would go: Enter's while the keys carry, else a press at the pointer.
        std::optional<Landing> next;
        const std::shared_ptr<PENTO> p = piece();
        if (p && keyBoard) {
            const QPoint cell = nearestCell(QPoint(p->X(), p->Y()), keyBoard->TileWidth());
            next = Landing{keyBoard, p->PentoType(), cellsAt(*p, cell),
                           scene.GridOf(keyBoard)->CanAddPento(*p, cell.x(), cell.y())};
        } else if (p && !looseNewPiece) {
            PENTOWINDOW* b = boardUnderPointer();
            if (b && overSurface(b, pointer)) {
                const QPoint cell = nearestCell(toSurface(b, pointer) - QPoint(b->GrabX(), b->GrabY()), b->TileWidth());
                next = Landing{b, p->PentoType(), cellsAt(*p, cell),
                               scene.GridOf(b)->CanAddPento(*p, cell.x(), cell.y())};
            }
        }
        for (PENTOWINDOW* b : scene.Boards()) {
            const Cells shown = cellsOf(b->PreviewCells());
            if (next && next->board == b) {
                if (shown != next->cells)
                    Problem(QStringLiteral("the %1's preview shows %2, but the next drop would take %3")
                                .arg(scene.NameOf(b), describe(shown), describe(next->cells)));
                else if (b->PreviewAccepted() != next->accepted)
                    Problem(QStringLiteral("the %1's preview says %2, the grid says %3")
                                .arg(scene.NameOf(b), b->PreviewAccepted() ? "fits" : "does not fit",
                                     next->accepted ? "fits" : "does not fit"));
            } else if (!shown.empty() && !looseNewPiece) {
                Problem(QStringLiteral("the %1 shows a preview at %2 where no drop would go")
                            .arg(scene.NameOf(b), describe(shown)));
            }
        }
    }

    void checkGrids()
    {
        const Layout figure = layoutOf(*scene.figureGrid);
        if (figure != expectFigure)
            Problem(QStringLiteral("the figure holds %1, not %2").arg(describe(figure), describe(expectFigure)));
        if (scene.panelGrid) {
            const Layout panel = layoutOf(*scene.panelGrid);
            if (panel != expectPanel)
                Problem(QStringLiteral("the panel holds %1, not %2").arg(describe(panel), describe(expectPanel)));
        }
        const int sounds = scene.WrongSounds() - soundsBefore;
        if (expectWrongSound && sounds == 0)
            Problem(QStringLiteral("a refused drop on the figure made no sound"));
        if (!expectWrongSound && sounds > 0)
            Problem(QStringLiteral("the wrong-drop sound played"));
    }

    void checkDrawn()
    {
        for (PENTOWINDOW* b : scene.Boards()) {
            const QImage shown = b->pctFore()->Image().copy();
            if (realWindow() && !screenMatches(b))
                Problem(QStringLiteral("the screen does not show the %1's picture").arg(scene.NameOf(b)));
            b->PaintAll();
            const QImage afresh = b->pctFore()->Image();
            if (shown != afresh && qEnvironmentVariableIsSet("TR_DUMP_DIR")) {
                static int n = 0;
                const QString dir = qEnvironmentVariable("TR_DUMP_DIR");
                shown.save(QStringLiteral("%1/%2-shown.png").arg(dir).arg(++n));
                afresh.save(QStringLiteral("%1/%2-afresh.png").arg(dir).arg(n));
            }
            if (shown != afresh)
                Problem(QStringLiteral("the %1 shows %2 pixels other than it draws afresh")
                            .arg(scene.NameOf(b))
                            .arg(differing(shown, afresh)));
        }
    }

    static int differing(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return a.width() * a.height();
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

    static bool screenMatches(PENTOWINDOW* b)
    {
        BoardSurface* s = b->pctFore();
        const QRect area = s->DrawingArea();
        const QRect visible = s->visibleRegion().boundingRect() & area;
        if (visible.isEmpty())
            return true;
        const QPoint at = s->mapTo(s->window(), visible.topLeft());
        QImage screen;
        for (int tries = 0; tries < 20; ++tries) {
            screen = s->window()
                         ->windowHandle()
                         ->screen()
                         ->grabWindow(s->window()->winId(), at.x(), at.y(), visible.width(), visible.height())
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
            const QImage mine = s->Image().copy(visible.translated(-area.topLeft()));
            if (screen == mine)
                return true;
            settle();
        }
        return false;
    }
};

// ----- the play window -----

/// A figure of four pieces whose boxes are not all square: L 4 x 2, X, I 5 x 1, P 2 x 3.
const std::vector<puzzle_format::PieceRecord> FourPieces
    = {{2, 1, 1, 0, 0}, {8, 6, 4, 0, 0}, {1, 1, 7, 0, 0}, {5, 8, 8, 0, 0}};

QPoint targetOf(const PENTOWINDOW* b, int type, const PENTO& piece)
{
    for (const auto& r : FourPieces)
        if (r.PentoType == type) {
            const int t = b->TileWidth();
            return toScreen(b,
                            QPoint(r.X * t + platform::RoundHalfEven(t * piece.Width() / 2.0),
                                   r.Y * t + platform::RoundHalfEven(t * piece.Height() / 2.0)));
        }
    return {};
}

QPoint centreOfCell(const PENTOWINDOW* b, QPoint cell)
{
    const int t = b->TileWidth();
    return toScreen(b, cell * t + QPoint(t / 2, t / 2));
}

QPoint firstSquare(const PENTO& p)
{
    return {p.X() + p.GridX(0), p.Y() + p.GridY(0)};
}

/// A point on the board outside its surface: its margin.
QPoint marginOf(const PENTOWINDOW* b)
{
    const QRect s = b->pctFore()->geometry();
    const QPoint local = s.left() > 6 ? QPoint(s.left() / 2, s.center().y()) : QPoint(s.center().x(), s.top() / 2);
    return b->mapToGlobal(local);
}

class PlayScene final : public Scene {
public:
    play_test::PlayRig rig;
    frmMain* w = nullptr;

    bool Open() override
    {
        w = rig.ShowAndCancel();
        if (!w)
            return false;
        w->setWindowState(Qt::WindowNoState);
        w->setGeometry(40, 40, 700, 500);
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return false;
        settle();
        shared::RandomRotation = false;
        shared::RandomFlip = false;
        const QString path = rig.PuzzlePath(QStringLiteral("four"));
        play_test::WritePuzzle(path, play_test::MakePuzzle(FourPieces));
        if (!w->LoadPuzzleFile(path))
            return false;
        figure = w->FigureBoard();
        panel = w->PanelBoard();
        figureGrid = &w->FigureGrid();
        panelGrid = &w->PanelGrid();
        settle();
        return true;
    }
    QWidget* Window() const override { return w; }
    int WrongSounds() override
    {
        int n = 0;
        for (const QString& c : rig.sequencers.made.at(0)->log)
            n += c == QLatin1String("Play");
        return n;
    }
    void TakeL(Driver& d) override
    {
        const auto l = play_test::PieceOfType(*panelGrid, 2);
        d.MoveTo(centreOfCell(panel, firstSquare(*l)));
        d.Click(Qt::LeftButton);
    }
};

// ----- the editor -----

class EditorScene final : public Scene {
public:
    editor_test::ProgramHome home;
    std::unique_ptr<editor_test::Program> program;
    frmEdit* e = nullptr;

    bool Open() override
    {
        if (!home.Ok())
            return false;
        program = std::make_unique<editor_test::Program>();
        e = program->OpenEditor();
        if (!e)
            return false;
        e->setWindowState(Qt::WindowNoState);
        e->setGeometry(40, 40, 700, 500);
        e->activateWindow();
        if (!QTest::qWaitForWindowActive(e))
            return false;
        settle();
        figure = e->EditingBoard();
        figureGrid = &e->EditingGrid();
        return true;
    }
    QWidget* Window() const override { return e; }
    void TakeL(Driver& d) override
    {
        QPushButton* button = support::Child<QPushButton>(e, QStringLiteral("cmdPento2"));
        d.MoveTo(button->mapToGlobal(button->rect().center()));
        d.Click(Qt::LeftButton);
        // The editor gives the new piece to its board, which shows it once the pointer comes.
        d.looseNewPiece = true;
    }
};

} // namespace

class EveryInputTest : public QObject {
    Q_OBJECT

    void addRows(Win win)
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("input");
        const State states[] = {State::Idle,       State::FromPanel,     State::FromFigure, State::HeldInDrag,
                                State::OverMargin, State::OutsideWindow, State::ByKeys};
        for (State s : states)
            for (int i = 0; i <= static_cast<int>(Input::Hint); ++i) {
                const auto input = static_cast<Input>(i);
                if (win == Win::Editor && input == Input::Hint)
                    continue; // the editor gives no hints
                QTest::addRow("%s, %s", nameOf(s), nameOf(input)) << static_cast<int>(s) << i;
            }
    }

    /// The history and a piece on the figure: X put down by the keys (play) or the mouse (editor),
    /// the I by the mouse and taken back, so that there is something to undo and to redo.
    bool layFixture(Scene& scene, Driver& d)
    {
        PENTOWINDOW* figure = scene.figure;
        scene.undoneFigure = layoutOf(*scene.figureGrid);
        scene.undonePanel = scene.panelGrid ? layoutOf(*scene.panelGrid) : Layout{};
        if (scene.panel) {
            PENTOWINDOW* panel = scene.panel;
            d.MoveTo(centreOfCell(figure, {2, 10}));
            panel->TakeKeyboardFocus();
            for (int i = 0; i < 5; ++i) {
                if (play_test::MarkedType(panel, *scene.panelGrid) == 8)
                    break;
                d.Key(Qt::Key_Tab);
            }
            d.Key(Qt::Key_Return);
            d.Key(Qt::Key_F6);
            for (int i = 0; i < 30; ++i) {
                const auto p = figure->FloatingPento();
                if (!p || !figure->PentoFloating())
                    return false;
                const int t = figure->TileWidth();
                const QPoint cell(p->X() / t, p->Y() / t);
                if (cell == QPoint(6, 4))
                    break;
                d.Key(cell.x() < 6       ? Qt::Key_Right
                          : cell.x() > 6 ? Qt::Key_Left
                          : cell.y() < 4 ? Qt::Key_Down
                                         : Qt::Key_Up);
            }
            d.Key(Qt::Key_Return);
            if (figure->PentoFloating())
                return false;
            scene.committedFigure = layoutOf(*scene.figureGrid);
            scene.committedPanel = layoutOf(*scene.panelGrid);
            const auto i = play_test::PieceOfType(*scene.panelGrid, 1);
            d.MoveTo(centreOfCell(panel, firstSquare(*i)));
            d.Click(Qt::LeftButton);
            d.Glide(targetOf(figure, 1, *i));
            d.Click(Qt::LeftButton);
            if (scene.figureGrid->PentoCollection().size() != 2)
                return false;
        } else {
            auto* editor = dynamic_cast<EditorScene*>(&scene);
            for (const auto& [type, cell] : std::vector<std::pair<int, QPoint>>{{8, {6, 4}}, {1, {1, 7}}}) {
                QPushButton* button = support::Child<QPushButton>(editor->e, QStringLiteral("cmdPento%1").arg(type));
                d.MoveTo(button->mapToGlobal(button->rect().center()));
                d.Click(Qt::LeftButton);
                if (!figure->PentoFloating())
                    return false;
                const int t = figure->TileWidth();
                d.Glide(toScreen(figure, cell * t + QPoint(figure->GrabX(), figure->GrabY())));
                d.Click(Qt::LeftButton);
                if (figure->PentoFloating())
                    return false;
                if (type == 8)
                    scene.committedFigure = layoutOf(*scene.figureGrid);
            }
        }
        scene.redoneFigure = layoutOf(*scene.figureGrid);
        scene.redonePanel = scene.panelGrid ? layoutOf(*scene.panelGrid) : Layout{};
        d.Key(Qt::Key_Z, Qt::ControlModifier);
        return layoutOf(*scene.figureGrid) == scene.committedFigure;
    }

    /// Brings the window into the state, checking every step on the way.
    void enter(State state, Scene& scene, Driver& d)
    {
        PENTOWINDOW* figure = scene.figure;
        const QPoint overX = centreOfCell(figure, {7, 5});
        auto lToFigure = [&](bool glide) {
            const auto l = figure->FloatingPento();
            const QPoint target = targetOf(figure, 2, *l);
            if (glide)
                d.Glide(target);
            else
                d.MoveTo(target);
        };
        switch (state) {
        case State::Idle:
            d.Begin(QStringLiteral("pointer over the figure's X"));
            d.MoveTo(overX);
            d.Check();
            return;
        case State::FromPanel:
        case State::OverMargin:
        case State::OutsideWindow:
            d.Begin(QStringLiteral("L taken"));
            scene.TakeL(d);
            d.Check();
            // In one move, as a hand that carries it straight there: no move over the panel's
            // edge lets the panel see it go before the figure takes it.
            d.Begin(QStringLiteral("L carried over the figure"));
            lToFigure(false);
            d.looseNewPiece = false;
            d.Check();
            if (state == State::OverMargin) {
                d.Begin(QStringLiteral("L over the figure's margin"));
                d.MoveTo(marginOf(figure));
                d.Check();
            } else if (state == State::OutsideWindow) {
                d.Begin(QStringLiteral("L carried outside the window"));
                const QRect frame = scene.Window()->frameGeometry();
                d.Glide(QPoint(frame.right() + 30, frame.center().y()));
                d.Check();
            }
            return;
        case State::FromFigure:
            d.Begin(QStringLiteral("pointer over the figure's X"));
            d.MoveTo(overX);
            d.Check();
            d.Begin(QStringLiteral("X picked up off the figure"));
            d.Click(Qt::LeftButton);
            d.Check();
            return;
        case State::HeldInDrag: {
            if (scene.panel) {
                const auto l = play_test::PieceOfType(*scene.panelGrid, 2);
                d.Begin(QStringLiteral("pointer over the panel's L"));
                d.MoveTo(centreOfCell(scene.panel, firstSquare(*l)));
                d.Check();
                d.Begin(QStringLiteral("L pressed on the panel"));
                d.Press(Qt::LeftButton);
                d.Check();
                d.Begin(QStringLiteral("L dragged over the figure"));
                lToFigure(true);
            } else {
                d.Begin(QStringLiteral("pointer over the X"));
                d.MoveTo(overX);
                d.Check();
                d.Begin(QStringLiteral("X pressed"));
                d.Press(Qt::LeftButton);
                d.Check();
                d.Begin(QStringLiteral("X dragged over the figure"));
                d.Glide(centreOfCell(figure, {3, 3}));
            }
            d.Check();
            return;
        }
        case State::ByKeys:
            d.Begin(QStringLiteral("pointer resting over the figure"));
            d.MoveTo(centreOfCell(figure, {10, 2}));
            d.Check();
            if (scene.panel) {
                for (int i = 0; i < 6; ++i) {
                    if (play_test::MarkedType(scene.panel, *scene.panelGrid) == 2)
                        break;
                    d.Begin(QStringLiteral("Tab"));
                    d.Key(Qt::Key_Tab);
                    d.Check();
                }
                d.Begin(QStringLiteral("Enter on the marked L"));
                d.Key(Qt::Key_Return);
                d.keyBoard = scene.panel;
                d.Check();
                d.Begin(QStringLiteral("F6 to the figure"));
                d.Key(Qt::Key_F6);
                d.keyBoard = figure;
                d.Check();
            } else {
                d.Begin(QStringLiteral("Tab"));
                d.Key(Qt::Key_Tab);
                d.Check();
                d.Begin(QStringLiteral("Enter on the marked X"));
                d.Key(Qt::Key_Return);
                d.keyBoard = figure;
                d.Check();
            }
            return;
        }
    }

    /// The last step of a row.
    void give(Input input, State state, Scene& scene, Driver& d)
    {
        d.Begin(QStringLiteral("then %1").arg(nameOf(input)));
        PENTOWINDOW* figure = scene.figure;
        const bool floating = d.floating();
        switch (input) {
        case Input::Click:
            if (state == State::HeldInDrag)
                d.Release(Qt::LeftButton); // the drag's end
            else
                d.Click(Qt::LeftButton);
            if (d.PointerInWindow())
                d.keyBoard = nullptr; // the pointer takes over from the keys
            break;
        case Input::Drag: {
            if (state == State::HeldInDrag) {
                d.Glide(centreOfCell(figure, {5, 10}));
                d.Release(Qt::LeftButton);
                break;
            }
            d.Press(Qt::LeftButton);
            if (d.PointerInWindow())
                d.keyBoard = nullptr;
            d.Check();
            d.Begin(QStringLiteral("dragged on"));
            d.Glide(centreOfCell(figure, {5, 10}));
            d.Check();
            d.Begin(QStringLiteral("released"));
            d.Release(Qt::LeftButton);
            break;
        }
        case Input::RightTurn:
            d.pointerSlack = 2;
            d.Click(Qt::RightButton);
            if (d.PointerInWindow())
                d.keyBoard = nullptr; // the pointer takes over from the keys
            break;
        case Input::MiddleMirror:
            d.Click(Qt::MiddleButton);
            if (d.PointerInWindow())
                d.keyBoard = nullptr;
            break;
        case Input::WheelTurn:
            d.pointerSlack = 2;
            d.Wheel();
            if (d.PointerInWindow())
                d.keyBoard = nullptr;
            break;
        case Input::TypedMirror:
            d.Key(Qt::Key_M);
            break;
        case Input::Tab:
            d.Key(Qt::Key_Tab);
            break;
        case Input::Enter: {
            const bool marked = !floating && markedAnywhere(scene);
            d.Key(Qt::Key_Return);
            if (marked && d.floating()) {
                for (PENTOWINDOW* b : scene.Boards())
                    if (b->FloatShown() && b->PentoFloating())
                        d.keyBoard = b;
            }
            break;
        }
        case Input::Arrows:
            d.Key(Qt::Key_Right);
            d.Check();
            d.Begin(QStringLiteral("then Down"));
            d.Key(Qt::Key_Down);
            break;
        case Input::PageUp:
            d.Key(Qt::Key_PageUp);
            break;
        case Input::PageDown:
            d.Key(Qt::Key_PageDown);
            break;
        case Input::F6:
            d.Key(Qt::Key_F6);
            if (floating && scene.panel) {
                // Carried to the board that did not show it, for the keys.
                for (PENTOWINDOW* b : scene.Boards())
                    if (b->FloatShown())
                        d.keyBoard = b;
            }
            break;
        case Input::Escape:
            // A carried piece goes back: the grids as after the last committed move.
            d.Key(Qt::Key_Escape);
            if (floating) {
                d.ExpectLayouts(scene.committedFigure, scene.committedPanel);
                d.keyBoard = nullptr;
            }
            break;
        case Input::Undo:
            // A carried piece goes back first, then the committed move.
            d.Key(Qt::Key_Z, Qt::ControlModifier);
            d.ExpectLayouts(scene.undoneFigure, scene.undonePanel);
            d.keyBoard = nullptr;
            break;
        case Input::Redo:
            d.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            d.ExpectLayouts(scene.redoneFigure, scene.redonePanel);
            d.keyBoard = nullptr;
            break;
        case Input::Hint: {
            auto* play = dynamic_cast<PlayScene*>(&scene);
            const size_t before = scene.figureGrid->PentoCollection().size();
            const std::shared_ptr<PENTO> carried = d.piece();
            for (int press = 0; press < 3 && scene.figureGrid->PentoCollection().size() == before; ++press) {
                const auto marks = figure->HintMarks();
                d.Key(Qt::Key_F3);
                QTRY_VERIFY_WITH_TIMEOUT(scene.figureGrid->PentoCollection().size() != before
                                             || (!figure->HintMarks().empty() && figure->HintMarks() != marks),
                                         30000);
                settle();
            }
            if (scene.figureGrid->PentoCollection().size() == before + 1) {
                // The hint's move: the piece it names goes to its cells, from the panel or the carry.
                const solver::PlacedPiece& place = play->w->HintState().Answer().place;
                Cells cells;
                for (const solver::Cell& c : place.Squares)
                    cells.insert({c.x, c.y});
                Layout expectF = d.expectFigure;
                expectF[place.PentoType] = cells;
                Layout expectP = d.expectPanel;
                expectP.erase(place.PentoType);
                d.ExpectLayouts(expectF, expectP);
                if (carried && carried->PentoType() == place.PentoType)
                    d.keyBoard = nullptr;
            } else {
                d.Problem(QStringLiteral("three hints placed no piece"));
            }
            break;
        }
        }
        d.Check();
    }

    static bool markedAnywhere(const Scene& scene)
    {
        for (PENTOWINDOW* b : scene.Boards())
            if (b->KeyMark() > 0)
                return true;
        return false;
    }
    void run(Scene& scene)
    {
        QFETCH(int, state);
        QFETCH(int, input);
        QVERIFY(scene.Open());
        Driver d(scene);
        QVERIFY2(layFixture(scene, d), "the fixture could not be laid");
        d.problems.clear();
        enter(static_cast<State>(state), scene, d);
        give(static_cast<Input>(input), static_cast<State>(state), scene, d);
        // Let go of what the row still holds.
        if (d.leftHeld) {
            if (realWindow())
                fakeInput->Button(1, false, QEvent::MouseButtonRelease);
            else
                QTest::mouseRelease(scene.Window()->windowHandle(), Qt::LeftButton, {},
                                    scene.Window()->windowHandle()->mapFromGlobal(d.pointer));
            settle();
        }
        QVERIFY2(d.problems.isEmpty(), qPrintable(QLatin1Char('\n') + d.problems.join(QLatin1Char('\n'))));
    }

private slots:
    void play_data() { addRows(Win::Play); }
    void play()
    {
        PlayScene scene;
        run(scene);
    }
    void editor_data() { addRows(Win::Editor); }
    void editor()
    {
        EditorScene scene;
        run(scene);
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIntValue("TR_REAL_WINDOW") == 1) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::puts("no X display: skipped");
            return 77;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    Delivered events;
    delivered = &events;
    FakeInput input;
    fakeInput = &input;
    EveryInputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_every_input.moc"
