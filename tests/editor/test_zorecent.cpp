// The recent files list: order rules, storage, menu captions and the shortening of paths.
#include "editor/zorecent.h"

#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <QTextBoundaryFinder>

#include <map>
#include <vector>

namespace {

const QString Section = QStringLiteral("Recent Puzzles");

/// A menu row that remembers what the list did to it.
class RecordingMenu final : public RecentMenuForm {
public:
    void SetRecentCaption(int index, const QString& caption) override { captions[index] = caption; }
    void SetRecentVisible(int index, bool visible) override { visible_[index] = visible; }
    bool Visible(int index) const
    {
        const auto it = visible_.find(index);
        return it != visible_.end() && it->second;
    }
    std::map<int, QString> captions;

private:
    std::map<int, bool> visible_;
};

QStringList held(const ZoRecent& r)
{
    QStringList out;
    for (int i = 0; i < r.MenuCount(); ++i)
        out << r.FileName(i);
    return out;
}

struct Editorlike {
    explicit Editorlike(fakes::SettingsStore& store) : recent(store)
    {
        recent.SetMenuCount(4);
        recent.SetMenuForm(&menu);
        recent.SetName(Section);
    }
    RecordingMenu menu;
    ZoRecent recent;
};

void store(fakes::SettingsStore& s, const QStringList& entries)
{
    for (int i = 0; i < entries.size(); ++i)
        s.Write(Section, QStringLiteral("Recent%1").arg(i + 1), entries[i]);
    s.writes.clear();
}

} // namespace

struct OrderCase {
    const char* name;
    QStringList before;
    QString added;
    QStringList after;
};

TEST(ZoRecentOrder, AddRecentFollowsTheOrderRules)
{
    const std::vector<OrderCase> cases = {
        {"into an empty list", {"", "", "", ""}, "/p/a.pzl", {"/p/a.pzl", "", "", ""}},
        {"new path pushes the rest down", {"/a", "/b", "", ""}, "/c", {"/c", "/a", "/b", ""}},
        {"new path into a full list drops the last", {"/a", "/b", "/c", "/d"}, "/e", {"/e", "/a", "/b", "/c"}},
        {"entry 3 moves to the top, entry 4 stays", {"/a", "/b", "/c", "/d"}, "/c", {"/c", "/a", "/b", "/d"}},
        {"the last entry moves to the top", {"/a", "/b", "/c", "/d"}, "/d", {"/d", "/a", "/b", "/c"}},
        {"the top entry stays where it is", {"/a", "/b", "/c", "/d"}, "/a", {"/a", "/b", "/c", "/d"}},
        {"case counts", {"/p/A.pzl", "/b", "", ""}, "/p/a.pzl", {"/p/a.pzl", "/p/A.pzl", "/b", ""}},
        {"a gap in the stored list is pushed down", {"", "/b", "", ""}, "/c", {"/c", "", "/b", ""}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::SettingsStore s;
        store(s, c.before);
        Editorlike e(s);
        e.recent.AddRecent(c.added);
        EXPECT_EQ(held(e.recent), c.after);
        // The whole list is written back, also when nothing moved.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.Read(Section, QStringLiteral("Recent%1").arg(i + 1), QStringLiteral("?")), c.after[i]);
        EXPECT_EQ(s.writes.size(), 4);
    }
}

TEST(ZoRecentOrder, FivePathsInARowKeepTheLastFourNewestFirst)
{
    fakes::SettingsStore s;
    Editorlike e(s);
    for (const char* p : {"/1.pzl", "/2.pzl", "/3.pzl", "/4.pzl", "/5.pzl"})
        e.recent.AddRecent(QString::fromLatin1(p));
    EXPECT_EQ(held(e.recent), (QStringList{"/5.pzl", "/4.pzl", "/3.pzl", "/2.pzl"}));
    EXPECT_EQ(e.menu.captions[0], "&1 /5.pzl");
    EXPECT_EQ(e.menu.captions[3], "&4 /2.pzl");
    for (int i = 0; i <= 4; ++i)
        EXPECT_TRUE(e.menu.Visible(i)) << i;
}

TEST(ZoRecentStore, ANewListReadsWhatAnEarlierOneSaved)
{
    fakes::SettingsStore s;
    {
        Editorlike first(s);
        first.recent.AddRecent("/home/player/a.pzl");
        first.recent.AddRecent("/home/player/b.pzl");
    }
    Editorlike second(s);
    EXPECT_EQ(held(second.recent), (QStringList{"/home/player/b.pzl", "/home/player/a.pzl", "", ""}));
    EXPECT_TRUE(s.Has(Section, "Recent4"));
    EXPECT_FALSE(s.Has(Section, "Recent5"));
}

TEST(ZoRecentMenu, EmptyStoreShowsNoEntryAndNoSeparator)
{
    fakes::SettingsStore s;
    Editorlike e(s);
    for (int i = 0; i <= 4; ++i)
        EXPECT_FALSE(e.menu.Visible(i)) << i;
    EXPECT_TRUE(e.menu.captions.empty());
}

TEST(ZoRecentMenu, AnEntryAfterAGapKeepsItsNumber)
{
    fakes::SettingsStore s;
    store(s, {"", "/home/player/b.pzl"});
    Editorlike e(s);
    EXPECT_FALSE(e.menu.Visible(0));
    EXPECT_TRUE(e.menu.Visible(1));
    EXPECT_EQ(e.menu.captions[1], "&2 /home/player/b.pzl");
    EXPECT_TRUE(e.menu.Visible(4)); // separator
}

TEST(ZoRecentMenu, CaptionsUseTheShortForm)
{
    fakes::SettingsStore s;
    store(s, {"/home/player/Puzzles/My own puzzles/castle.pzl"});
    Editorlike e(s);
    EXPECT_EQ(e.menu.captions[0], "&1 ../My own puzzles/castle.pzl");
    EXPECT_EQ(e.recent.FileName(0), "/home/player/Puzzles/My own puzzles/castle.pzl");
}

TEST(ZoRecentMenu, AnAmpersandInAFileNameIsShownNotTakenAsAccessKey)
{
    fakes::SettingsStore s;
    store(s, {"/p/Tom & Jerry.pzl"});
    Editorlike e(s);
    EXPECT_EQ(e.menu.captions[0], "&1 /p/Tom && Jerry.pzl");
}

TEST(ZoRecentMenu, NothingIsShownBeforeTheMenuWindowIsSet)
{
    fakes::SettingsStore s;
    store(s, {"/a.pzl"});
    RecordingMenu menu;
    ZoRecent r(s);
    r.SetMenuCount(4);
    r.SetName(Section);
    r.AddRecent("/b.pzl");
    EXPECT_EQ(held(r), (QStringList{"/b.pzl", "/a.pzl", "", ""}));
    EXPECT_TRUE(menu.captions.empty());
    r.SetMenuForm(&menu);
    r.UpdateMenu();
    EXPECT_EQ(menu.captions[1], "&2 /a.pzl");
}

TEST(ZoRecentMenu, FileNameOutsideTheListIsEmpty)
{
    fakes::SettingsStore s;
    store(s, {"/a.pzl"});
    Editorlike e(s);
    EXPECT_EQ(e.recent.FileName(-1), "");
    EXPECT_EQ(e.recent.FileName(4), "");
}

struct AbbreviateCase {
    QString path;
    QString shortened;
};

TEST(ZoRecentAbbreviate, ShortensOneFolderNameAPass)
{
    const std::vector<AbbreviateCase> cases = {
        // The old examples with "/" for the separator: the drive root at position 3 is skipped.
        {"C:/Games/Puzzles/My own puzzles/castle.pzl", "../My own puzzles/castle.pzl"},
        {"D:/castle-with-a-very-long-name-indeed.pzl", "..very-long-name-indeed.pzl"},
        {"C:/Users/x/averyveryverylongfoldername/b.pzl", "../b.pzl"},
        // The same on this system: the root "/" at position 1 is skipped as well.
        {"/home/player/Puzzles/My own puzzles/castle.pzl", "../My own puzzles/castle.pzl"},
        {"/castle-with-a-very-long-name-indeed.pzl", "..very-long-name-indeed.pzl"},
        {"/home/x/averyveryverylongfoldername/b.pzl", "../b.pzl"},
        // A one-letter first folder ("/a/" ends at position 3) goes together with the next name.
        {"/a/bcdefghijklmnopqrstuvwxyz/c.pzl", "../c.pzl"},
        // No separator after position 3 at all.
        {"no-separator-in-this-rather-long-file-name.pzl", "..rather-long-file-name.pzl"},
        // Exactly 30 characters or fewer: unchanged.
        {"/home/player/User/abcdef01.pzl", "/home/player/User/abcdef01.pzl"},
        {"", ""},
    };
    for (const AbbreviateCase& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(ZoRecent::Abbreviate(c.path), c.shortened);
        EXPECT_LE(ZoRecent::Abbreviate(c.path).size(), 30);
    }
}

TEST(ZoRecentAbbreviate, FallbackKeepsTheLastTwentyFiveCharacters)
{
    const QString path = QStringLiteral("/") + QString(40, QLatin1Char('x')) + QStringLiteral("-end.pzl");
    const QString s = ZoRecent::Abbreviate(path);
    EXPECT_EQ(s.size(), 27);
    EXPECT_EQ(s, QStringLiteral("..") + path.right(25));
}

namespace {

/// Characters as the reader sees them: grapheme clusters.
int characters(const QString& s)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    int n = 0;
    while (finder.toNextBoundary() >= 0)
        ++n;
    return n;
}

QString times(const QString& unit, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += unit;
    return s;
}

} // namespace

TEST(ZoRecentAbbreviate, CountsAndCutsWholeCharacters)
{
    const QString grin = QStringLiteral("\U0001F600");                   // one emoji, two UTF-16 units
    const QString acuteE = QStringLiteral("e\u0301");                    // e and a combining acute accent
    const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");         // a flag: two regional indicators
    const QString family = QStringLiteral("\U0001F469\u200D\U0001F467"); // woman, joiner, girl
    const std::vector<AbbreviateCase> cases = {
        // 27 characters but 37 UTF-16 units: short enough, unchanged.
        {"/home/player/" + times(grin, 10) + ".pzl", "/home/player/" + times(grin, 10) + ".pzl"},
        // 28 characters, 31 units.
        {"/home/player/Caf" + acuteE + " Am" + acuteE + "li" + acuteE + ".pzl",
         "/home/player/Caf" + acuteE + " Am" + acuteE + "li" + acuteE + ".pzl"},
        // No separator: the last 25 characters, not 25 units (which would split an emoji).
        {"/" + times(grin, 40), ".." + times(grin, 25)},
        {"/" + times(acuteE, 40), ".." + times(acuteE, 25)},
        {"/" + times(flag, 40), ".." + times(flag, 25)},
        {"/" + times(family, 40), ".." + times(family, 25)},
        // The fourth character is found by characters too: "/", an emoji and "/" are skipped.
        {"/" + grin + "/" + times(grin, 26) + "/c.pzl", "../c.pzl"},
        {"/" + acuteE + "/" + times(acuteE, 22) + "/c.pzl", "../c.pzl"},
        // Exactly 30 characters (32 units) stay whole.
        {"/" + grin + "/" + times("x", 23) + ".pzl", "/" + grin + "/" + times("x", 23) + ".pzl"},
        // Folder names with accents are dropped one at a time, as any other.
        {"/M" + QStringLiteral("u\u0308") + "ller/R" + QStringLiteral("a\u0308") + "tsel/W" + QStringLiteral("u\u0308")
             + "rfel-und-Str" + QStringLiteral("a\u0308") + "ucher.pzl",
         "../W" + QStringLiteral("u\u0308") + "rfel-und-Str" + QStringLiteral("a\u0308") + "ucher.pzl"},
    };
    for (const AbbreviateCase& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString s = ZoRecent::Abbreviate(c.path);
        EXPECT_EQ(s.toStdString(), c.shortened.toStdString());
        EXPECT_LE(characters(s), 30);
        EXPECT_TRUE(s.isValidUtf16());
        // What is kept after the dots starts with a whole character of the path, not a mark.
        const QString kept = s.startsWith("../") ? s.mid(3) : s.startsWith("..") ? s.mid(2) : s;
        ASSERT_TRUE(c.path.endsWith(kept));
        if (!kept.isEmpty()) {
            EXPECT_NE(kept.at(0).category(), QChar::Mark_NonSpacing);
        }
    }
}
