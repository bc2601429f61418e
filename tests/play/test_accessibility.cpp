// What assistive technology finds in the game's windows: a name on every control, and boards
// that say what they hold and tell when that changes.
#include "play_rig.h"

#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "editor/frmEdit.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"
#include "shell/frmSplash.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>

using namespace play_test;
using Kind = WindowRegistry::Kind;

namespace {

/// Roles a player acts on or looks at: each needs a name, focusable or not.
bool needsName(QAccessible::Role role)
{
    // Roles outside this list still need a name when they can take the focus; unnamed() tests that
    // separately.
    switch (role) {
    case QAccessible::Graphic:
    case QAccessible::Canvas:
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
    case QAccessible::List:
    case QAccessible::PageTabList:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// List entries and the like may have no QObject behind them; they are reported as "item" with an
// empty object name, leaving the role to identify them.
QString describe(QAccessibleInterface* node)
{
    const QObject* o = node->object();
    return QStringLiteral("%1 '%2' (role %3)")
        .arg(o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("item"),
             o ? o->objectName() : QString())
        .arg(int(node->role()));
}

/// Every control in reach of the keyboard or the pointer without a name, down the accessible tree.
void unnamed(QAccessibleInterface* node, QStringList& found, int depth = 0)
{
    // The depth limit ends the walk even if the tree should lead back into itself.
    if (!node || depth > 40)
        return;
    const QAccessible::State state = node->state();
    // A name of nothing but spaces counts as missing. An invisible node is not reported, yet its
    // children are still visited below.
    if (!state.invisible && (state.focusable || needsName(node->role())) && node->text(QAccessible::Name).trimmed().isEmpty())
        found << describe(node);
    for (int i = 0; i < node->childCount(); ++i)
        unnamed(node->child(i), found, depth + 1);
}

QStringList unnamedIn(QWidget* window)
{
    QStringList found;
    unnamed(QAccessible::queryAccessibleInterface(window), found);
    // Menus are windows of their own, not children in the tree of the window that opens them.
    for (QMenu* menu : window->findChildren<QMenu*>())
        unnamed(QAccessible::queryAccessibleInterface(menu), found);
    return found;
}

// Reads the text through the accessible interface, as a screen reader would; the object must have
// such an interface, as widgets do.
QString descriptionOf(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description);
}

QString nameOf(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    void key(int k)
    {
        // Keys go to whatever has the focus, not to a chosen board, so a test must first put the
        // focus where it wants the key.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, static_cast<Qt::Key>(k));
    }

    /// The play window on the rig's start puzzle, which holds four pieces here.
    frmMain* playWindow(PlayRig& rig)
    {
        // This replaces the rig's one-piece puzzle, and has to happen before the window loads it.
        WritePuzzle(rig.PuzzlePath(QStringLiteral("rocket")), MakePuzzle(FourPieces()));
        return rig.ShowAndCancel();
    }

private slots:
    // Qt Test runs this before every test and data row. The values outlive a window: the "about"
    // row, for one, leaves GameStarted true.
    void init()
    {
        shared::ColorDepth = 32;
        shared::GameStarted = false;
        frmOpen::LastTab = 0;
    }

    void everyControlHasAName_data();
    void everyControlHasAName();
    void theBoardsTellWhatTheyHold();
    void aChoicePressesAsAClickDoes_data();
    void aChoicePressesAsAClickDoes();
};

void AccessibilityTest::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    for (const char* w : {"splash", "about", "play", "selection", "finished", "editor"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

void AccessibilityTest::everyControlHasAName()
{
    QFETCH(QString, window);
    PlayRig rig;
    // The real editor takes the place of the rig's plain widget, so this must precede the Show
    // call for the editor.
    rig.windows.SetFactory(Kind::Editor, [&]() -> QWidget* {
        return new frmEdit(rig.services, rig.windows, *rig.tiles, [](QWidget*) {});
    });
    // Holds only the windows this test makes itself; the play window and the editor belong to the
    // registry. Declared after the rig, it is destroyed first, while the services and the play
    // window still exist.
    std::unique_ptr<QWidget> owned;
    QWidget* shown = nullptr;
    if (window == QLatin1String("splash") || window == QLatin1String("about")) {
        // Splash screen and About box are the same class; the flag tells the two rows apart, so it
        // is set before the window is built.
        shared::GameStarted = window == QLatin1String("about");
        owned = std::make_unique<frmSplash>(rig.services, rig.windows);
        shown = owned.get();
    } else if (window == QLatin1String("editor")) {
        shown = rig.windows.Show(Kind::Editor);
    } else {
        frmMain* play = playWindow(rig);
        QVERIFY(play);
        if (window == QLatin1String("play"))
            shown = play;
        else if (window == QLatin1String("selection"))
            owned = std::make_unique<frmOpen>(*play);
        else
            owned = std::make_unique<frmFinished>(*play);
        if (owned)
            shown = owned.get();
    }
    QVERIFY(shown);
    shown->show();
    // The walk skips invisible nodes, so without this wait a window not yet on screen could pass
    // with nothing examined.
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QStringList found = unnamedIn(shown);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("without a name: ") + found.join(QStringLiteral("; "))));
    if (window == QLatin1String("editor"))
        shown->close();
}

// Follows one piece through a whole move by keyboard, from the panel to the figure board, and
// checks after each step that the descriptions have kept up. The steps build on each other, so
// their order matters.
void AccessibilityTest::theBoardsTellWhatTheyHold()
{
    PlayRig rig;
    frmMain* w = playWindow(rig);
    QVERIFY(w);
    PENTOWINDOW* figure = w->FigureBoard();
    PENTOWINDOW* panel = w->PanelBoard();
    QVERIFY2(nameOf(figure).contains(QLatin1String("Rocket")), qPrintable(nameOf(figure)));
    QVERIFY(nameOf(panel) != nameOf(figure));
    QVERIFY2(descriptionOf(figure).startsWith(QLatin1String("0 of 20 cells covered. No pieces here.")),
             qPrintable(descriptionOf(figure)));
    // What has the keyboard speaks for its board.
    QCOMPARE(nameOf(panel->txtKey()), nameOf(panel));

    // The X, which fits its place on the figure however it lies.
    panel->TakeKeyboardFocus();
    // Tab moves the mark from piece to piece. Five presses are enough to go round four pieces, and
    // the comparison after the loop fails if the X never came up.
    for (int i = 0; i < 5 && MarkedType(panel, w->PanelGrid()) != 8; ++i)
        key(Qt::Key_Tab);
    QCOMPARE(MarkedType(panel, w->PanelGrid()), 8);
    const QString letter = QStringLiteral("X");
    QVERIFY2(descriptionOf(panel).contains(QStringLiteral("Marked: the %1 piece at column").arg(letter)),
             qPrintable(descriptionOf(panel)));
    QCOMPARE(descriptionOf(panel->txtKey()), descriptionOf(panel));

    // Return lifts the marked piece, and F6 takes it across to the figure board, where the keys go
    // from then on.
    key(Qt::Key_Return);
    key(Qt::Key_F6);
    QVERIFY(figure->HoldsFloatingPento());
    const QString carried = descriptionOf(figure);
    QVERIFY2(carried.contains(QStringLiteral("Carrying the %1 piece, ").arg(letter)), qPrintable(carried));
    // Columns and rows count from the figure's top-left corner: the L's at (1, 1), the X's at (8, 8).
    QVERIFY2(carried.contains(QLatin1String("Over column 8, row 8: it fits there.")), qPrintable(carried));
    QVERIFY2(!descriptionOf(panel).contains(QLatin1String("Carrying")), qPrintable(descriptionOf(panel)));

    // The second Return sets the piece down where it hovers, so its five cells now count: 5 of 20.
    key(Qt::Key_Return);
    QVERIFY(!figure->PentoFloating());
    QVERIFY2(descriptionOf(figure).startsWith(QStringLiteral("5 of 20 cells covered. Pieces here: %1.").arg(letter)),
             qPrintable(descriptionOf(figure)));

    w->Hint();
    // The hint may take a while to arrive, so the limit is 20 seconds instead of the usual 5. Its
    // marks can appear on either board, so one of the two is enough here and in the check below.
    QVERIFY(WaitFor([&] { return !figure->HintMarks().empty() || !panel->HintMarks().empty(); }, 20000));
    QVERIFY2(descriptionOf(figure).contains(QLatin1String("Hint: ")) || descriptionOf(panel).contains(QLatin1String("Hint: ")),
             qPrintable(descriptionOf(figure) + QLatin1Char('|') + descriptionOf(panel)));
}

void AccessibilityTest::aChoicePressesAsAClickDoes_data()
{
    QTest::addColumn<QString>("choice");
    // The links' pictures and captions: the web site, the mail.
    for (const char* c : {"imgVisit", "lblVisit", "imgEMail", "lblEMail"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void AccessibilityTest::aChoicePressesAsAClickDoes()
{
    QFETCH(QString, choice);
    fakes::TestServices t;
    WindowRegistry windows;
    frmSplash splash(t.Services(), windows);
    // The data rows are object names, so renaming one of these widgets makes its row fail here.
    auto* link = splash.findChild<QWidget*>(choice);
    QVERIFY(link);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(link);
    // A screen reader says "button" and offers to press it, as it would for any button.
    QCOMPARE(iface->role(), QAccessible::Button);
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press goes through the accessible action, with no mouse event involved, so it shows that
    // the link works for assistive technology too.
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Exactly one entry: the press was neither ignored nor carried out twice.
    QCOMPARE(t.shell.opened.size(), 1);
}

int main(int argc, char** argv)
{
    // The application object must exist before any widget is made. The exit code comes from qExec
    // and is 0 only when no test failed.
    QApplication app(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_accessibility.moc"
