// The keys Linux players press first, window by window: each press goes to whatever has the
// keyboard in the real window, and must do what its menu entry (which shows the key) does.
#include "play_rig.h"

#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "editor/frmEdit.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"
#include "play/play_layout.h"
#include "shell/frmSplash.h"
#include "tests/support/children.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace play_test;
using Kind = WindowRegistry::Kind;

namespace {

/// The menu entry of the window that carries this key, or null.
QAction* entryWithKey(QMainWindow* window, const QKeySequence& key)
{
    // Looks one level deep, at the entries directly under each menu of the bar, and returns the
    // first match. An entry with several shortcuts matches on any of them, not just its main one.
    for (QAction* menu : window->menuBar()->actions())
        if (menu->menu())
            for (QAction* entry : menu->menu()->actions())
                if (entry->shortcuts().contains(key))
                    return entry;
    return nullptr;
}

/// A key as the player presses it: to the widget that has the keyboard in window.
void press(QWidget* window, const QKeySequence& key)
{
    // A failed QVERIFY returns from this helper alone: the failure is recorded, but the calling
    // test goes on to its own checks.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    // Activation is up to the window system and can arrive later, and the focus widget is only
    // meaningful once this window is the active one.
    QVERIFY(WaitFor([&] { return QApplication::activeWindow() == window; }));
    QWidget* focus = QApplication::focusWidget();
    // Focus can be null or sit in another window of the application; the key then goes to the
    // window itself.
    QWidget* target = focus && focus->window() == window ? focus : window;
    // Only the first combination of the sequence is sent, so a key of several strokes would be cut
    // to its first.
    const QKeyCombination k = key[0];
    QTest::keyClick(target, k.key(), k.keyboardModifiers());
}

// Compares the latest request only, so earlier ones neither help nor hurt. The empty test has to
// come first, because back() on an empty container is undefined.
bool askedForHelp(const fakes::HelpViewer& help, platform::HelpCommand command, int number)
{
    return !help.requests.empty() && help.requests.back().command == command && help.requests.back().number == number;
}

} // namespace

// Qt Test runs each slot with a _data partner once per row. The window tests first check that the
// menu entry carrying the key has the expected object name, then press the key and check its
// effect, so a key that is shown but dead fails, and so does one that works but is shown
// elsewhere.
class WindowKeysTest : public QObject {
    Q_OBJECT

    /// Shows the editor with a puzzle opened from a file of the rig's; unchanged.
    frmEdit* openEditor(PlayRig& rig, const QString& file)
    {
        // The factory must be set before Show asks for an editor. It refers to the caller's rig,
        // not to a local of this function, so it stays usable after the return for as long as the
        // rig lives.
        rig.windows.SetFactory(Kind::Editor, [&]() -> QWidget* {
            return new frmEdit(rig.services, rig.windows, *rig.tiles, [](QWidget*) {});
        });
        auto* editor = qobject_cast<frmEdit*>(rig.windows.Show(Kind::Editor));
        // The order matters: the cast result is tested before it is used, and the puzzle is opened
        // only after the window is active and reports itself prepared. Any failure gives null,
        // which the caller has to check.
        if (!editor || !QTest::qWaitForWindowActive(editor) || !WaitFor([&] { return editor->Prepared(); }))
            return nullptr;
        if (!editor->OpenPuzzle(file))
            return nullptr;
        return editor;
    }

private slots:
    // Qt Test calls this before every test function and every data row. These values are shared by
    // the whole process, so without the reset one row could change the start of the next.
    void init()
    {
        shared::ColorDepth = 32;
        shared::GameStarted = false;
        frmOpen::LastTab = 0;
        ModalWatchTimedOut = false;
    }

    void playWindow_data()
    {
        // The rows below must stream their values in the order and with the types of these
        // columns, and QFETCH finds them by the column names.
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("entry");
        QTest::newRow("F1: how to solve") << QKeySequence(Qt::Key_F1) << "mnuHelpSolve";
        QTest::newRow("Ctrl+Q: exit") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "mnuFileExit";
        QTest::newRow("F11: full screen") << QKeySequence(Qt::Key_F11) << "mnuFileFullScreen";
        QTest::newRow("F2 stays: select puzzle") << QKeySequence(Qt::Key_F2) << "mnuFileSelect";
    }

    void playWindow()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, entry);
        PlayRig rig;
        frmMain* window = rig.ShowAndCancel();
        QVERIFY(window);
        QAction* shown = entryWithKey(window, key);
        QVERIFY2(shown, "no menu entry shows the key");
        QCOMPARE(shown->objectName(), entry);

        if (entry == "mnuHelpSolve") {
            press(window, key);
            QVERIFY(askedForHelp(rig.doubles.help, platform::HelpCommand::HelpContext, 1200));
        } else if (entry == "mnuFileExit") {
            press(window, key);
            // Asks the rig again instead of using the window pointer, which may no longer be valid
            // once the window has gone.
            QVERIFY(WaitFor([&] { return rig.Window() == nullptr; }));
        } else if (entry == "mnuFileSelect") {
            bool selecting = false;
            // The watcher is set before the press so that it is ready when the dialog appears. It
            // writes to a local flag, and rejecting the dialog ends it without a choice.
            WhenModal<frmOpen>([&](frmOpen* dialog) {
                selecting = true;
                dialog->reject();
            });
            press(window, key);
            QVERIFY(WaitFor([&] { return selecting; }));
        } else {
            // Kept so that the second press can be checked to restore the exact state, not merely
            // to leave full screen.
            const Qt::WindowStates before = window->windowState();
            // Full screen and back, the boards laid out for the client area each time.
            for (const bool full : {true, false}) {
                press(window, key);
                QVERIFY(WaitFor([&] { return window->isFullScreen() == full; }));
                QCOMPARE(shown->isChecked(), full);
                // Read only after the state has changed, so the expected place of the board comes
                // from the new size. The layout may follow later, hence the wait.
                const QSize client = window->ClientArea()->size();
                QVERIFY(WaitFor([&] {
                    return window->FigureBoard()->geometry()
                        == play_layout::PlaceBoards(client.width(), client.height()).figure;
                }));
            }
            QCOMPARE(window->windowState(), before);
        }
    }

    void editor_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Ctrl+N: new") << QKeySequence(Qt::CTRL | Qt::Key_N) << "mnuFileNew";
        QTest::newRow("Ctrl+O: open") << QKeySequence(Qt::CTRL | Qt::Key_O) << "mnuFileOpen";
        QTest::newRow("Ctrl+S: save") << QKeySequence(Qt::CTRL | Qt::Key_S) << "mnuFileSave";
        QTest::newRow("Ctrl+Shift+S: save as") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "mnuFileSaveAs";
        QTest::newRow("Ctrl+Q: close") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "mnuFileClose";
        QTest::newRow("F1: how to create") << QKeySequence(Qt::Key_F1) << "mnuHelpCreate";
    }

    void editor()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, entry);
        PlayRig rig;
        const QString file = rig.PuzzlePath(QStringLiteral("four"));
        WritePuzzle(file, MakePuzzle(FourPieces()));
        frmEdit* editor = openEditor(rig, file);
        QVERIFY(editor);
        QCOMPARE(editor->Document().FileName(), file);
        // Makes sure there are pieces to begin with; otherwise the row for a new puzzle would find
        // an empty grid even if its key did nothing.
        QVERIFY(!editor->EditingGrid().PentoCollection().empty());
        QAction* shown = entryWithKey(editor, key);
        QVERIFY2(shown, "no menu entry shows the key");
        QCOMPARE(shown->objectName(), entry);
        auto& dialogs = rig.doubles.fileDialogs.shown;

        if (entry == "mnuFileNew") {
            press(editor, key);
            QVERIFY(editor->EditingGrid().PentoCollection().empty());
            QVERIFY(editor->Document().FileName().isEmpty());
        } else if (entry == "mnuFileOpen") {
            press(editor, key);
            // Checked before back() is used: QCOMPARE leaves the test on failure, so the next line
            // never reads an empty list.
            QCOMPARE(dialogs.size(), size_t(1));
            QCOMPARE(dialogs.back().kind, platform::FileDialogRequest::Kind::Open);
        } else if (entry == "mnuFileSave") {
            // Save writes the current file again, without asking where.
            QVERIFY(QFile::remove(file));
            press(editor, key);
            QVERIFY(dialogs.empty());
            QVERIFY(QFile::exists(file));
            QVERIFY(editor->Saved());
        } else if (entry == "mnuFileSaveAs") {
            press(editor, key);
            QCOMPARE(dialogs.size(), size_t(1));
            QCOMPARE(dialogs.back().kind, platform::FileDialogRequest::Kind::Save);
            // Only the name part is compared, so the folder proposed to the player is not checked
            // here.
            QCOMPARE(QFileInfo(dialogs.back().fileName).fileName(), QStringLiteral("four.pzl"));
        } else if (entry == "mnuFileClose") {
            press(editor, key);
            // Looked up in the registry, since the editor pointer may dangle after closing.
            QVERIFY(WaitFor([&] { return rig.windows.Find(Kind::Editor) == nullptr; }));
        } else {
            press(editor, key);
            QVERIFY(askedForHelp(rig.doubles.help, platform::HelpCommand::HelpContext, 1300));
        }
    }

    /// The help's keys page names every key the two windows' menus show.
    void keysPageListsEveryMenuKey()
    {
        // If TR_DATA_DIR is not set, the path starts at /help and the check below fails with that
        // path as its message.
        QFile page(qEnvironmentVariable("TR_DATA_DIR") + QStringLiteral("/help/keys.html"));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        const QString html = QString::fromUtf8(page.readAll());
        PlayRig rig;
        auto* play = qobject_cast<frmMain*>(rig.windows.Load(Kind::Play));
        auto* editor = new frmEdit(rig.services, rig.windows, *rig.tiles, [](QWidget*) {});
        QStringList missing;
        // Gathers all missing keys before failing, so one run reports the whole list. The page
        // must hold the portable text exactly, for example Ctrl+Shift+S, as the sole content of an
        // element of class key; an entry without shortcuts adds nothing.
        for (QMainWindow* window : {static_cast<QMainWindow*>(play), static_cast<QMainWindow*>(editor)})
            for (QAction* menu : window->menuBar()->actions())
                for (QAction* entry : menu->menu()->actions())
                    for (const QKeySequence& key : entry->shortcuts())
                        if (!html.contains(QStringLiteral("<span class=\"key\">%1</span>")
                                               .arg(key.toString(QKeySequence::PortableText))))
                            missing << key.toString() + QStringLiteral(" (") + entry->objectName() + QLatin1Char(')');
        // Deleted before the check, which may return early, and while the rig whose services it
        // was given still exists.
        delete editor;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void dialogs_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("selection, F1: choosing a puzzle") << "selection" << QKeySequence(Qt::Key_F1);
        QTest::newRow("finished, F1: how to solve") << "finished" << QKeySequence(Qt::Key_F1);
        QTest::newRow("finished, Ctrl+Q: exit TessoRumba") << "finished" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("splash, F1: contents") << "splash" << QKeySequence(Qt::Key_F1);
    }

    void dialogs()
    {
        QFETCH(QString, dialog);
        QFETCH(QKeySequence, key);
        PlayRig rig;
        frmMain* window = rig.ShowAndCancel();
        QVERIFY(window);
        const auto& help = rig.doubles.help;
        if (dialog == "selection") {
            frmOpen open(*window);
            open.show();
            press(&open, key);
            QVERIFY(askedForHelp(help, platform::HelpCommand::HelpContext, 1100));
            // The play window is open as well, so the owner shows that the request came from the
            // dialog.
            QCOMPARE(help.requests.back().owner, &open);
        } else if (dialog == "finished") {
            auto* finished = new frmFinished(*window);
            // Closing deletes the dialog, which is why it is made with new, unlike the other two,
            // which live on the stack and end with their block.
            finished->setAttribute(Qt::WA_DeleteOnClose);
            finished->show();
            press(finished, key);
            if (key == QKeySequence(Qt::Key_F1)) {
                QVERIFY(askedForHelp(help, platform::HelpCommand::HelpContext, 1200));
                finished->close();
            } else {
                QVERIFY(WaitFor([&] { return rig.Window() == nullptr; }));
            }
        } else {
            frmSplash splash(rig.services, rig.windows);
            splash.show();
            press(&splash, key);
            QVERIFY(askedForHelp(help, platform::HelpCommand::DisplayTopic, 0));
        }
    }
};

// Supplies main with a QApplication and runs the slots. The moc include after it is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(WindowKeysTest)
#include "test_window_keys.moc"
