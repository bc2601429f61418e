// The board's state, settings, attach rule and tile size, without mouse input.
#include "board_test_support.h"

#include "board/board_surface.h"
#include "core/shared_values.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace boardtest;

// Qt Test calls a slot ending in _data first, then runs the slot of the same name once for each
// row. Every test makes its own board, but shared::ColorDepth is global: a test that depends on
// the depth sets it before the sheet is loaded.
class BoardStateTest : public QObject {
    Q_OBJECT

private slots:
    void emptyCountCountsOnlyEmptyFigureCells_data();
    void emptyCountCountsOnlyEmptyFigureCells();
    void operationsThatNeedAGridThrowWithoutOne();

    void attachCentresGrabInTheReceivingBoardsTileSize_data();
    void attachCentresGrabInTheReceivingBoardsTileSize();
    void attachHidesTheCursorAndKeepsFloatShown();

    void hideOnAnIdleBoardDrawsNothingAndShowNeverDraws();
    void removeFloatingPentoResetsCursorAndRepaintsEvenWhenIdle();
    void settingTheGridDoesNotRepaint();
    void movesShiftTheGridAndRepaint();

    void missingSettingsTakeDefaults();
    void settingsAtTheirDefaultsAreNotWritten();
    void nonDefaultSettingsRoundTrip();
    void unusableStoredValuesFallBackToDefaults();
    void timerRunsWhileShownAndAfterLoadingSettings();
    void timerPollsOnlyWhileTheShownPieceIsOutside();

    void tileSizeZeroChangesNothing();
    void tileSizeSizesAndCentresTheSurface();
    void boardResizeRecentresAndKeepsTheKeyFieldOutOfSight();
    void tileSizeReloadsTheSheetEveryTime();
    void tileSizeSheetFollowsColourDepth_data();
    void tileSizeSheetFollowsColourDepth();
    void missingSheetFailsAfterTheTileSizeChanged();
    void blockTextureSetsTileSizeFromTextureWidth();
};

void BoardStateTest::emptyCountCountsOnlyEmptyFigureCells_data()
{
    // The column names and types must match the QFETCH lines of the test, which looks them up at
    // run time.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("allBackground");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("expected");
    QTest::newRow("only background") << 14 << 14 << true << 0 << 0;
    // The figure lies inside a ring of background one cell wide, so 14 x 14 leaves 12 * 12 = 144
    // cells. Two pieces of five cells bring that to 134, and 9 x 36 leaves 7 * 34 = 238.
    QTest::newRow("fresh 14 x 14 figure") << 14 << 14 << false << 0 << 144;
    QTest::newRow("two pieces on it") << 14 << 14 << false << 2 << 134;
    QTest::newRow("panel 9 x 36") << 9 << 36 << false << 0 << 7 * 34;
}

void BoardStateTest::emptyCountCountsOnlyEmptyFigureCells()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, allBackground);
    QFETCH(int, pieces);
    QFETCH(int, expected);
    fakes::TestServices services;
    PENTOGRID grid;
    MakeFigure(grid, width, height);
    // Turns the inner cells into background too, so that nothing is left to count.
    if (allBackground)
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                grid.SetGridBackground(x, y);
    for (int i = 0; i < pieces; ++i)
        QVERIFY(grid.AddPento(Piece(1), 1, 1 + i));
    // Counting reads the grid alone, so this board gets no tile size and no texture folder.
    PENTOWINDOW board(services.Services());
    board.SetGrid(&grid);
    QCOMPARE(board.EmptyCount(), expected);
}

void BoardStateTest::operationsThatNeedAGridThrowWithoutOne()
{
    ProgramFolder folder;
    fakes::TestServices services;
    PENTOWINDOW board(services.Services());
    // shared::ProgramFolder is a path string, not the fixture type of the same name used above.
    board.SetTextureFolder(shared::ProgramFolder + "/tiles");
    QVERIFY_THROWS_EXCEPTION(std::logic_error, board.EmptyCount());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, board.MoveLeft());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, board.MoveDown());
    // TileSize fails only after it rebuilt the textures.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, board.SetTileSize(10));
    // The new size and the sheet are already in place when the exception leaves: four tiles of 10
    // pixels make 40 x 40, and (5, 5) is the middle of tile 0.
    QCOMPARE(board.TileWidth(), 10);
    QCOMPARE(board.pctTextures().size(), QSize(40, 40));
    QCOMPARE(board.pctTextures().pixel(5, 5), TileColour(0));
    // A null piece is refused before the board's state changes, so nothing floats afterwards.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, board.SetFloatingPento(nullptr));
    QVERIFY(!board.PentoFloating());
}

void BoardStateTest::attachCentresGrabInTheReceivingBoardsTileSize_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rotations");
    QTest::addColumn<int>("grabX");
    QTest::addColumn<int>("grabY");
    QTest::newRow("T 25, 3 x 3 X piece: 37.5 gives 38") << 25 << 8 << 0 << 38 << 38;
    QTest::newRow("T 25, upright I: 12.5 gives 12") << 25 << 1 << 1 << 12 << 62;
    QTest::newRow("T 25, lying I") << 25 << 1 << 0 << 62 << 12;
    QTest::newRow("T 25, L 4 x 2") << 25 << 2 << 0 << 50 << 25;
    QTest::newRow("T 27, X piece: 40.5 gives 40") << 27 << 8 << 0 << 40 << 40;
    QTest::newRow("T 29, X piece: 43.5 gives 44") << 29 << 8 << 0 << 44 << 44;
    QTest::newRow("T 50, upright I") << 50 << 1 << 1 << 25 << 125;
}

void BoardStateTest::attachCentresGrabInTheReceivingBoardsTileSize()
{
    QFETCH(int, tile);
    QFETCH(int, type);
    QFETCH(int, rotations);
    QFETCH(int, grabX);
    QFETCH(int, grabY);
    ProgramFolder folder;
    fakes::TestServices services;
    PENTOGRID grid;
    MakeFigure(grid, 8, 8);
    PENTOWINDOW source(services.Services());
    source.SetTextureFolder(shared::ProgramFolder + "/tiles");
    PENTOWINDOW receiver(services.Services());
    receiver.SetTextureFolder(shared::ProgramFolder + "/tiles");
    source.SetGrid(&grid);
    receiver.SetGrid(&grid);
    // A tile size that no row uses, so a grab point worked out for the source cannot pass for the
    // receiver's. For the X piece it is 19.5, far from 38.
    source.SetTileSize(13);
    receiver.SetTileSize(static_cast<int16_t>(tile));
    const auto piece = Piece(type, rotations);
    // The same piece goes to the source first and then to the receiver, as when it passes between
    // two boards.
    source.SetFloatingPento(piece);
    receiver.SetFloatingPento(piece);
    QCOMPARE(receiver.GrabX(), grabX);
    QCOMPARE(receiver.GrabY(), grabY);
    QCOMPARE(receiver.FloatingPento(), piece);
    QVERIFY(receiver.PentoFloating());
    // Both boards hold the piece at once, yet each keeps a grab point of its own.
    QVERIFY(source.GrabX() != receiver.GrabX());
}

void BoardStateTest::attachHidesTheCursorAndKeepsFloatShown()
{
    ProgramFolder folder;
    fakes::TestServices services;
    PENTOGRID grid;
    MakeFigure(grid, 8, 8);
    PENTOWINDOW board(services.Services());
    Prepare(board, grid, 25);
    board.PaintAll();
    // The area covers the whole surface after a full repaint; attaching grows it by the piece's box.
    const auto piece = Piece(1, 1);
    piece->SetPosition(-30, 190);
    board.SetFloatingPento(piece);
    QCOMPARE(board.SurfaceCursor(), PENTOWINDOW::CursorShape::Clear);
    // Attaching does not count as showing; the flag changes with ShowFloatingPento.
    QVERIFY(!board.FloatShown());
    QCOMPARE(board.RepaintArea(), (PENTOWINDOW::Area{-30, 0, 200, 190 + 125}));
}

void BoardStateTest::hideOnAnIdleBoardDrawsNothingAndShowNeverDraws()
{
    ProgramFolder folder;
    fakes::TestServices services;
    PENTOGRID grid;
    MakeFigure(grid, 8, 8);
    PENTOWINDOW board(services.Services());
    Prepare(board, grid, 25);
    board.PaintAll();
    // A piece added behind the board's back shows only if something redraws.
    QVERIFY(grid.AddPento(Piece(8), 2, 2));
    const QImage before = board.pctFore()->Image();
    const auto area = board.RepaintArea();

    // With no piece attached there is nothing to erase, so both the picture and the repaint area
    // stay as they were.
    board.HideFloatingPento();
    QCOMPARE(board.pctFore()->Image(), before);
    QCOMPARE(board.RepaintArea(), area);

    const auto piece = Piece(8);
    piece->SetPosition(10, 10);
    board.SetFloatingPento(piece);
    // Sets the flag and leaves the drawing to a later repaint. The X added to the grid would
    // appear if this call drew anything there.
    board.ShowFloatingPento();
    QVERIFY(board.FloatShown());
    QCOMPARE(board.pctFore()->Image(), before);
}

void BoardStateTest::removeFloatingPentoResetsCursorAndRepaintsEvenWhenIdle()
{
    ProgramFolder folder;
    fakes::TestServices services;
    PENTOGRID grid;
    MakeFigure(grid, 8, 8);
    PENTOWINDOW board(services.Services());
    Prepare(board, grid, 25);
    board.PaintAll();
    QVERIFY(grid.AddPento(Piece(8), 2, 2));
    // The X at (2, 2) has its centre in cell (3, 3); 3 * 25 + 12 = 87 is the middle of that cell.
    const QPoint centre(3 * 25 + 12, 3 * 25 + 12);
    // Still the tile of an empty figure cell, since the grid changed without a repaint. After the
    // repaint below, the same pixel shows tile 8, the number of the piece's type.
    QCOMPARE(board.pctFore()->Image().pixel(centre), TileColour(12));

    board.RemoveFloatingPento();
    QCOMPARE(board.pctFore()->Image().pixel(centre), TileColour(8));
    QCOMPARE(board.SurfaceCursor(), PENTOWINDOW::CursorShape::Default);
    QCOMPARE(board.FloatingPento(), nullptr);

    // The second round has a piece attached, whose clear cursor must also be undone on the real
    // widget.
    const auto piece = Piece(1);
    board.SetFloatingPento(piece);
    board.RemoveFloatingPento();
    QVERIFY(!board.PentoFloating());
    QCOMPARE(board.FloatingPento(), nullptr);
    QCOMPARE(board.SurfaceCursor(), PENTOWINDOW::CursorShape::Default);
    QCOMPARE(board.pctFore()->cursor().shape(), Qt::ArrowCursor);
}

void BoardStateTest::settingTheGridDoesNotRepaint()
{
    ProgramFolder folder;
    fakes::TestServices services;
    PENTOGRID first;
    PENTOGRID second;
    MakeFigure(first, 8, 8);
    MakeFigure(second, 8, 8, false);
    PENTOWINDOW board(services.Services());
    QVERIFY(!board.GridAssigned());
    Prepare(board, first, 25);
    board.PaintAll();
    const QImage before = board.pctFore()->Image();
    // The board keeps the address of the caller's grid, as Grid() shows below, so the grid must
    // live as long as the board uses it. The new figure appears with the next PaintAll.
    board.SetGrid(&second);
    QVERIFY(board.GridAssigned());
    QCOMPARE(board.Grid(), &second);
    QCOMPARE(board.pctFore()->Image(), before);
    board.PaintAll();
    QVERIFY(board.pctFore()->Image() != before);
}

void BoardStateTest::movesShiftTheGridAndRepaint()
{
    ProgramFolder folder;
    fakes::TestServices services;
    PENTOGRID grid;
    MakeFigure(grid, 8, 8);
    PENTOWINDOW board(services.Services());
    Prepare(board, grid, 25);
    QVERIFY(grid.AddPento(Piece(8), 2, 2)); // X covers (3,2) (2..4,3) (3,4)
    board.PaintAll();
    // Samples the middle of a cell, away from its edges, and fetches the image anew on each call,
    // so it sees the latest repaint.
    const auto cellColour = [&](int c, int r) { return board.pctFore()->Image().pixel(c * 25 + 12, r * 25 + 12); };
    QCOMPARE(cellColour(3, 3), TileColour(8));

    // The centre of the X goes from (3, 3) to (2, 3), and its arm leaves (4, 3), which must be
    // redrawn as an empty cell.
    board.MoveLeft();
    QCOMPARE(cellColour(2, 3), TileColour(8));
    QCOMPARE(cellColour(4, 3), TileColour(12));
    board.MoveUp();
    QCOMPARE(cellColour(2, 1), TileColour(8));
    board.MoveUp(); // refused by the grid: row 1 is taken; the board still repaints
    QCOMPARE(cellColour(2, 1), TileColour(8));
    // One step right and one down cancel the two moves that succeeded. Had the refused one shifted
    // anything, the piece would not be back at (3, 3).
    board.MoveRight();
    board.MoveDown();
    QCOMPARE(cellColour(3, 3), TileColour(8));
    // A piece lying on the grid has its position in cells, so this is 2 and not 50 pixels.
    QCOMPARE(grid.PentoCollection().front().Pento->X(), 2);
}

void BoardStateTest::missingSettingsTakeDefaults()
{
    fakes::TestServices services;
    PENTOWINDOW board(services.Services());
    // A new board neither redraws nor watches; loading settings, even an empty set, switches both
    // on.
    QVERIFY(!board.Redraw);
    QVERIFY(!board.Watching());
    board.ReadProperties(BoardProperties{});
    QVERIFY(board.Redraw);
    QVERIFY(board.Watching());
    QVERIFY(!board.tmrHideFloat().isActive()); // nothing shown yet: nothing to poll
    // Border style 1 comes with a frame of 2 pixels, style 0 with none.
    QCOMPARE(board.BorderStyle(), 1);
    QCOMPARE(board.pctFore()->FrameWidth(), 2);
    QVERIFY(board.Pickup());
    QVERIFY(!board.DisplayHint());
    QVERIFY(board.BlockTexture().isNull());
    QVERIFY(board.BackTexture().isNull());
    // No background texture: the plain 256 x 128 picture box shows through.
    QCOMPARE(board.BackTileWidth(), 256);
    QCOMPARE(board.BackTileHeight(), 128);
    QCOMPARE(board.TileWidth(), 25); // a quarter of the 101-pixel texture image, 25.25
}

void BoardStateTest::settingsAtTheirDefaultsAreNotWritten()
{
    fakes::TestServices services;
    PENTOWINDOW board(services.Services());
    board.InitProperties();
    BoardProperties stored;
    stored.values.insert("Pickup", false); // left over from an earlier save
    // Saving must remove a key whose value is the default, not merely skip it. Otherwise the old
    // false would be read back next time in place of the default true.
    board.WriteProperties(stored);
    QVERIFY(stored.values.isEmpty());
}

void BoardStateTest::nonDefaultSettingsRoundTrip()
{
    fakes::TestServices services;
    const QImage back = Pattern(16, 12);
    BoardProperties original;
    // The four values all differ from the defaults, so each of them has to be written.
    original.values.insert("BackTexture", back);
    original.values.insert("BorderStyle", 0);
    original.values.insert("Pickup", false);
    original.values.insert("DisplayHint", true);

    PENTOWINDOW board(services.Services());
    board.ReadProperties(original);
    QCOMPARE(board.BorderStyle(), 0);
    QCOMPARE(board.pctFore()->FrameWidth(), 0);
    QVERIFY(!board.Pickup());
    QVERIFY(board.DisplayHint());
    // The background tile takes the size of the loaded picture instead of the plain 256 x 128 box.
    QCOMPARE(board.BackTileWidth(), 16);
    QCOMPARE(board.BackTileHeight(), 12);

    BoardProperties saved;
    board.WriteProperties(saved);
    // A block texture was never set, so it adds no fifth key.
    QCOMPARE(saved.values.keys(), (QStringList{"BackTexture", "BorderStyle", "DisplayHint", "Pickup"}));
    QCOMPARE(saved.ReadImage("BackTexture"), back);
    // The fallback passed to each read is the opposite of the expected value, so a missing key
    // cannot pass as a stored one.
    QCOMPARE(saved.ReadInt16("BorderStyle", 1), 0);
    QCOMPARE(saved.ReadBool("Pickup", true), false);
    QCOMPARE(saved.ReadBool("DisplayHint", false), true);
}

void BoardStateTest::unusableStoredValuesFallBackToDefaults()
{
    fakes::TestServices services;
    BoardProperties stored;
    stored.values.insert("BackTexture", QString("not a picture"));
    // Loading accepts border styles 0 and 1 and replaces others with the default 1. The setter,
    // called directly below, throws instead and keeps the current style.
    stored.values.insert("BorderStyle", 7);
    stored.values.insert("Pickup", QString("perhaps"));
    // Text that reads as a boolean is still usable, so this one is taken, unlike "perhaps" above.
    stored.values.insert("DisplayHint", QString("true"));
    PENTOWINDOW board(services.Services());
    board.ReadProperties(stored);
    QVERIFY(board.BackTexture().isNull());
    QCOMPARE(board.BorderStyle(), 1);
    QVERIFY(board.Pickup());
    QVERIFY(board.DisplayHint());
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, board.SetBorderStyle(2));
    QCOMPARE(board.BorderStyle(), 1);
}

void BoardStateTest::timerRunsWhileShownAndAfterLoadingSettings()
{
    fakes::TestServices services;
    PENTOWINDOW board(services.Services());
    board.move(200, 200);
    board.show();
    QVERIFY(board.Watching());
    // Hiding ends the watch. Loading settings starts it again although the board is still hidden,
    // so the watch does not depend on visibility alone.
    board.hide();
    QVERIFY(!board.Watching());
    board.ReadProperties(BoardProperties{});
    QVERIFY(board.Watching());
}

void BoardStateTest::timerPollsOnlyWhileTheShownPieceIsOutside()
{
    fakes::TestServices services;
    PENTOWINDOW board(services.Services());
    board.ReadProperties(BoardProperties{});
    // No grid or tile sheet is prepared: attaching, showing, hiding and removing a piece work
    // without them here.
    auto piece = std::make_shared<PENTO>();
    piece->SetPentoType(8);
    board.SetFloatingPento(piece);
    // The timer needs three things at once: watching switched on, a piece shown, and the pointer
    // outside the board. Here the second is missing.
    QVERIFY(!board.tmrHideFloat().isActive()); // attached but not shown here
    QVERIFY(!board.PointerInside());
    board.ShowFloatingPento();
    QVERIFY(board.tmrHideFloat().isActive());
    QCOMPARE(board.tmrHideFloat().interval(), PENTOWINDOW::OutsideWatchInterval);
    board.HideFloatingPento();
    QVERIFY(!board.tmrHideFloat().isActive());
    board.ShowFloatingPento();
    QVERIFY(board.tmrHideFloat().isActive());
    board.RemoveFloatingPento(); // an idle board that was never captured has nothing to report
    QVERIFY(!board.tmrHideFloat().isActive());
    // Watching is the wish to poll and outlasts the timer, which stops whenever there is nothing
    // to poll for.
    QVERIFY(board.Watching());
}

void BoardStateTest::tileSizeZeroChangesNothing()
{
    ProgramFolder folder;
    fakes::TestServices services;
    PENTOGRID grid;
    MakeFigure(grid, 8, 8);
    PENTOWINDOW board(services.Services());
    board.SetTextureFolder(shared::ProgramFolder + "/tiles");
    Prepare(board, grid, 20);
    const QRect geometry = board.pctFore()->geometry();
    const QImage textures = board.pctTextures();
    // Zero is ignored without an error, whereas a negative size throws. Neither may touch the
    // current size of 20.
    board.SetTileSize(0);
    QCOMPARE(board.TileWidth(), 20);
    QCOMPARE(board.pctFore()->geometry(), geometry);
    QCOMPARE(board.pctTextures(), textures);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, board.SetTileSize(-3));
    QCOMPARE(board.TileWidth(), 20);
}

void BoardStateTest::tileSizeSizesAndCentresTheSurface()
{
    ProgramFolder folder;
    fakes::TestServices services;
    PENTOGRID grid;
    MakeFigure(grid, 9, 36);
    PENTOWINDOW board(services.Services());
    board.SetTextureFolder(shared::ProgramFolder + "/tiles");
    // The surface is centred when the tile size is set, so the board must have its own size before
    // that.
    board.resize(300, 500);
    Prepare(board, grid, 10);
    // Nine columns and 36 rows of 10 pixels make 90 x 360, placed at (105, 70). The picture loses
    // 2 pixels of frame on each side, hence 86 x 356.
    QCOMPARE(board.pctFore()->geometry(), QRect((300 - 90) / 2, (500 - 360) / 2, 90, 360));
    QCOMPARE(board.pctFore()->Image().size(), QSize(86, 356)); // inside the 2-pixel frame
    // Tile i sits in column i % 4 and row i / 4 of the sheet. Tile 6, for example, is in column 2,
    // row 1, and is sampled at its middle, (25, 15).
    for (int i = 0; i < 16; ++i)
        QCOMPARE(board.pctTextures().pixel((i % 4) * 10 + 5, (i / 4) * 10 + 5), TileColour(i));

    // A grid larger than the board gives a negative place; C++ division truncates like the original.
    board.SetTileSize(15);
    // Across, 165 / 2 = 82.5 is cut to 82; down, -40 / 2 = -20 puts the top above the board's
    // edge.
    QCOMPARE(board.pctFore()->geometry(), QRect((300 - 135) / 2, (500 - 540) / 2, 135, 540));
    QCOMPARE(board.pctFore()->y(), -20);
}

void BoardStateTest::boardResizeRecentresAndKeepsTheKeyFieldOutOfSight()
{
    ProgramFolder folder;
    fakes::TestServices services;
    QWidget host;
    host.resize(500, 500);
    host.move(150, 150);
    PENTOGRID grid;
    MakeFigure(grid, 8, 8);
    // The host is the Qt parent and deletes the board, so the test does not.
    auto* board = new PENTOWINDOW(services.Services(), &host);
    board->setGeometry(10, 10, 300, 300);
    Prepare(*board, grid, 25);
    host.show();
    // The window must be on screen first, so that the resize reaches the board at once and
    // visibleRegion has a meaning.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(grid.AddPento(Piece(8), 2, 2));
    board->resize(260, 240);
    // The surface keeps its 200 x 200 pixels: (260 - 200) / 2 = 30 and (240 - 200) / 2 = 20.
    QCOMPARE(board->pctFore()->geometry(), QRect(30, 20, 200, 200));
    // The field starts at the board's height of 240, just below its lower edge, where the parent
    // clips it. Qt gives no keyboard focus to a hidden widget, so it is moved out of sight rather
    // than hidden.
    QCOMPARE(board->txtKey()->geometry().top(), 240);
    QCOMPARE(board->txtKey()->x(), 30);
    QVERIFY(!board->Resizing());
    // The resize ends with a full repaint, which shows the piece added meanwhile.
    QCOMPARE(board->pctFore()->Image().pixel(3 * 25 + 12, 3 * 25 + 12), TileColour(8));
    QVERIFY(board->txtKey()->visibleRegion().isEmpty());
}

void BoardStateTest::tileSizeReloadsTheSheetEveryTime()
{
    ProgramFolder folder;
    fakes::TestServices services;
    PENTOGRID grid;
    MakeFigure(grid, 8, 8);
    PENTOWINDOW board(services.Services());
    board.SetTextureFolder(shared::ProgramFolder + "/tiles");
    Prepare(board, grid, 20);
    QCOMPARE(board.pctTextures().pixel(5, 5), TileColour(0));
    QImage changed = Sheet(TileColour);
    changed.fill(Qt::blue);
    QVERIFY(changed.save(folder.TilesFile("tiles.bmp"), "BMP"));
    // The size is the same as before, yet the file is read again; skipping equal sizes would keep
    // the old picture.
    board.SetTileSize(20);
    QCOMPARE(board.pctTextures().pixel(5, 5), qRgb(0, 0, 255));
}

void BoardStateTest::tileSizeSheetFollowsColourDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("jpeg");
    // The limit lies between 15 and 16 bits: from 16 up the JPEG sheet is used, below that the
    // BMP, which also serves a depth of 0.
    QTest::newRow("32 bits: JPEG") << 32 << true;
    QTest::newRow("16 bits: JPEG") << 16 << true;
    QTest::newRow("15 bits: BMP") << 15 << false;
    QTest::newRow("8 bits: BMP") << 8 << false;
    QTest::newRow("not yet known: BMP") << 0 << false;
}

void BoardStateTest::tileSizeSheetFollowsColourDepth()
{
    QFETCH(int, depth);
    QFETCH(bool, jpeg);
    // Both sheets exist and differ in colour, so the pixels tell which of them was loaded.
    ProgramFolder folder(true, true);
    // Must come before Prepare, which sets the tile size and so picks the sheet by this depth.
    shared::ColorDepth = depth;
    fakes::TestServices services;
    PENTOGRID grid;
    MakeFigure(grid, 8, 8);
    PENTOWINDOW board(services.Services());
    Prepare(board, grid, 32);
    for (int i : {0, 5, 12}) {
        // The middle of a tile is sampled, where neighbours blend in least: tile 5 is in column 1,
        // row 1, so at (48, 48).
        const QRgb got = board.pctTextures().pixel((i % 4) * 32 + 16, (i / 4) * 32 + 16);
        const QRgb want = jpeg ? JpegTileColour(i) : TileColour(i);
        // JPEG is lossy, so each channel may be off by up to 6.
        QVERIFY2(qAbs(qRed(got) - qRed(want)) <= 6 && qAbs(qGreen(got) - qGreen(want)) <= 6
                     && qAbs(qBlue(got) - qBlue(want)) <= 6,
                 qPrintable(QString("tile %1: got %2, want %3").arg(i).arg(got, 0, 16).arg(want, 0, 16)));
    }
}

void BoardStateTest::missingSheetFailsAfterTheTileSizeChanged()
{
    ProgramFolder folder(true, false);
    fakes::TestServices services;
    PENTOGRID grid;
    MakeFigure(grid, 8, 8);
    PENTOWINDOW board(services.Services());
    board.SetTextureFolder(shared::ProgramFolder + "/tiles");
    board.resize(300, 300);
    Prepare(board, grid, 20);
    const QRect geometry = board.pctFore()->geometry();

    shared::ColorDepth = 24; // wants tiles.jpg, which is not there
    // A sheet that cannot be loaded comes back as error text, not as an exception.
    const QString error = board.SetTileSize(30);
    QVERIFY2(error.contains("tiles/tiles.jpg"), qPrintable(error));
    QCOMPARE(board.TileWidth(), 30);
    // The tile size and the 4 * 30 = 120 pixel texture image change before the sheet is loaded,
    // the surface only after it. A failed load therefore leaves the surface at its old place and
    // size.
    QCOMPARE(board.pctTextures().size(), QSize(120, 120));
    QCOMPARE(board.pctFore()->geometry(), geometry);

    shared::ColorDepth = 8;
    QVERIFY(QFile::remove(folder.TilesFile("tiles.bmp")));
    // The temporary QFile creates the file and closes it at once. A sheet that exists but holds no
    // picture is reported in the same way as a missing one.
    QVERIFY(QFile(folder.TilesFile("tiles.bmp")).open(QIODevice::WriteOnly)); // empty: unreadable
    QVERIFY(board.SetTileSize(22).contains("tiles/tiles.bmp"));
    QCOMPARE(board.TileWidth(), 22);
}

void BoardStateTest::blockTextureSetsTileSizeFromTextureWidth()
{
    ProgramFolder folder;
    fakes::TestServices services;
    PENTOGRID grid;
    MakeFigure(grid, 8, 8);
    PENTOWINDOW board(services.Services());
    board.SetTextureFolder(shared::ProgramFolder + "/tiles");
    const QImage picture = Sheet(TileColour);
    // Works without a grid. The tile size comes from the width of the texture image, not from the
    // picture handed in: 101 / 4 = 25.25, cut to 25.
    board.SetBlockTexture(picture);
    QCOMPARE(board.TileWidth(), 25); // the texture image keeps its 101 pixels
    QCOMPARE(board.pctTextures().size(), QSize(101, 85));
    QCOMPARE(board.BlockTexture(), picture);
    // SetTileSize throws without a grid, so it is assigned first.
    board.SetGrid(&grid);
    board.SetTileSize(30);
    // The texture image is now 4 * 30 = 120 pixels wide, so the same picture gives a tile size of
    // 30 this time.
    board.SetBlockTexture(picture);
    QCOMPARE(board.TileWidth(), 30);
    QCOMPARE(board.BlockTexture(), picture); // what was written, not the scaled sheet
}

QTEST_MAIN(BoardStateTest)
#include "test_board_state.moc"
