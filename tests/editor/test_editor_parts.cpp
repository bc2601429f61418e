// The editor's window-free parts: layout arithmetic, the save dialog's extension rule, button pictures.
#include "core/program_folders.h"
#include "editor/editor_file_dialog.h"
#include "editor/editor_layout.h"
#include "editor/piece_pictures.h"
#include "model/pento.h"

#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

using editor_layout::Arrange;
using editor_layout::Twips;

struct LayoutCase {
    const char* name;
    double clientWidth, clientHeight; // twips
    double tppX, tppY;
    Twips before;
    Twips board;
    bool widthSkipped, heightSkipped;
    int tile; // -1: the step is skipped
};

TEST(EditorLayout, PlacesTheBoardAndSizesItsTiles)
{
    const std::vector<LayoutCase> cases = {
        // 1000 x 700 pixels at 96 DPI: width 759 px / 16 = 47.4, height 684 / 16 = 42.75 -> 43.
        {"height decides", 15000, 10500, 15, 15, {}, {3615, 120, 11385, 10260}, false, false, 43},
        // 1600 x 1200: width 1359 / 16 = 84.9 -> 85; height 1184 / 16 = 74 -> 74.
        {"wide screen", 24000, 18000, 15, 15, {}, {3615, 120, 20385, 17760}, false, false, 74},
        // Width 400 px -> 25 exactly; height 800 px -> 50: the width decides.
        {"width decides", 3615 + 6000, 12240, 15, 15, {}, {3615, 120, 6000, 12000}, false, false, 25},
        // Halves go to the even neighbour: 200 px / 16 = 12.5 -> 12; 232 / 16 = 14.5 -> 14 (taller, unused).
        {"half to even (width)", 3615 + 3000, 3720, 15, 15, {}, {3615, 120, 3000, 3480}, false, false, 12},
        // 600 px across gives 37.5 -> 38; 296 px down gives 18.5 < 38 -> 18.
        {"half to even (height)", 3615 + 9000, 4680, 15, 15, {}, {3615, 120, 9000, 4440}, false, false, 18},
        // 120 DPI: 12 twips to the pixel.
        {"other resolution", 3615 + 9600, 12240, 12, 12, {}, {3615, 120, 9600, 12000}, false, false, 50},
        // Narrower than the board's left edge: the width keeps its old value and the tile uses it.
        {"too narrow", 3000, 10500, 15, 15, {0, 0, 4800, 4800}, {3615, 120, 4800, 10260}, true, false, 20},
        // Lower than two margins: the height keeps its old value.
        {"too low", 15000, 200, 15, 15, {0, 0, 100, 2400}, {3615, 120, 11385, 2400}, false, true, 10},
        // Nothing fits and nothing was there: a zero tile, which the board ignores.
        {"tiny and new", 100, 100, 15, 15, {}, {3615, 120, 0, 0}, true, true, 0},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = Arrange(c.clientWidth, c.clientHeight, c.tppX, c.tppY, c.before);
        EXPECT_DOUBLE_EQ(a.Board.Left, c.board.Left);
        EXPECT_DOUBLE_EQ(a.Board.Top, c.board.Top);
        EXPECT_DOUBLE_EQ(a.Board.Width, c.board.Width);
        EXPECT_DOUBLE_EQ(a.Board.Height, c.board.Height);
        EXPECT_EQ(a.WidthSkipped, c.widthSkipped);
        EXPECT_EQ(a.HeightSkipped, c.heightSkipped);
        ASSERT_EQ(a.TileSize.has_value(), c.tile >= 0);
        if (a.TileSize) {
            EXPECT_EQ(*a.TileSize, c.tile);
        }
    }
}

TEST(EditorLayout, ATileTooBigForSixteenBitsIsSkipped)
{
    const auto a = Arrange(3615 + 16.0 * 15 * 40000, 16.0 * 15 * 40000, 15, 15, {});
    EXPECT_FALSE(a.TileSize.has_value());
}

struct ExtensionCase {
    QString chosen;
    QString saved;
};

TEST(EditorFileDialog, ANameWithoutExtensionGetsPzl)
{
    const std::vector<ExtensionCase> cases = {
        {"/home/player/User/castle", "/home/player/User/castle.pzl"},
        {"/home/player/User/castle.pzl", "/home/player/User/castle.pzl"},
        {"/home/player/User/castle.PZL", "/home/player/User/castle.PZL"},
        {"/home/player/User/castle.v2", "/home/player/User/castle.v2"},         // has one already
        {"/home/player/my.folder/castle", "/home/player/my.folder/castle.pzl"}, // dots in folders don't count
        {"/home/player/User/My own castle", "/home/player/User/My own castle.pzl"},
    };
    for (const ExtensionCase& c : cases)
        EXPECT_EQ(EditorFileDialog::WithDefaultExtension(c.chosen, "pzl"), c.saved) << c.chosen.toStdString();
}

TEST(EditorFileDialog, KeepsItsFileNameBetweenUses)
{
    fakes::FileDialogs dialogs;
    EditorFileDialog d(dialogs);
    d.InitDir = "/home/player/User";
    dialogs.answers = {QString("/home/player/User/castle"), std::nullopt, QString("/tmp/a.pzl")};

    EXPECT_EQ(d.ShowSave(nullptr), QString("/home/player/User/castle.pzl"));
    EXPECT_EQ(d.FileName, "/home/player/User/castle.pzl");
    EXPECT_EQ(d.ShowSave(nullptr), std::nullopt); // cancelled: the name stays
    EXPECT_EQ(d.FileName, "/home/player/User/castle.pzl");
    EXPECT_EQ(d.ShowOpen(nullptr), QString("/tmp/a.pzl"));

    ASSERT_EQ(dialogs.shown.size(), 3u);
    const auto& first = dialogs.shown[0];
    EXPECT_EQ(first.kind, platform::FileDialogRequest::Kind::Save);
    EXPECT_EQ(first.title, "Open Puzzle");
    EXPECT_EQ(first.filter, "Pentomino Puzzles (*.pzl)|*.pzl");
    EXPECT_EQ(first.defaultExtension, "pzl");
    EXPECT_EQ(first.folder, "/home/player/User");
    EXPECT_EQ(first.fileName, "");
    EXPECT_EQ(dialogs.shown[1].fileName, "/home/player/User/castle.pzl");
    EXPECT_EQ(dialogs.shown[2].kind, platform::FileDialogRequest::Kind::Open);
}

TEST(EditorFileDialog, AnOpenedNameIsTakenAsItIs)
{
    fakes::FileDialogs dialogs;
    EditorFileDialog d(dialogs);
    dialogs.answers = {QString("/home/player/User/noextension")};
    EXPECT_EQ(d.ShowOpen(nullptr), QString("/home/player/User/noextension"));
}

namespace {

QColor tileColour(int index)
{
    return QColor::fromHsv((index * 29) % 360, 200, 120 + (index % 3) * 40);
}

QImage flatSheet()
{
    QImage sheet(256, 256, QImage::Format_RGB32);
    QPainter p(&sheet);
    for (int i = 0; i < 16; ++i)
        p.fillRect((i % 4) * 64, (i / 4) * 64, 64, 64, tileColour(i));
    return sheet;
}

} // namespace

TEST(PiecePictures, EachPieceShowsItsOwnTextureLaidFlatAndCentred)
{
    const QImage sheet = flatSheet();
    const QSize size(67, 42); // a 1095 x 720 twips button at 96 DPI, less its frame
    const int s = piece_pictures::CellSizeFor(size);
    EXPECT_EQ(s, 12);
    for (int16_t type = 0; type < PENTO::TypeCount; ++type) {
        SCOPED_TRACE(type);
        const QImage picture = piece_pictures::Draw(type, size, sheet);
        ASSERT_EQ(picture.size(), size);
        int textured = 0, white = 0, shadow = 0, other = 0;
        QRect box;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.alpha() == 0)
                    continue;
                if (c.alpha() < 255) {
                    ++shadow;
                    continue;
                }
                box |= QRect(x, y, 1, 1);
                if (c.rgb() == tileColour(type).rgb())
                    ++textured;
                else if (c.rgb() == QColor(Qt::white).rgb())
                    ++white;
                else
                    ++other;
            }
        // The five squares in the tile's colour inside a white outline, and a thin shadow beside them.
        EXPECT_EQ(textured + white, 5 * s * s);
        EXPECT_EQ(other, 0);
        EXPECT_GT(white, 0);
        EXPECT_GT(shadow, 0);
        EXPECT_LT(shadow, 5 * 2 * s);
        EXPECT_GE(box.width(), box.height());
        // Centred within a pixel either way.
        EXPECT_LE(std::abs(box.left() - (size.width() - 1 - box.right())), 1);
        EXPECT_LE(std::abs(box.top() - (size.height() - 1 - box.bottom())), 1);
    }
}

TEST(PiecePictures, WithoutASheetThePieceIsStillDrawn)
{
    const QImage picture = piece_pictures::Draw(8, QSize(67, 42), QImage());
    const int s = piece_pictures::CellSizeFor(QSize(67, 42));
    // The X piece: its centre square is covered.
    EXPECT_NE(picture.pixelColor(33, 21).alpha(), 0);
    int solid = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            solid += picture.pixelColor(x, y).alpha() == 255;
    EXPECT_EQ(solid, 5 * s * s);
}

TEST(PiecePictures, TheSheetFollowsTheColourDepth)
{
    EXPECT_EQ(program_folders::TextureSheetIn(program_folders::TextureFolder("/p"), 32), "/p/tiles/tiles.jpg");
    EXPECT_EQ(program_folders::TextureSheetIn(program_folders::TextureFolder("/p"), 16), "/p/tiles/tiles.jpg");
    EXPECT_EQ(program_folders::TextureSheetIn(program_folders::TextureFolder("/p"), 15), "/p/tiles/tiles.bmp");
}
