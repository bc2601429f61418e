// The desktop shell: xdg-open watched to its exit status, QDesktopServices where there is none.
#include "desktop_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

QtDesktopShell::~QtDesktopShell()
{
    // An opener still running when the program ends is stopped without a word.
    for (QProcess* process : openers_.findChildren<QProcess*>())
        process->disconnect();
}

void QtDesktopShell::Open(const QString& address, std::function<void()> failed)
{
    const auto fail = [failed] {
        if (failed)
            failed();
    };
    // Parsed as a URL only; never passed through a shell.
    const QUrl url(address, QUrl::TolerantMode);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            fail();
        return;
    }

    auto* process = new QProcess(&openers_);
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    // No pipes: a browser that xdg-open leaves running must not lose its output, or die of a
    // closed pipe, when this program ends.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // The failure is reported from the event loop, not from inside the process's own signal:
    // the contact message is modal, and the process object goes away meanwhile.
    QObject* context = &openers_;
    const auto reportLater = [context, fail] { QMetaObject::invokeMethod(context, fail, Qt::QueuedConnection); };
    QObject::connect(process, &QProcess::finished, process,
                     [process, reportLater](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             reportLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, reportLater](QProcess::ProcessError error) {
        // Any other error ends in finished as well.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        reportLater();
    });
    process->start();
}

int QtDesktopShell::Running() const
{
    int running = 0;
    for (const QProcess* process : openers_.findChildren<QProcess*>())
        if (process->state() != QProcess::NotRunning)
            ++running;
    return running;
}

} // namespace platform
