// The web and e-mail links through the real desktop shell: xdg-open is a script of the test's
// own, first on PATH, that records its arguments and exits as told.
#include "platform/desktop_shell.h"
#include "shell/basKelvoEMail.h"
#include "tests/support/fakes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

/// Puts a folder holding only xdg-open in front of PATH (or, without a script, PATH is that
/// folder alone, so that no xdg-open is found) and puts PATH back afterwards.
class FakeOpener {
public:
    /// body: shell commands run after the arguments are recorded; @DIR@ stands for the folder.
    explicit FakeOpener(QByteArray body, bool install = true) : oldPath_(qgetenv("PATH"))
    {
        body.replace("@DIR@", dir_.path().toUtf8());
        if (install) {
            QFile script(dir_.filePath(QStringLiteral("xdg-open")));
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\n"
                         "printf '%s\\n' \"$#\" \"$@\" > '"
                         + Log().toUtf8() + "'\n" + body + "\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("PATH", dir_.path().toUtf8() + ':' + oldPath_);
        } else {
            qputenv("PATH", dir_.path().toUtf8());
        }
    }
    ~FakeOpener() { qputenv("PATH", oldPath_); }

    QString Log() const { return dir_.filePath(QStringLiteral("arguments")); }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    /// The argument count, then each argument on a line; empty until the opener ran.
    QStringList Arguments() const
    {
        QFile log(Log());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

bool isContactMessage(const platform::MessageRequest& box)
{
    return box.icon == platform::MsgIcon::Warning && box.title == QLatin1String("TessoRumba")
        && box.text.startsWith(QLatin1String("TessoRumba was unable to perform the requested function.\n"));
}

} // namespace

class DesktopShellTest : public QObject {
    Q_OBJECT
private slots:
    void openerExitStatusDecides_data();
    void openerExitStatusDecides();
    void theAddressIsOneArgumentAndNoShellSeesIt();
    void theUserInterfaceGoesOnWhileTheOpenerRuns();
    void withoutXdgOpenTheDesktopServicesDecide();
    void anOpenerStillRunningWhenTheShellGoesSaysNothing();
};

void DesktopShellTest::openerExitStatusDecides_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("link"); // true: "Visit us", false: "Email us"
    QTest::addColumn<bool>("contactMessage");
    QTest::newRow("web site opened") << QByteArray("exit 0") << true << false;
    QTest::newRow("mail opened") << QByteArray("exit 0") << false << false;
    QTest::newRow("web site: no method available")
        << QByteArray("echo 'xdg-open: no method available for opening' >&2; exit 3") << true << true;
    QTest::newRow("mail: no method available") << QByteArray("exit 3") << false << true;
    QTest::newRow("syntax error") << QByteArray("exit 1") << true << true;
    QTest::newRow("file not found") << QByteArray("exit 2") << true << true;
    QTest::newRow("action failed") << QByteArray("exit 4") << false << true;
    QTest::newRow("opener killed") << QByteArray("kill -KILL $$") << true << true;
}

void DesktopShellTest::openerExitStatusDecides()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, link);
    QFETCH(bool, contactMessage);
    fakes::TestServices t;
    FakeOpener opener(body);
    platform::QtDesktopShell shell;
    platform::Services services = t.Services();
    services.shell = &shell;

    if (link)
        basKelvoEMail::VisitWebSite(services);
    else
        basKelvoEMail::EMailSupport(services);
    QTRY_COMPARE(shell.Running(), 0);
    const QStringList expected = link ? QStringList{"1", "https://www.example.org/tessorumba"}
                                      : QStringList{"1", "mailto:support@example.org?subject=TessoRumba%201.1.7"};
    QCOMPARE(opener.Arguments(), expected);
    if (contactMessage) {
        QTRY_COMPARE(t.messages.shown.size(), size_t(1));
        QVERIFY(isContactMessage(t.messages.shown.front()));
    } else {
        // The exit has been seen; a report would be queued by now and arrive with these events.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QVERIFY(t.messages.shown.empty());
    }
}

void DesktopShellTest::theAddressIsOneArgumentAndNoShellSeesIt()
{
    fakes::TestServices t;
    FakeOpener opener("exit 0");
    platform::QtDesktopShell shell;
    platform::Services services = t.Services();
    services.shell = &shell;
    const QString marker = opener.Path("touched");
    // Blanks, quotes and a command substitution, from a setting a distributor may change.
    const QString address
        = QStringLiteral("https://games.example.net/a b?x=1&y='2' \"3\";$(touch %1)`touch %1`").arg(marker);
    t.settings.Write("Contact", "WebSiteAddress", address);
    basKelvoEMail::VisitWebSite(services);
    QTRY_COMPARE(shell.Running(), 0);
    const QStringList arguments = opener.Arguments();
    QCOMPARE(arguments.value(0), QStringLiteral("1"));
    QCOMPARE(arguments.value(1), QUrl(address, QUrl::TolerantMode).toString(QUrl::FullyEncoded));
    QVERIFY(!arguments.value(1).contains(QLatin1Char(' ')));
    QVERIFY(!QFile::exists(marker));
}

void DesktopShellTest::theUserInterfaceGoesOnWhileTheOpenerRuns()
{
    fakes::TestServices t;
    // The opener fails only once the test lets it.
    FakeOpener opener("while [ ! -e '@DIR@/go' ]; do sleep 0.01; done; exit 3");
    const QString go = opener.Path("go");
    platform::QtDesktopShell shell;
    platform::Services services = t.Services();
    services.shell = &shell;
    basKelvoEMail::VisitWebSite(services);
    // Open has returned with the opener still running: nothing waited for it.
    QTRY_VERIFY(!opener.Arguments().isEmpty());
    QCOMPARE(shell.Running(), 1);
    QCoreApplication::processEvents();
    QVERIFY(t.messages.shown.empty());
    QFile(go).open(QIODevice::WriteOnly);
    QTRY_COMPARE(t.messages.shown.size(), size_t(1));
    QVERIFY(isContactMessage(t.messages.shown.front()));
    QCOMPARE(shell.Running(), 0);
}

void DesktopShellTest::withoutXdgOpenTheDesktopServicesDecide()
{
    fakes::TestServices t;
    FakeOpener none("", false);
    platform::QtDesktopShell shell;
    platform::Services services = t.Services();
    services.shell = &shell;
    // The offscreen platform's desktop services open nothing: the message comes at once.
    basKelvoEMail::EMailSupport(services);
    QCOMPARE(shell.Running(), 0);
    QCOMPARE(t.messages.shown.size(), size_t(1));
    QVERIFY(isContactMessage(t.messages.shown.front()));
}

void DesktopShellTest::anOpenerStillRunningWhenTheShellGoesSaysNothing()
{
    fakes::TestServices t;
    FakeOpener opener("exec sleep 60");
    {
        platform::QtDesktopShell shell;
        platform::Services services = t.Services();
        services.shell = &shell;
        basKelvoEMail::VisitWebSite(services);
        QTRY_VERIFY(!opener.Arguments().isEmpty());
        QCOMPARE(shell.Running(), 1);
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QVERIFY(t.messages.shown.empty());
}

QTEST_MAIN(DesktopShellTest)
#include "test_desktop_shell.moc"
