// What the program was asked to do on its command line: the splash, a puzzle to play or to edit,
// or only a text to print.
#pragma once

#include <QString>
#include <QStringList>

namespace command_line {

struct Request {
    enum class Action { Splash, Play, Edit, Print };
    Action action = Action::Splash;
    /// The puzzle named on the command line, made absolute against the working folder.
    QString file;
    /// For Print: what to write and with which exit status (0 for --help and --version).
    QString text;
    int exitCode = 0;
};

/// Reads arguments as the program receives them (arguments.first() is the program's name).
/// Never exits and never prints: the caller does both.
Request Parse(const QStringList& arguments, const QString& workingFolder);

/// The program's arguments with every byte of a file name kept, also where it is not UTF-8
/// (QCoreApplication::arguments() would turn such bytes into U+FFFD, a name no file has).
QStringList ArgumentsFrom(int argc, const char* const* argv);

} // namespace command_line
