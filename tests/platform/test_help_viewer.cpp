// The help window over the shipped book and over broken books: topics, history, reuse, modality.
#include "core/shared_values.h"
#include "kit/help_requests.h"
#include "platform/qt_help_viewer.h"
#include "tests/support/fakes.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <stdexcept>

using platform::HelpCommand;

namespace {

// Builds the path of the shipped start page from TR_DATA_DIR. If the variable is unset the path
// shrinks to "/help/index.html", which init() checks for before a test body runs.
QString ShippedBook()
{
    return qEnvironmentVariable("TR_DATA_DIR") + QStringLiteral("/help/index.html");
}

QString ShippedPage(const QString& name)
{
    return qEnvironmentVariable("TR_DATA_DIR") + QStringLiteral("/help/") + name;
}

// Opening with WriteOnly truncates, so a second call on the same path replaces the content. The
// QFile closes as it goes out of scope, so the text is on disk when the caller hands the path to a
// viewer. A failed QVERIFY leaves only this helper: the test is marked failed but its remaining
// lines still run.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QString ShownText(const platform::QtHelpViewer& viewer)
{
    return viewer.Window()->Browser()->toPlainText();
}

// Counts by type over all top-level widgets, hidden ones included, so a second help window is
// noticed even after it has been closed.
int HelpWindowCount()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<platform::HelpWindow*>(w) != nullptr;
    return count;
}

// A click that goes through the window system, where a modal window blocks input to others.
void ClickThroughWindowSystem(QWidget* window, QAction* action)
{
    // The action has no position of its own; the click must land on the tool button that has it as
    // its default action.
    QWidget* button = nullptr;
    for (QToolButton* b : window->findChildren<QToolButton*>())
        if (b->defaultAction() == action)
            button = b;
    // Returning here keeps the next line from dereferencing a null button.
    QVERIFY(button);
    // The event is sent to the QWindow, not to the button, because sending it to the widget would
    // bypass the modal check. That is also why the button's centre is first mapped into window
    // coordinates.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window, button->rect().center()));
}

} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name. Tests that need a viewer build their own, so each starts with no window and no
// history. init() and cleanup() run around every test and every data row.
class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    // When init() fails, QTest skips the test function, so a wrong data folder is reported with
    // its path and not as a puzzling failure further on.
    void init() { QVERIFY2(QFileInfo::exists(ShippedBook()), qPrintable(ShippedBook())); }

    // A message box or dialog left open by a test would block input in the ones that follow.
    void cleanup() { QVERIFY(!QApplication::activeModalWidget()); }

    void displayTopicShowsTheContentsPage()
    {
        platform::QtHelpViewer viewer;
        // Declared after the viewer, so the owner is destroyed first, while the viewer still
        // exists.
        QWidget owner;
        owner.show();
        viewer.Show(&owner, ShippedBook(), HelpCommand::DisplayTopic, 0);
        QVERIFY(viewer.Window()->isVisible());
        QCOMPARE(viewer.Window()->Browser()->source(), QUrl::fromLocalFile(ShippedBook()));
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral("TessoRumba Help"));
        QVERIFY(ShownText(viewer).contains(QStringLiteral("How to solve puzzles")));
    }

    void helpContextShowsItsPage_data()
    {
        // QFETCH looks columns up by name and type, so these must match the fetches in
        // helpContextShowsItsPage().
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("selection dialog") << 1100 << "select.html"
                                          << "Choosing a puzzle";
        QTest::newRow("solving") << 1200 << "solve.html"
                                 << "How to solve puzzles";
        QTest::newRow("creating") << 1300 << "create.html"
                                  << "How to create puzzles";
        QTest::newRow("keys") << 1400 << "keys.html"
                              << "Keys and undo";
    }

    void helpContextShowsItsPage()
    {
        QFETCH(int, number);
        QFETCH(QString, page);
        QFETCH(QString, heading);
        platform::QtHelpViewer viewer;
        viewer.Show(nullptr, ShippedBook(), HelpCommand::HelpContext, number);
        QCOMPARE(viewer.Window()->Browser()->source(), QUrl::fromLocalFile(ShippedPage(page)));
        // The document title carries a prefix before the heading: the "solving" row expects
        // "TessoRumba Help: How to solve puzzles".
        QCOMPARE(viewer.Window()->Browser()->documentTitle(), QStringLiteral("TessoRumba Help: ") + heading);
        QVERIFY(!ShownText(viewer).contains(QStringLiteral("Topic not found")));
    }

    void unknownNumberShowsTheViewersOwnPageAndNoBox()
    {
        platform::QtHelpViewer viewer;
        fakes::TestServices t;
        platform::Services services = t.Services();
        // The real viewer takes the place of the fake help service while the message boxes stay
        // fake, so a box raised by ShowHelp() would be recorded in t.messages.shown and not block
        // the test.
        services.help = &viewer;
        // ShowHelp() is given no path here. The book comes from this shared value, which outlives
        // the test, so each test that calls ShowHelp() sets it first.
        shared::HelpFilePath = ShippedBook();
        help_requests::ShowHelp(services, nullptr, HelpCommand::HelpContext, 4242);
        QVERIFY(t.messages.shown.empty());
        QVERIFY(ShownText(viewer).contains(QStringLiteral("Topic not found")));
        QVERIFY(ShownText(viewer).contains(QStringLiteral("There is no help topic number 4242.")));
        // The window title follows the page shown, the viewer's own error page included.
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral("Topic not found"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void missingBookShowsTheViewersOwnPageAndNoBox_data()
    {
        QTest::addColumn<bool>("named");
        // The command travels as a plain int, which needs no metatype registration, and is cast
        // back when ShowHelp() is called.
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("detail");
        // Only the tail of the path can be expected, because the book's folder is a temporary one
        // with a new name on each run.
        QTest::newRow("contents") << true << int(HelpCommand::DisplayTopic) << 0 << "/help/index.html does not exist.";
        // With the folder absent there is no context map either, so the number lookup fails first
        // and the page reports the number, not the file.
        QTest::newRow("context") << true << int(HelpCommand::HelpContext) << 1200
                                 << "There is no help topic number 1200.";
        QTest::newRow("no book named") << false << int(HelpCommand::DisplayTopic) << 0 << "No help book was named.";
    }

    void missingBookShowsTheViewersOwnPageAndNoBox()
    {
        QFETCH(bool, named);
        QFETCH(int, command);
        QFETCH(int, number);
        QFETCH(QString, detail);
        QTemporaryDir dir;
        platform::QtHelpViewer viewer;
        fakes::TestServices t;
        platform::Services services = t.Services();
        services.help = &viewer;
        // The temporary directory exists but has no help subfolder, so both the book and its
        // context map are missing. The unnamed case passes a null string.
        shared::HelpFilePath = named ? dir.filePath(QStringLiteral("help/index.html")) : QString();
        help_requests::ShowHelp(services, nullptr, HelpCommand(command), number);
        QVERIFY(t.messages.shown.empty());
        QVERIFY(viewer.Window()->isVisible());
        QVERIFY(ShownText(viewer).contains(QStringLiteral("could not be found")));
        QVERIFY2(ShownText(viewer).contains(detail), qPrintable(ShownText(viewer)));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aMappedPageThatIsMissingShowsTheViewersOwnPage()
    {
        QTemporaryDir dir;
        WriteFile(dir.filePath(QStringLiteral("index.html")),
                  "<html><head><title>Home</title></head><body>Home</body></html>");
        // The map is read from the folder of the book. Here 1200 is found but its page was never
        // written, so the lookup succeeds and loading fails, unlike the case of an unknown number.
        WriteFile(dir.filePath(QStringLiteral("contexts.txt")), "1200 gone.html\n");
        platform::QtHelpViewer viewer;
        viewer.Show(nullptr, dir.filePath(QStringLiteral("index.html")), HelpCommand::HelpContext, 1200);
        QVERIFY(ShownText(viewer).contains(QStringLiteral("Topic not found")));
        QVERIFY(ShownText(viewer).contains(QStringLiteral("gone.html")));
    }

    void oneWindowIsReusedRaisedAndKeepsItsHistory()
    {
        platform::QtHelpViewer viewer;
        viewer.Show(nullptr, ShippedBook(), HelpCommand::DisplayTopic, 0);
        platform::HelpWindow* first = viewer.Window();
        QVERIFY(!first->BackAction()->isEnabled());

        // Closing only hides the window. The test keeps using this pointer afterwards, so the
        // window must not delete itself on close.
        first->close();
        QVERIFY(!first->isVisible());
        viewer.Show(nullptr, ShippedBook(), HelpCommand::HelpContext, 1200);
        QCOMPARE(viewer.Window(), first);
        QCOMPARE(HelpWindowCount(), 1);
        QVERIFY(first->isVisible());
        QCOMPARE(first->Browser()->source(), QUrl::fromLocalFile(ShippedPage(QStringLiteral("solve.html"))));

        // The contents page shown before the close is still in the history: the list is now
        // index.html, solve.html, with solve.html current. Back and Forward below step between
        // these two.
        QVERIFY(first->BackAction()->isEnabled());
        first->BackAction()->trigger();
        QCOMPARE(first->Browser()->source(), QUrl::fromLocalFile(ShippedBook()));
        QVERIFY(first->ForwardAction()->isEnabled());
        first->ForwardAction()->trigger();
        QCOMPARE(first->Browser()->source(), QUrl::fromLocalFile(ShippedPage(QStringLiteral("solve.html"))));

        // A link inside the book, then Contents, which goes home whatever the history says.
        first->Browser()->setSource(QUrl::fromLocalFile(ShippedPage(QStringLiteral("create.html"))));
        // Back from create.html would lead to solve.html, so arriving at the start page shows that
        // Contents does not merely step through the history.
        first->ContentsAction()->trigger();
        QCOMPARE(first->Browser()->source(), QUrl::fromLocalFile(ShippedBook()));
    }

    void theSameTopicAgainIsShownAfresh()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath(QStringLiteral("index.html"));
        WriteFile(book, "<html><body>first edition</body></html>");
        platform::QtHelpViewer viewer;
        viewer.Show(nullptr, book, HelpCommand::DisplayTopic, 0);
        QVERIFY(ShownText(viewer).contains(QStringLiteral("first edition")));
        WriteFile(book, "<html><body>second edition</body></html>");
        // The address equals the one already on screen and only the file has changed, so the
        // viewer must load it again even though its source stays the same.
        viewer.Show(nullptr, book, HelpCommand::DisplayTopic, 0);
        QVERIFY(ShownText(viewer).contains(QStringLiteral("second edition")));
    }

    void staysUsableWhileItsOwnerIsAModalDialog()
    {
        QWidget main;
        main.setGeometry(100, 100, 400, 300);
        main.show();
        platform::QtHelpViewer viewer;
        viewer.Show(&main, ShippedBook(), HelpCommand::DisplayTopic, 0);
        // Two topics are needed so that Back has somewhere to go. The current page is solve.html,
        // and a click that got through would show index.html.
        viewer.Show(&main, ShippedBook(), HelpCommand::HelpContext, 1200);
        platform::HelpWindow* help = viewer.Window();
        // Clicks sent to the window handle need a window that is really up, so the test waits for
        // this one and later for the dialog.
        QVERIFY(QTest::qWaitForWindowExposed(help));

        QDialog dialog(&main);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setGeometry(150, 150, 200, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // Owned by the play window, the help window is blocked by the dialog like any other.
        ClickThroughWindowSystem(help, help->BackAction());
        // An unchanged page means the click was swallowed.
        QCOMPARE(help->Browser()->source(), QUrl::fromLocalFile(ShippedPage(QStringLiteral("solve.html"))));

        // Asked for by the dialog, it belongs to the dialog and takes clicks.
        viewer.Show(&dialog, ShippedBook(), HelpCommand::HelpContext, 1100);
        QCOMPARE(viewer.Window(), help);
        // Qt exempts a modal window's transient children from its block, so this link is what lets
        // the help window take clicks again.
        QCOMPARE(help->windowHandle()->transientParent(), dialog.windowHandle());
        QVERIFY(QTest::qWaitForWindowExposed(help));
        ClickThroughWindowSystem(help, help->BackAction());
        // Showing 1100 put select.html on top of solve.html. Had the click been blocked again, the
        // source would still be select.html.
        QCOMPARE(help->Browser()->source(), QUrl::fromLocalFile(ShippedPage(QStringLiteral("solve.html"))));
        dialog.hide();
    }

    void outlivesTheWindowThatAskedForIt()
    {
        platform::QtHelpViewer viewer;
        {
            // The dialog dies at the end of this block. Qt deletes child widgets with their
            // parent, so the help window may be tied to its owner only through the window handle,
            // not as a child.
            QDialog dialog;
            dialog.show();
            viewer.Show(&dialog, ShippedBook(), HelpCommand::HelpContext, 1100);
        }
        QVERIFY(viewer.Window());
        QVERIFY(viewer.Window()->isVisible());
        // The link to the destroyed dialog must be gone too, or the window would refer to a dead
        // owner.
        QCOMPARE(viewer.Window()->windowHandle()->transientParent(), nullptr);
        viewer.Show(nullptr, ShippedBook(), HelpCommand::DisplayTopic, 0);
        QCOMPARE(viewer.Window()->Browser()->source(), QUrl::fromLocalFile(ShippedBook()));
    }

    void anUnknownCommandIsAFailureOfTheCall()
    {
        platform::QtHelpViewer viewer;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, viewer.Show(nullptr, ShippedBook(), HelpCommand(7), 0));
        // The call throws before any window is made, so a bad command leaves nothing half open.
        QVERIFY(!viewer.Window());
    }

    void contextMapSkipsWhatIsNotAnEntry()
    {
        QTemporaryDir dir;
        const QString map = dir.filePath(QStringLiteral("contexts.txt"));
        WriteFile(map,
                  "# comment 1000 nothing.html\n"
                  "\n"
                  "1100 select.html\n"
                  "   1200\t  solve.html   \n"
                  "abc def.html\n"
                  "1300\n"
                  "1100 second.html\n"
                  "1400 my page.html\n");
        // The comment, the blank line, the line without a number and the bare 1300 are dropped.
        // Space around number and page is trimmed, but the space inside "my page.html" stays. Of
        // the two entries for 1100 the first wins.
        const QMap<int, QString> expected{{1100, QStringLiteral("select.html")},
                                          {1200, QStringLiteral("solve.html")},
                                          {1400, QStringLiteral("my page.html")}};
        QCOMPARE(platform::ReadHelpContexts(map), expected);
        // A missing map is an empty map and not an error, so a number asked of a missing book ends
        // as an unknown topic.
        QVERIFY(platform::ReadHelpContexts(dir.filePath(QStringLiteral("none.txt"))).isEmpty());
    }

    void everyLinkOfTheShippedBookLeadsSomewhere()
    {
        // This reads the book in the source tree, whereas the viewer tests use the copy under
        // TR_DATA_DIR.
        const QDir help(qEnvironmentVariable("TR_SOURCE_DIR") + QStringLiteral("/data/help"));
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        static const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]+)\""));
        QMap<QString, QSet<QString>> anchors;
        QMap<QString, QString> pages;
        // All anchors are gathered before any link is checked, since a page may link to one that
        // comes later in the listing.
        for (const QString& name : help.entryList({QStringLiteral("*.html")})) {
            QFile file(help.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            pages[name] = QString::fromUtf8(file.readAll());
            for (const auto& m : anchor.globalMatch(pages[name]))
                anchors[name].insert(m.captured(1));
        }
        // Without this a wrong or empty folder would pass, as the loops below would have nothing
        // to check.
        QVERIFY(pages.contains(QStringLiteral("index.html")));
        for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
            for (const auto& m : href.globalMatch(page.value())) {
                const QString target = m.captured(1);
                // "solve.html#undo" splits into the file "solve.html" and the name "undo"; without
                // a '#' the name is empty and only the file is checked. A bare "#undo" gives an
                // empty file, for which no anchors are recorded, so links within a page must name
                // the page too.
                const QString file = target.section(QLatin1Char('#'), 0, 0);
                const QString name = target.section(QLatin1Char('#'), 1);
                QVERIFY2(QFileInfo::exists(help.filePath(file)), qPrintable(page.key() + " -> " + target));
                if (!name.isEmpty())
                    QVERIFY2(anchors[file].contains(name), qPrintable(page.key() + " -> " + target));
            }
        }
        const QMap<int, QString> contexts = platform::ReadHelpContexts(help.filePath(QStringLiteral("contexts.txt")));
        // QMap keeps its keys sorted, so the order of lines in contexts.txt does not matter, but
        // adding or removing a number means changing this list.
        QCOMPARE(contexts.keys(), (QList<int>{1100, 1200, 1300, 1400}));
        for (const QString& page : contexts)
            QVERIFY2(pages.contains(page), qPrintable(page));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(HelpViewerTest)
#include "test_help_viewer.moc"
