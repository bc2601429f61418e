// Platform services: rounding, the settings store, file listing, reading and replacement, and the
// message box's width.
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/native_name.h"
#include "platform/random_source.h"
#include "platform/rounding.h"
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, int> cases[] = {{12.5, 12}, {37.5, 38}, {49.5, 50}, {24.5, 24},  {0.5, 0},    {1.5, 2},
                                            {-0.5, 0},  {-1.5, -2}, {-2.5, -2}, {18.18, 18}, {43.75, 44}, {40.5, 40}};
    for (auto [v, expected] : cases)
        EXPECT_EQ(platform::RoundHalfEven(v), expected) << v;
}

TEST(RandomSource, StaysInTheHalfOpenUnitRangeAndRepeatsForASeed)
{
    // Two sources with one seed advance in lockstep. Exact comparison of the doubles is right
    // here, because equal state must give identical values.
    platform::MtRandomSource a(7), b(7);
    for (int i = 0; i < 10000; ++i) {
        const double v = a.Next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        ASSERT_EQ(v, b.Next());
    }
}

TEST(SettingsStore, ReadsDefaultsAndWritesIntoTheTestHome)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // This has to stay ahead of the removal and the writes below: ASSERT ends the test before a
    // real settings file can be touched.
    ASSERT_TRUE(config.contains("testhome"))
        << "tests must not touch the real user's settings: " << config.toStdString();

    // A value left by an earlier run would hide the default that the first Read() is meant to
    // return.
    QFile::remove(config + "/Kelvo Software/TessoRumba.conf");
    platform::QtSettingsStore store;
    EXPECT_EQ(store.Read("Sound", "Status", "True"), "True");
    store.Write("Sound", "Status", "False");
    store.Write("Recent Puzzles", "Recent1", "/home/p/My Puzzle.pzl");
    // The default passed is still "True", so "False" can only be the stored value.
    EXPECT_EQ(store.Read("Sound", "Status", "True"), "False");

    // Opening the expected path separately checks what the store's own Read() cannot: which file
    // it uses, and that section and key become "Section/Key", spaces included.
    QSettings raw(config + "/Kelvo Software/TessoRumba.conf", QSettings::IniFormat);
    EXPECT_EQ(raw.value("Sound/Status").toString(), "False");
    EXPECT_EQ(raw.value("Recent Puzzles/Recent1").toString(), "/home/p/My Puzzle.pzl");
}

TEST(FileSystem, ListsMatchingFilesAndAnyFileForStarDotStar)
{
    QTemporaryDir dir;
    // Dot-files (a "._a.pzl" left by another system, ".hidden") are hidden and never listed.
    for (const char* name : {"a.pzl", "b.PZL", "c.mid", "noext", "._a.pzl", ".hidden", "._clip.mid"}) {
        QFile f(dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    platform::QtFileSystem fs;
    // Patterns match regardless of case, as the game's puzzle folders always have.
    QStringList pzl = fs.ListFiles(dir.path(), "*.pzl");
    // The test does not depend on the order of the listing, so it sorts before comparing.
    pzl.sort();
    EXPECT_EQ(pzl, (QStringList{"a.pzl", "b.PZL"}));
    QStringList all = fs.ListFiles(dir.path(), "*.*");
    all.sort();
    // "noext" has no dot, so "*.*" must mean any file, as on DOS, and not a literal glob.
    EXPECT_EQ(all, (QStringList{"a.pzl", "b.PZL", "c.mid", "noext"}));
    // A folder that does not exist gives an empty list; there is no separate error to check.
    EXPECT_TRUE(fs.ListFiles(dir.path() + "/missing", "*.*").isEmpty());
}

TEST(FileSystem, AnUncommittedReplacementLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/p.pzl";
    {
        // The inner scope closes the file, so the old content is on disk before the replacement
        // begins.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content");
    }
    platform::QtFileSystem fs;
    QString error;
    {
        // Dropping the returned object is the way to cancel: written data counts for nothing until
        // Commit() succeeds.
        auto r = fs.BeginReplace(path, error);
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->Write("new"));
    } // dropped without Commit
    QByteArray content;
    ASSERT_TRUE(fs.ReadAll(path, content, error));
    EXPECT_EQ(content, QByteArray("old content"));

    auto r = fs.BeginReplace(path, error);
    ASSERT_TRUE(r->Write("new"));
    ASSERT_TRUE(r->Commit());
    // The object from BeginReplace() is still alive here, so it is Commit() that puts the new
    // content in place, not the destructor.
    ASSERT_TRUE(fs.ReadAll(path, content, error));
    EXPECT_EQ(content, QByteArray("new"));

    // A missing parent folder is reported at the start, with a null result and a filled error,
    // before the caller has written anything.
    EXPECT_FALSE(fs.BeginReplace(dir.path() + "/missing/x.pzl", error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(FileSystem, ReadsOnlyTheStartOfAHugeFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/huge.pzl";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("start");
        // Growing the file leaves a hole that reads as zeros and takes almost no disk space. An
        // attempt to load the whole file would need 2^40 bytes of memory, so only a bounded read
        // can pass.
        ASSERT_TRUE(f.resize(qint64{1} << 40)); // a terabyte, almost all of it hole
    }
    platform::QtFileSystem fs;
    QByteArray content;
    QString error;
    ASSERT_TRUE(fs.ReadStart(path, 300000, content, error)) << error.toStdString();
    // The limit is reached exactly: five bytes of text followed by zeros from the hole.
    EXPECT_EQ(content.size(), 300000);
    EXPECT_EQ(content.left(5), QByteArray("start"));
    // The buffer still holds 300000 bytes from the previous call, so this also shows that a read
    // replaces the content and does not append to it.
    ASSERT_TRUE(fs.ReadStart(path, 3, content, error));
    EXPECT_EQ(content, QByteArray("sta"));
}

TEST(FileSystem, ErrorsNameTheFile)
{
    QTemporaryDir dir;
    platform::QtFileSystem fs;
    QByteArray content;
    QString error;
    const QString missing = dir.path() + "/missing.pzl";
    EXPECT_FALSE(fs.ReadStart(missing, 10, content, error));
    EXPECT_EQ(error, missing + ": No such file or directory");
    const QString nowhere = dir.path() + "/no folder/x.pzl";
    EXPECT_FALSE(fs.BeginReplace(nowhere, error));
    // Only the prefix is fixed here; the wording of the reason is left open.
    EXPECT_TRUE(error.startsWith(nowhere + ": ")) << error.toStdString();
    // The 2 covers the ": " after the name, so some reason must follow it.
    EXPECT_GT(error.size(), nowhere.size() + 2);
}

TEST(NativeName, EveryByteComesBackAndUtf8ReadsAsUsual)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        // True when the bytes are valid UTF-8. It decides both whether Qt can spell the name and
        // whether the display form equals the name itself.
        bool utf8;
    };
    const Case cases[] = {
        {"plain", "plus.pzl", true},
        {"UTF-8", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80.pzl", true},
        {"Latin-1", "caf\xe9.pzl", false},
        {"overlong slash", "a\xc0\xaf.pzl", false},
        {"an encoded surrogate", "\xed\xa0\x80.pzl", false},
        {"cut short", "x\xe2\x82", false},
        {"past U+10FFFF", "\xf4\x90\x80\x80", false},
        {"lone continuation bytes", "\x80\xbf\xff\xfe", false},
        {"a valid pair, then a stray byte", "\xf0\x9f\x98\x80\xe9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = platform::NameFromNative(c.bytes);
        // The round trip must hold for valid and invalid names alike, because a file can be opened
        // again only by its exact bytes.
        EXPECT_EQ(platform::NativeName(name), c.bytes);
        EXPECT_EQ(platform::QtCanSpell(name), c.utf8);
        if (c.utf8) {
            // Ordinary names come out just as Qt would decode them, so the special handling shows
            // only in names that are not UTF-8.
            EXPECT_EQ(name, QString::fromUtf8(c.bytes));
            EXPECT_EQ(platform::DisplayName(name), name);
        } else {
            EXPECT_TRUE(platform::DisplayName(name).contains(QChar(QChar::ReplacementCharacter)));
        }
    }
    // The single bad byte E9 becomes one U+FFFD, whose UTF-8 form is EF BF BD, and the rest of the
    // name is untouched.
    EXPECT_EQ(platform::DisplayName(platform::NameFromNative("caf\xe9.pzl")), QString::fromUtf8("caf\xef\xbf\xbd.pzl"));

    // Any bytes at all, as a file system may hold them (all but '\0').
    std::mt19937 random(7);
    // The fixed seed gives the same 2000 names on every run, so a failure can be repeated, and the
    // bytes are printed in hex because they may not be printable.
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        const int length = 1 + static_cast<int>(random() % 12);
        // The remainder is 0 to 254, so adding 1 gives every byte from 1 to 255 and leaves out the
        // terminator.
        for (int i = 0; i < length; ++i)
            bytes.append(static_cast<char>(1 + random() % 255));
        ASSERT_EQ(platform::NativeName(platform::NameFromNative(bytes)), bytes) << bytes.toHex().constData();
    }
}

namespace {

// Names in dir, by their bytes.
std::vector<QByteArray> entriesOf(const QByteArray& dir)
{
    std::vector<QByteArray> names;
    DIR* d = ::opendir(dir.constData());
    // If the folder cannot be opened, e is null at once and the result is empty, which fails a
    // caller that expects an entry. Going through readdir keeps the raw bytes and also shows
    // hidden leftovers.
    while (const dirent* e = d ? ::readdir(d) : nullptr) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    }
    if (d)
        ::closedir(d);
    // The order is whatever readdir gives, so a direct comparison suits only a folder expected to
    // hold a single entry.
    return names;
}

} // namespace

TEST(FileSystem, ReadsAndReplacesAFileWhoseNameIsNotUtf8)
{
    QTemporaryDir dir;
    // The paths are put together as bytes and the files made with POSIX calls, because these
    // Latin-1 names have no spelling that QFile could use.
    const QByteArray folder = platform::NativeName(dir.path()) + "/caf\xe9";
    const QByteArray file = folder + "/m\xfcller.pzl";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    {
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL, 0640);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "old content", 11), 11);
        ::close(fd);
        // The mode given to open() is cut down by the umask; chmod sets exactly 0640, which the
        // check after the replacement relies on.
        ASSERT_EQ(::chmod(file.constData(), 0640), 0);
    }
    platform::QtFileSystem fs;
    const QString name = platform::NameFromNative(file);
    EXPECT_TRUE(fs.Exists(name));
    EXPECT_FALSE(fs.IsFolder(name));
    EXPECT_TRUE(fs.IsFolder(platform::NameFromNative(folder)));
    QByteArray content;
    QString error;
    ASSERT_TRUE(fs.ReadStart(name, 100, content, error)) << error.toStdString();
    EXPECT_EQ(content, QByteArray("old content"));

    {
        auto dropped = fs.BeginReplace(name, error);
        ASSERT_TRUE(dropped) << error.toStdString();
        ASSERT_TRUE(dropped->Write("never"));
    } // dropped without Commit: the old file stays, nothing is left beside it
    ASSERT_TRUE(fs.ReadAll(name, content, error));
    EXPECT_EQ(content, QByteArray("old content"));
    // Comparing the whole listing catches a temporary file left behind under any name.
    EXPECT_EQ(entriesOf(folder), std::vector<QByteArray>{"m\xfcller.pzl"});

    auto replacement = fs.BeginReplace(name, error);
    ASSERT_TRUE(replacement) << error.toStdString();
    ASSERT_TRUE(replacement->Write("new"));
    ASSERT_TRUE(replacement->Commit()) << replacement->ErrorText().toStdString();
    ASSERT_TRUE(fs.ReadAll(name, content, error));
    EXPECT_EQ(content, QByteArray("new"));
    EXPECT_EQ(entriesOf(folder), std::vector<QByteArray>{"m\xfcller.pzl"});
    struct stat info { };
    ASSERT_EQ(::stat(file.constData(), &info), 0);
    // The old file's permissions must survive the replacement. The mask 07777 strips the file type
    // bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // A new file of such a name, and the errors, which show the name as a file manager does.
    const QString fresh = platform::NameFromNative(folder + "/neu\xe9.pzl");
    // There is no old file here, so BeginReplace() must also serve for creating one.
    auto created = fs.BeginReplace(fresh, error);
    ASSERT_TRUE(created) << error.toStdString();
    ASSERT_TRUE(created->Write("made"));
    ASSERT_TRUE(created->Commit());
    ASSERT_TRUE(fs.ReadAll(fresh, content, error));
    EXPECT_EQ(content, QByteArray("made"));
    const QString missing = platform::NameFromNative(folder + "/gone\xe9.pzl");
    EXPECT_FALSE(fs.Exists(missing));
    EXPECT_FALSE(fs.ReadStart(missing, 10, content, error));
    // The message carries the display form, with U+FFFD for the bad byte, and not the internal
    // name that was passed in.
    EXPECT_EQ(error, platform::DisplayName(missing) + ": No such file or directory");
    EXPECT_FALSE(fs.BeginReplace(platform::NameFromNative(folder + "/no\xe9/x.pzl"), error));
    EXPECT_TRUE(error.contains(QChar(QChar::ReplacementCharacter))) << error.toStdString();
}

namespace {

// The widest the title bar's caption can need: the title in a bold face of the application font,
// and room for the window manager's icon and three caption buttons.
int titleNeeds(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The title bar's height serves as the width of one square button. Four are added, one for the
    // icon and three for the buttons, so a height of 20 adds 80 pixels to the text.
    const int button = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QFontMetrics(bold).horizontalAdvance(title) + 4 * button;
}

} // namespace

TEST(MessageBoxes, TheBoxIsWideEnoughForItsTitle)
{
    // Qt reads this when the application object is constructed, so it must be set first. The
    // offscreen platform lets the test run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and uses argv for its whole life, so both are locals
    // declared before it.
    int argc = 1;
    char name[] = "test_platform";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    platform::QtMessageBoxes boxes;
    const struct {
        QString title, text;
    } cases[] = {{"TessoRumba", "Permission denied"},
                 {"TessoRumba", "x"},
                 {"A much longer title for a box with a short message", "No."}};
    for (const auto& c : cases) {
        // Stays 0 if the box is never measured, which fails the width check below.
        int width = 0;
        // The real modal box, answered once it is up and laid out.
        QTimer poll;
        // Show() does not return until the box is answered, so the answer must come from a timer
        // that fires in the box's own event loop. The captured locals outlive the timer's use, as
        // the timer dies at the end of each pass.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // An early tick may come before the box is up; it does nothing and the next one tries
            // again.
            if (box == nullptr || !box->isVisible())
                return;
            // Measured before the click, since the click ends the box.
            width = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        // Must start before Show(), which blocks; started afterwards it would never get to answer.
        poll.start(10);
        platform::MessageRequest request;
        request.title = c.title;
        request.text = c.text;
        request.icon = platform::MsgIcon::Critical;
        EXPECT_EQ(boxes.Show(nullptr, request), platform::MsgAnswer::Ok);
        EXPECT_GE(width, titleNeeds(c.title)) << c.title.toStdString() << " / " << c.text.toStdString();
    }
}
