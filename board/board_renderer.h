// What a board draws and how: the texture sheet, the background, composing an area of the surface
// (cells, outlines, marks, the floating piece, the drop preview) and showing it in one copy.
#pragma once

#include "board/board_cells.h"
#include "board/carry.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class BoardSurface;
class QPainter;

/// A mark a hint puts on the board: grid cells outlined together in the colour of their kind.
struct BoardHintMark {
    enum class Kind {
        /// The empty cell to look at.
        Cell,
        /// Where a piece must lie.
        Place,
        /// A lying piece that has to go.
        Blocking,
        /// The piece to take, on the panel.
        Piece,
    };
    Kind kind = Kind::Cell;
    std::vector<QPoint> cells;
    bool operator==(const BoardHintMark&) const = default;
};

/// Partial repaints: the repaint area holds what the next redraw composes; after each redraw it is
/// the floating piece's box, which the next move grows by the piece's new box. The floating piece
/// and the drop preview come from the carry, as this board shows them.
class BoardRenderer {
public:
    /// The drop preview's outline: where the grid would take the piece, and where it would not.
    static constexpr QRgb PreviewAcceptedColour = 0xFF50FF50;
    static constexpr QRgb PreviewRefusedColour = 0xFFFF2828;

    /// `view` is the board in its carry; `dropPreview` the board's switch for the preview.
    BoardRenderer(const BoardCells& cells, BoardSurface& surface, const Carry::View& view, const bool& dropPreview);
    void SetCarry(const Carry* carry) { carry_ = carry; }
    /// Runs at every redraw, before it composes: what the board shows may have changed.
    std::function<void()> Redrawn;

    // Textures.
    void SetTextureFolder(const QString& folder) { textureFolder_ = folder; }
    /// Textures for the tile size from the texture sheet; empty when done, otherwise why the
    /// sheet could not be read (the textures are then blank).
    QString LoadSheet();
    /// Rebuilds the textures from the sheet for the surface's scale.
    void BuildTextures(int scale);
    /// Puts the picture into the texture image (which keeps its size); returns the tile size that
    /// follows: a quarter of the texture image's width.
    int16_t SetBlockTexture(const QImage& image);
    QImage BlockTexture() const { return blockTexture_; }
    void SetBackTexture(const QImage& image);
    QImage BackTexture() const { return backTexture_; }
    const QImage& Textures() const { return textures_; }
    int16_t BackTileWidth() const { return backTileWidth_; }
    int16_t BackTileHeight() const { return backTileHeight_; }
    /// A background tile no picture can give (for tests of the guard against it).
    void ForceBackTileWidth(int16_t w) { backTileWidth_ = w; }

    // Composing.
    BoardArea RepaintArea() const { return repaintArea_; }
    void SetRepaintArea(const BoardArea& area) { repaintArea_ = area; }
    /// The whole surface.
    void RepaintAll();
    /// Grows the repaint area by the floating piece's box, where this board draws it.
    void ExtendRepaintArea();
    /// Composes the repaint area and shows it on the surface in one block copy.
    void RedrawArea();
    /// The last redraw drew the floating piece.
    bool DrewPiece() const { return drewPiece_; }
    /// The floating piece's box on this board.
    BoardArea PieceBox() const;

    // The drop preview.
    QList<QPoint> PreviewCells() const;
    bool PreviewAccepted() const;
    bool Previewing() const { return previewSpot().has_value(); }

    // Marks.
    /// Replaces the hint marks, redrawing only the cells the old and the new ones cover.
    void SetHintMarks(std::vector<BoardHintMark> marks, bool mayRedraw);
    const std::vector<BoardHintMark>& HintMarks() const { return hintMarks_; }
    /// The piece marked for the keyboard (0: none); repaints both marks.
    void SetKeyMark(int32_t id, bool mayRedraw);
    int32_t KeyMark() const { return keyMark_; }
    /// The box of the cells of a piece of the grid, empty for none.
    BoardArea CellsBoxOf(int32_t id) const;

private:
    struct PreviewSpot {
        QPoint cell; ///< the grid cell of the piece's origin
        bool accepted = false;
    };
    std::optional<PreviewSpot> previewSpot() const;
    /// The five cells an outline goes round, and its colour.
    struct PreviewOutline {
        std::array<QPoint, 5> cells;
        bool accepted = false;
        bool operator==(const PreviewOutline&) const = default;
    };
    std::optional<PreviewOutline> previewOutline() const;
    void extendByPreview();
    bool composeArea();
    bool composeInto(QImage& buffer) const;
    bool drawGround(QImage& buffer, bool cells) const;
    int textureAt(int c, int r) const; ///< the texture a cell shows, -1 for the background
    const QImage& backgroundAtScale(int scale) const;
    void drawBackground(QPainter& p, const QImage& buffer) const;
    void drawCells(QPainter& p, const QImage& buffer) const;
    void drawOutlines(QImage& buffer) const;
    void drawFloatingPento(QImage& buffer) const;
    void drawPreview(QImage& buffer) const;
    void drawHintMarks(QImage& buffer) const;
    void drawKeyMark(QImage& buffer) const;
    bool floatingHere() const { return carry_->Floating() && carry_->ShownOn(&view_); }

    const BoardCells& cells_;
    BoardSurface& surface_;
    const Carry::View& view_;
    const bool& dropPreview_;
    const Carry* carry_ = nullptr;

    QString textureFolder_;
    QImage blockTexture_;
    QImage backTexture_;
    QImage sheet_;                    ///< the texture sheet as read, kept to rebuild the textures for a new scale
    QImage textures_;                 ///< pctTextures: the sheet scaled to the tile size at the surface's scale
    QImage background_;               ///< pctBackground
    mutable QImage scaledBackground_; ///< background_ at scaledBackgroundScale_, made when first drawn
    mutable int scaledBackgroundScale_ = 0;
    QImage back_; ///< pctBack: the composition buffer
    int16_t backTileWidth_ = 0;
    int16_t backTileHeight_ = 0;

    BoardArea repaintArea_;
    bool drewPiece_ = false;
    std::optional<PreviewOutline> shownPreview_; ///< the outline as the last redraw left it
    std::vector<BoardHintMark> hintMarks_;
    int32_t keyMark_ = 0;
};
