// The command line through QCommandLineParser, so --help, --version and mistakes read as in any
// other Qt program.
#include "command_line.h"

#include "tr_version.h"

#include "platform/native_name.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace command_line {

// The checks run in a fixed order and the first match decides: a parse error beats --help, --help
// beats --version, and both beat a surplus file. The texts are looked up during the call, so the
// translation must be installed before it.
Request Parse(const QStringList& arguments, const QString& workingFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "command_line", "A pentomino puzzle game. With a puzzle file, lays it out for play."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption edit(QStringLiteral("edit"),
                                  QCoreApplication::translate("command_line", "Open the puzzle in the puzzle editor."));
    parser.addOption(edit);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("command_line", "A puzzle file (.pzl)."),
                                 QCoreApplication::translate("command_line", "[file]"));

    Request r;
    // parse() only reports a mistake, where process() would print and exit by itself. Status 2
    // also lets main's early pass, which acts only on status 0, ignore options such as -platform
    // that QApplication has yet to remove.
    if (!parser.parse(arguments)) {
        r.action = Request::Action::Print;
        r.text = parser.errorText() + QStringLiteral("\n") + parser.helpText();
        r.exitCode = 2;
        return r;
    }
    if (parser.isSet(help)) {
        r.action = Request::Action::Print;
        r.text = parser.helpText();
        return r;
    }
    if (parser.isSet(version)) {
        r.action = Request::Action::Print;
        r.text = QStringLiteral("%1 %2\n").arg(QString::fromLatin1(TR_TITLE), QString::fromLatin1(TR_VERSION_STRING));
        return r;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        r.action = Request::Action::Print;
        r.text = QCoreApplication::translate("command_line", "Only one puzzle file can be opened at a time.")
            + QLatin1Char('\n') + parser.helpText();
        r.exitCode = 2;
        return r;
    }
    if (files.isEmpty()) {
        // --edit alone opens the editor with an empty file; with neither, the action stays Splash.
        if (parser.isSet(edit)) {
            r.action = Request::Action::Edit;
        }
        return r;
    }
    r.action = parser.isSet(edit) ? Request::Action::Edit : Request::Action::Play;
    // A file manager may hand over a file: address instead of a path; its escaped bytes are the
    // name's own, UTF-8 or not.
    const QUrl url(files.first());
    const QString path = url.isLocalFile()
        ? platform::NameFromNative(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()))
        : files.first();
    // From /home/p, ../q/x.pzl becomes /home/q/x.pzl; an absolute path ignores the working folder.
    // Whether the file exists is not checked here.
    r.file = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(path));
    return r;
}

QStringList ArgumentsFrom(int argc, const char* const* argv)
{
    QStringList arguments;
    // Starts at 0 because the parser skips the first entry as the program's name.
    for (int i = 0; i < argc; ++i)
        arguments << platform::NameFromNative(QByteArray(argv[i]));
    return arguments;
}

} // namespace command_line
