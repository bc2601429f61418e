// How a board draws: the texture sheet, the background, cells, outlines and the floating piece.
#include "board_renderer.h"

#include "board/board_surface.h"
#include "board/pixel_blocks.h"
#include "core/program_folders.h"
#include "core/shared_values.h"
#include "platform/rounding.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

const QColor BufferColour(0x00, 0x80, 0x80);
constexpr QRgb OutlineColour = 0xFFFFFFFF;
constexpr int SheetTile = 64;
constexpr int EmptyCellTexture = 12;

/// Where a walk with step s starts so that its positions are multiples of s in surface coordinates.
/// C++'s % keeps the dividend's sign, which is what lines the tiles up left of the origin too.
int walkStart(int32_t origin, int step)
{
    return -(origin % step);
}

/// Visits the tile positions of the buffer that show a figure cell: inside the grid, never at
/// negative surface positions, and not background (which has no tile and no outline).
/// The buffer's scale: device pixels per surface pixel (2 on a HiDPI screen).
int scaleOf(const QImage& image)
{
    return std::max(1, platform::RoundHalfEven(image.devicePixelRatio()));
}

/// The buffer's size in surface pixels.
QSize logicalSize(const QImage& image)
{
    const int s = scaleOf(image);
    return {image.width() / s, image.height() / s};
}

template <typename Visit>
void forEachFigureCell(const QImage& buffer, const BoardArea& area, int t, const PENTOGRID& grid, Visit&& visit)
{
    const QSize size = logicalSize(buffer);
    for (int y = walkStart(area.Top, t); y <= size.height(); y += t) {
        const int py = y + area.Top;
        if (py < 0)
            continue;
        const int r = py / t;
        if (r >= grid.Height())
            continue;
        for (int x = walkStart(area.Left, t); x <= size.width(); x += t) {
            const int px = x + area.Left;
            if (px < 0)
                continue;
            const int c = px / t;
            if (c >= grid.Width() || grid.IsBackground(c, r))
                continue;
            visit(x, y, c, r);
        }
    }
}

/// Whites the device pixels of a surface rectangle, clipped to the image.
void fillOutline(QImage& image, int x, int y, int width, int height)
{
    const int s = scaleOf(image);
    const int left = std::max(x * s, 0);
    const int right = std::min((x + width) * s, image.width());
    const int top = std::max(y * s, 0);
    const int bottom = std::min((y + height) * s, image.height());
    for (int row = top; row < bottom; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int i = left; i < right; ++i)
            line[i] = OutlineColour;
    }
}

void fillRow(QImage& image, int x, int y, int length)
{
    fillOutline(image, x, y, length, 1);
}

void fillColumn(QImage& image, int x, int y, int length)
{
    fillOutline(image, x, y, 1, length);
}

/// Draws tile `index` of the texture image with its top-left corner at surface position (x, y);
/// the source is in the image's own pixels, which the painter maps to t surface pixels.
void drawTile(QPainter& p, int x, int y, const QImage& textures, int t, int index)
{
    const int d = t * scaleOf(textures);
    p.drawImage(x, y, textures, d * (index % 4), d * (index / 4), d, d);
}

/// True when tiles can be block-copied into the buffer: both at the same scale and pixel layout.
bool copiesTiles(const QImage& buffer, const QImage& textures)
{
    return scaleOf(textures) == scaleOf(buffer) && buffer.format() == QImage::Format_RGB32
        && textures.format() == QImage::Format_RGB32;
}

/// drawTile as a block copy, for a buffer copiesTiles allows.
void copyTile(QImage& buffer, int x, int y, const QImage& textures, int t, int index)
{
    const int s = scaleOf(buffer);
    const int d = t * s;
    pixel_blocks::Copy(buffer, QPoint(x * s, y * s), textures, QRect(d * (index % 4), d * (index / 4), d, d));
}

} // namespace

BoardRenderer::BoardRenderer(const BoardCells& cells, BoardSurface& surface, const Carry::View& view,
                             const bool& dropPreview)
    : cells_(cells), surface_(surface), view_(view), dropPreview_(dropPreview)
{
    textures_ = QImage(101, 85, QImage::Format_RGB32);
    textures_.fill(BufferColour);
    background_ = QImage(256, 128, QImage::Format_RGB32);
    background_.fill(BufferColour);
}

QString BoardRenderer::LoadSheet()
{
    const int16_t n = cells_.tile;
    textures_ = QImage(4 * n, 4 * n, QImage::Format_RGB32);
    textures_.fill(BufferColour);
    const QString file = program_folders::TextureSheetIn(textureFolder_, shared::ColorDepth);
    QImageReader reader(file);
    const QImage sheet = reader.read();
    if (sheet.isNull())
        return QCoreApplication::translate("PENTOWINDOW", "Cannot read the texture sheet %1: %2")
            .arg(file, reader.errorString());
    sheet_ = sheet;
    BuildTextures(surface_.Scale());
    return {};
}

void BoardRenderer::BuildTextures(int scale)
{
    if (sheet_.isNull() || cells_.tile <= 0)
        return;
    // On a screen of scale 2 a tile is drawn at twice its size in device pixels, from the sheet.
    const int d = cells_.tile * scale;
    textures_ = QImage(4 * d, 4 * d, QImage::Format_RGB32);
    textures_.fill(BufferColour);
    // Each 64-pixel tile is scaled on its own, so no tile bleeds into its neighbour at the seams.
    QPainter p(&textures_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int index = 0; index < 16; ++index) {
        const int col = index % 4;
        const int row = index / 4;
        const QImage tile = sheet_.copy(col * SheetTile, row * SheetTile, SheetTile, SheetTile)
                                .convertToFormat(QImage::Format_RGB32)
                                .scaled(d, d, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage(col * d, row * d, tile);
    }
    p.end();
    textures_.setDevicePixelRatio(scale);
}

int16_t BoardRenderer::SetBlockTexture(const QImage& image)
{
    blockTexture_ = image;
    sheet_ = QImage(); // a new scale keeps this picture rather than the sheet's tiles
    // The texture image keeps its own size; the picture only shows in its top-left corner.
    textures_.fill(BufferColour);
    if (!image.isNull()) {
        QPainter p(&textures_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, image);
    }
    return static_cast<int16_t>(platform::RoundHalfEven(textures_.deviceIndependentSize().width() / 4.0));
}

void BoardRenderer::SetBackTexture(const QImage& image)
{
    backTexture_ = image;
    if (!image.isNull())
        background_ = image.convertToFormat(QImage::Format_RGB32);
    else
        background_.fill(BufferColour);
    backTileWidth_ = static_cast<int16_t>(background_.width());
    backTileHeight_ = static_cast<int16_t>(background_.height());
    scaledBackgroundScale_ = 0;
}

void BoardRenderer::RepaintAll()
{
    repaintArea_ = {0, 0, surface_.width(), surface_.height()};
    RedrawArea();
}

BoardArea BoardRenderer::PieceBox() const
{
    const std::shared_ptr<PENTO>& p = carry_->Piece();
    if (!p)
        return repaintArea_;
    const QPoint c = carry_->CornerOn(&view_);
    const int32_t t = cells_.tile;
    return {c.x(), c.y(), c.x() + p->Width() * t, c.y() + p->Height() * t};
}

void BoardRenderer::ExtendRepaintArea()
{
    if (!carry_->Piece())
        return;
    const BoardArea box = PieceBox();
    repaintArea_.Left = std::min(repaintArea_.Left, box.Left);
    repaintArea_.Right = std::max(repaintArea_.Right, box.Right);
    repaintArea_.Top = std::min(repaintArea_.Top, box.Top);
    repaintArea_.Bottom = std::max(repaintArea_.Bottom, box.Bottom);
    extendByPreview();
}

void BoardRenderer::RedrawArea()
{
    if (Redrawn)
        Redrawn();
    // Whatever led here, an outline that moved or changed colour is redrawn where it was and is.
    extendByPreview();
    // An area inside the surface is composed right in the surface's picture; only one reaching
    // beyond it (a piece sliding off an edge) goes through the buffer and its block copy.
    const QRect area(repaintArea_.Left, repaintArea_.Top, repaintArea_.Right - repaintArea_.Left,
                     repaintArea_.Bottom - repaintArea_.Top);
    QImage inPlace = area.isEmpty() ? QImage() : surface_.DrawInPlace(area);
    if (!inPlace.isNull()) {
        if (!composeInto(inPlace))
            return;
        surface_.ShowDrawn(area);
    } else {
        if (!composeArea())
            return;
        surface_.Show(back_, QPoint(repaintArea_.Left, repaintArea_.Top));
    }
    shownPreview_ = previewOutline();
    drewPiece_ = floatingHere();
    // What the next redraw starts from: where the piece is now, to be erased when it moves.
    if (carry_->Floating() && carry_->Piece())
        repaintArea_ = PieceBox();
}

bool BoardRenderer::composeArea()
{
    const int w = repaintArea_.Right - repaintArea_.Left;
    const int h = repaintArea_.Bottom - repaintArea_.Top;
    // A redraw that cannot be done is dropped without a word; the next one tries again.
    if (w <= 0 || h <= 0 || backTileWidth_ <= 0 || backTileHeight_ <= 0)
        return false;
    const int s = surface_.Scale();
    if (back_.width() != w * s || back_.height() != h * s) {
        back_ = QImage(w * s, h * s, QImage::Format_RGB32);
        back_.setDevicePixelRatio(s);
    }
    if (back_.isNull())
        return false;
    return composeInto(back_);
}

bool BoardRenderer::composeInto(QImage& buffer) const
{
    if (backTileWidth_ <= 0 || backTileHeight_ <= 0)
        return false;
    const bool cells = cells_.tile > 0 && cells_.assigned && cells_.grid;
    if (!drawGround(buffer, cells)) {
        // The background tiles cover every pixel of the buffer, so it needs no clearing first.
        QPainter p(&buffer);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        drawBackground(p, buffer);
        if (cells)
            drawCells(p, buffer);
    }
    if (cells)
        drawOutlines(buffer);
    drawHintMarks(buffer);
    drawKeyMark(buffer);
    if (carry_->Floating() && carry_->ShownOn(&view_) && carry_->Piece() && cells_.tile > 0)
        drawFloatingPento(buffer);
    drawPreview(buffer);
    return true;
}

bool BoardRenderer::drawGround(QImage& buffer, bool cells) const
{
    const int s = scaleOf(buffer);
    // Block copies need the pictures at the buffer's own scale; otherwise a painter scales them.
    if (buffer.format() != QImage::Format_RGB32 || background_.format() != QImage::Format_RGB32
        || background_.devicePixelRatio() != 1.0 || (cells && !copiesTiles(buffer, textures_)))
        return false;
    const QImage& pattern = backgroundAtScale(s);
    const QPoint phase(repaintArea_.Left * s, repaintArea_.Top * s);
    if (!cells) {
        pixel_blocks::Tile(buffer, buffer.rect(), pattern, phase);
        return true;
    }
    // Each pixel is written once: a figure cell gets its tile, anything else the background.
    const int t = cells_.tile;
    const int d = t * s;
    const QSize size = logicalSize(buffer);
    // Rows and columns before the first walk position lie left of or above the surface, where a
    // piece sliding off an edge is cut away anyway.
    for (int y = walkStart(repaintArea_.Top, t); y < size.height(); y += t) {
        const int py = y + repaintArea_.Top;
        for (int x = walkStart(repaintArea_.Left, t); x < size.width(); x += t) {
            const int px = x + repaintArea_.Left;
            const int index = py < 0 || px < 0 ? -1 : textureAt(px / t, py / t);
            if (index >= 0)
                copyTile(buffer, x, y, textures_, t, index);
            else
                pixel_blocks::Tile(buffer, QRect(x * s, y * s, d, d), pattern, phase);
        }
    }
    return true;
}

int BoardRenderer::textureAt(int c, int r) const
{
    if (c >= cells_.grid->Width() || r >= cells_.grid->Height() || cells_.grid->IsBackground(c, r))
        return -1;
    if (cells_.grid->IsEmpty(c, r))
        return EmptyCellTexture;
    const std::shared_ptr<PENTO> piece = cells_.grid->PentoAt(c, r);
    if (!piece || piece->PentoType() < 0 || piece->PentoType() >= PENTO::TypeCount)
        return -1;
    return piece->PentoType();
}

const QImage& BoardRenderer::backgroundAtScale(int scale) const
{
    if (scale == 1)
        return background_;
    if (scaledBackgroundScale_ != scale) {
        // Each pixel repeated scale times each way, as the painter shows it on such a screen.
        const int w = background_.width();
        const int h = background_.height();
        scaledBackground_ = QImage(w * scale, h * scale, QImage::Format_RGB32);
        for (int y = 0; y < h * scale; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(background_.constScanLine(y / scale));
            auto* to = reinterpret_cast<QRgb*>(scaledBackground_.scanLine(y));
            for (int x = 0; x < w * scale; ++x)
                to[x] = from[x / scale];
        }
        scaledBackgroundScale_ = scale;
    }
    return scaledBackground_;
}

void BoardRenderer::drawBackground(QPainter& p, const QImage& buffer) const
{
    const int sw = backTileWidth_;
    const int sh = backTileHeight_;
    const QSize size = logicalSize(buffer);
    for (int y = walkStart(repaintArea_.Top, sh); y < size.height(); y += sh)
        for (int x = walkStart(repaintArea_.Left, sw); x < size.width(); x += sw)
            p.drawImage(x, y, background_);
}

void BoardRenderer::drawCells(QPainter& p, const QImage& buffer) const
{
    const int t = cells_.tile;
    forEachFigureCell(buffer, repaintArea_, t, *cells_.grid, [&](int x, int y, int c, int r) {
        int index = EmptyCellTexture;
        if (!cells_.grid->IsEmpty(c, r)) {
            const std::shared_ptr<PENTO> piece = cells_.grid->PentoAt(c, r);
            if (!piece || piece->PentoType() < 0 || piece->PentoType() >= PENTO::TypeCount)
                return;
            index = piece->PentoType();
        }
        drawTile(p, x, y, textures_, t, index);
    });
}

void BoardRenderer::drawOutlines(QImage& buffer) const
{
    const int t = cells_.tile;
    const int width = cells_.grid->Width();
    const int height = cells_.grid->Height();
    forEachFigureCell(buffer, repaintArea_, t, *cells_.grid, [&](int x, int y, int c, int r) {
        const int32_t id = cells_.grid->PentoID(c, r);
        if (r > 0 && cells_.grid->PentoID(c, r - 1) != id)
            fillRow(buffer, x, y, t);
        if (c > 0 && cells_.grid->PentoID(c - 1, r) != id)
            fillColumn(buffer, x, y, t);
        if (r < height - 1 && cells_.grid->PentoID(c, r + 1) != id)
            fillRow(buffer, x, y + t - 1, t);
        if (c < width - 1 && cells_.grid->PentoID(c + 1, r) != id)
            fillColumn(buffer, x + t - 1, y, t);
    });
}

void BoardRenderer::drawFloatingPento(QImage& buffer) const
{
    const PENTO& piece = *carry_->Piece();
    const QPoint corner = carry_->CornerOn(&view_);
    const int t = cells_.tile;
    const int index = piece.PentoType();
    if (index < 0 || index >= PENTO::TypeCount)
        return;
    const bool copies = copiesTiles(buffer, textures_);
    std::optional<QPainter> p;
    if (!copies) {
        p.emplace(&buffer);
        p->setCompositionMode(QPainter::CompositionMode_Source);
    }
    for (int i = 0; i < 5; ++i) {
        const int x = corner.x() + piece.GridX(i) * t - repaintArea_.Left;
        const int y = corner.y() + piece.GridY(i) * t - repaintArea_.Top;
        if (copies)
            copyTile(buffer, x, y, textures_, t, index);
        else
            drawTile(*p, x, y, textures_, t, index);
    }
}
