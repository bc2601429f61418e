// The command line: a puzzle to play or edit, --help and --version, and mistakes.
#include "shell/command_line.h"

#include "platform/native_name.h"

#include <gtest/gtest.h>

using command_line::Request;

// Parse gets the working folder as an argument, so the expected paths don't depend on where the
// test runs and none of the files has to exist.
TEST(CommandLine, ArgumentsGiveTheirRequests)
{
    // The file stays empty where no puzzle was named; exit code 2 marks a mistake, while help and
    // version print with 0.
    struct Case {
        QStringList args;
        Request::Action action;
        QString file;
        int exitCode;
    };
    const QString cwd = QStringLiteral("/home/ann/puzzles");
    // From the working folder, "../My own" climbs out of "puzzles" and the result holds no "..".
    // An address loses its scheme and its %20 becomes a blank. After "--" even "--edit" is a file
    // name.
    const std::vector<Case> cases = {
        {{}, Request::Action::Splash, {}, 0},
        {{"castle.pzl"}, Request::Action::Play, "/home/ann/puzzles/castle.pzl", 0},
        {{"../My own/tom & jerry.pzl"}, Request::Action::Play, "/home/ann/My own/tom & jerry.pzl", 0},
        {{"/tmp/x.pzl"}, Request::Action::Play, "/tmp/x.pzl", 0},
        {{"file:///tmp/with%20space.pzl"}, Request::Action::Play, "/tmp/with space.pzl", 0},
        {{"--edit", "castle.pzl"}, Request::Action::Edit, "/home/ann/puzzles/castle.pzl", 0},
        {{"castle.pzl", "--edit"}, Request::Action::Edit, "/home/ann/puzzles/castle.pzl", 0},
        {{"--edit"}, Request::Action::Edit, {}, 0},
        {{"--", "--edit"}, Request::Action::Play, "/home/ann/puzzles/--edit", 0},
        {{"--help"}, Request::Action::Print, {}, 0},
        {{"-h"}, Request::Action::Print, {}, 0},
        {{"--version"}, Request::Action::Print, {}, 0},
        {{"--bogus"}, Request::Action::Print, {}, 2},
        {{"a.pzl", "b.pzl"}, Request::Action::Print, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // The program's name goes first, as in argv, and must not be taken for a puzzle.
        const Request r = command_line::Parse(QStringList{"tessorumba"} + c.args, cwd);
        EXPECT_EQ(r.action, c.action);
        EXPECT_EQ(r.file, c.file);
        EXPECT_EQ(r.exitCode, c.exitCode);
    }
}

// The version line is compared whole and has to change with the program's version; the help and
// the mistake are only searched for the words that matter.
TEST(CommandLine, PrintedTextsSayWhatTheyShould)
{
    const QString cwd = QStringLiteral("/");
    EXPECT_EQ(command_line::Parse({"tessorumba", "--version"}, cwd).text, "TessoRumba 1.1.7\n");
    const QString help = command_line::Parse({"tessorumba", "--help"}, cwd).text;
    EXPECT_TRUE(help.contains("--edit")) << help.toStdString();
    EXPECT_TRUE(help.contains("[file]"));
    const QString wrong = command_line::Parse({"tessorumba", "--bogus"}, cwd).text;
    EXPECT_TRUE(wrong.contains("bogus")) << wrong.toStdString();
}

// A lone \xe9 is not valid UTF-8, so plain decoding would lose it. ArgumentsFrom and NativeName
// have to undo each other byte for byte.
TEST(CommandLine, FileNamesKeepEveryByte)
{
    // As the system hands them over: a Latin-1 name, and a file manager's address of one.
    struct Case {
        const char* argument;
        QByteArray file; ///< the bytes the file system knows the puzzle by
    };
    // The two addresses with an accent differ on purpose: %E9 must stay one byte and %C3%A9 two,
    // with neither turned into the other.
    const Case cases[] = {
        {"caf\xe9.pzl", "/home/ann/caf\xe9.pzl"},
        {"/tmp/M\xfc ller/x.pzl", "/tmp/M\xfc ller/x.pzl"},
        {"file:///tmp/caf%E9%20plus.pzl", "/tmp/caf\xe9 plus.pzl"},
        {"file:///tmp/caf%C3%A9.pzl", "/tmp/caf\xc3\xa9.pzl"},
        {"caf\xc3\xa9.pzl", "/home/ann/caf\xc3\xa9.pzl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        const char* argv[] = {"tessorumba", c.argument};
        const Request r = command_line::Parse(command_line::ArgumentsFrom(2, argv), "/home/ann");
        EXPECT_EQ(r.action, Request::Action::Play);
        EXPECT_EQ(platform::NativeName(r.file), c.file);
    }
    // A working folder whose name is not UTF-8 either.
    const char* argv[] = {"tessorumba", "--edit", "x.pzl"};
    // The relative name is joined to the folder before NativeName turns it back, so the folder's
    // \xf6 has to survive the joining too.
    const Request r
        = command_line::Parse(command_line::ArgumentsFrom(3, argv), platform::NameFromNative("/home/J\xf6rg"));
    EXPECT_EQ(r.action, Request::Action::Edit);
    EXPECT_EQ(platform::NativeName(r.file), QByteArray("/home/J\xf6rg/x.pzl"));
}
