// How a board draws: the texture sheet, the background, cells, outlines and the floating piece.
#include "pentowindow.h"

#include "board/board_surface.h"
#include "board/pixel_blocks.h"
#include "core/program_folders.h"
#include "core/shared_values.h"
#include "platform/rounding.h"

#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <optional>
#include <stdexcept>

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
void forEachFigureCell(const QImage& buffer, const PENTOWINDOW::Area& area, int t, const PENTOGRID& grid, Visit&& visit)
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

QString PENTOWINDOW::SetTileSize(int16_t n)
{
    if (n == 0)
        return {};
    if (n < 0)
        throw std::invalid_argument("PENTOWINDOW: the tile size must not be negative");
    tileSize_ = n;
    textures_ = QImage(4 * n, 4 * n, QImage::Format_RGB32);
    textures_.fill(BufferColour);

    const QString file = program_folders::TextureSheetIn(textureFolder_, shared::ColorDepth);
    QImageReader reader(file);
    const QImage sheet = reader.read();
    if (sheet.isNull())
        return tr("Cannot read the texture sheet %1: %2").arg(file, reader.errorString());
    sheet_ = sheet;
    buildTextures(surface_->Scale());

    requireGrid();
    layoutSurface();
    return {};
}

void PENTOWINDOW::buildTextures(int scale)
{
    if (sheet_.isNull() || tileSize_ <= 0)
        return;
    // On a screen of scale 2 a tile is drawn at twice its size in device pixels, from the sheet.
    const int d = tileSize_ * scale;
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

void PENTOWINDOW::surfaceScaleChanged(int scale)
{
    buildTextures(scale);
}

void PENTOWINDOW::layoutSurface()
{
    const int w = grid_->Width() * tileSize_;
    const int h = grid_->Height() * tileSize_;
    surface_->setGeometry(platform::RoundHalfEven((width() - w) / 2.0), platform::RoundHalfEven((height() - h) / 2.0),
                          w, h);
    surface_->FitImage();
}

void PENTOWINDOW::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resizing_ = true;
    if (gridAssigned_ && grid_) {
        // The same layout TileSize gives, which the hosts set right after a resize anyway.
        layoutSurface();
    } else {
        surface_->setGeometry(0, 0, width(), height());
        surface_->FitImage();
    }
    resizing_ = false;
    placeKeyFieldOutOfSight();
    fullRepaint();
}

void PENTOWINDOW::placeKeyFieldOutOfSight()
{
    // Below the bottom edge: clipped away, yet it can hold the keyboard focus.
    keyField_->setGeometry(surface_->x(), height(), std::max(surface_->width(), 40), keyField_->sizeHint().height());
}

void PENTOWINDOW::fullRepaint()
{
    if (resizing_ || !Redraw)
        return;
    repaintArea_ = {0, 0, surface_->width(), surface_->height()};
    RedrawArea();
}

void PENTOWINDOW::ExtendRepaintArea()
{
    if (!floatingPento_)
        return;
    const PENTO& p = *floatingPento_;
    const int32_t t = tileSize_;
    repaintArea_.Left = std::min(repaintArea_.Left, static_cast<int32_t>(p.X()));
    repaintArea_.Right = std::max(repaintArea_.Right, p.X() + p.Width() * t);
    repaintArea_.Top = std::min(repaintArea_.Top, static_cast<int32_t>(p.Y()));
    repaintArea_.Bottom = std::max(repaintArea_.Bottom, p.Y() + p.Height() * t);
    extendByPreview();
}

void PENTOWINDOW::RedrawArea()
{
    // Whatever led here, an outline that moved or changed colour is redrawn where it was and is.
    extendByPreview();
    // An area inside the surface is composed right in the surface's picture; only one reaching
    // beyond it (a piece sliding off an edge) goes through the buffer and its block copy.
    const QRect area(repaintArea_.Left, repaintArea_.Top, repaintArea_.Right - repaintArea_.Left,
                     repaintArea_.Bottom - repaintArea_.Top);
    QImage inPlace = area.isEmpty() ? QImage() : surface_->DrawInPlace(area);
    if (!inPlace.isNull()) {
        if (!composeInto(inPlace))
            return;
        surface_->ShowDrawn(area);
    } else {
        if (!composeArea())
            return;
        surface_->Show(back_, QPoint(repaintArea_.Left, repaintArea_.Top));
    }
    shownPreview_ = previewOutline();
    if (pentoFloating_ && floatingPento_) {
        const PENTO& p = *floatingPento_;
        const int32_t t = tileSize_;
        repaintArea_ = {p.X(), p.Y(), p.X() + p.Width() * t, p.Y() + p.Height() * t};
    }
}

bool PENTOWINDOW::composeArea()
{
    const int w = repaintArea_.Right - repaintArea_.Left;
    const int h = repaintArea_.Bottom - repaintArea_.Top;
    // A redraw that cannot be done is dropped without a word; the next one tries again.
    if (w <= 0 || h <= 0 || backTileWidth_ <= 0 || backTileHeight_ <= 0)
        return false;
    const int s = surface_->Scale();
    if (back_.width() != w * s || back_.height() != h * s) {
        back_ = QImage(w * s, h * s, QImage::Format_RGB32);
        back_.setDevicePixelRatio(s);
    }
    if (back_.isNull())
        return false;
    return composeInto(back_);
}

bool PENTOWINDOW::composeInto(QImage& buffer) const
{
    if (backTileWidth_ <= 0 || backTileHeight_ <= 0)
        return false;
    const bool cells = tileSize_ > 0 && gridAssigned_ && grid_;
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
    if (pentoFloating_ && floatShown_ && floatingPento_ && tileSize_ > 0)
        drawFloatingPento(buffer);
    drawPreview(buffer);
    return true;
}

bool PENTOWINDOW::drawGround(QImage& buffer, bool cells) const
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
    const int t = tileSize_;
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

int PENTOWINDOW::textureAt(int c, int r) const
{
    if (c >= grid_->Width() || r >= grid_->Height() || grid_->IsBackground(c, r))
        return -1;
    if (grid_->IsEmpty(c, r))
        return EmptyCellTexture;
    const std::shared_ptr<PENTO> piece = grid_->PentoAt(c, r);
    if (!piece || piece->PentoType() < 0 || piece->PentoType() >= PENTO::TypeCount)
        return -1;
    return piece->PentoType();
}

const QImage& PENTOWINDOW::backgroundAtScale(int scale) const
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

void PENTOWINDOW::drawBackground(QPainter& p, const QImage& buffer) const
{
    const int sw = backTileWidth_;
    const int sh = backTileHeight_;
    const QSize size = logicalSize(buffer);
    for (int y = walkStart(repaintArea_.Top, sh); y < size.height(); y += sh)
        for (int x = walkStart(repaintArea_.Left, sw); x < size.width(); x += sw)
            p.drawImage(x, y, background_);
}

void PENTOWINDOW::drawCells(QPainter& p, const QImage& buffer) const
{
    const int t = tileSize_;
    forEachFigureCell(buffer, repaintArea_, t, *grid_, [&](int x, int y, int c, int r) {
        int index = EmptyCellTexture;
        if (!grid_->IsEmpty(c, r)) {
            const std::shared_ptr<PENTO> piece = grid_->PentoAt(c, r);
            if (!piece || piece->PentoType() < 0 || piece->PentoType() >= PENTO::TypeCount)
                return;
            index = piece->PentoType();
        }
        drawTile(p, x, y, textures_, t, index);
    });
}

void PENTOWINDOW::drawOutlines(QImage& buffer) const
{
    const int t = tileSize_;
    const int width = grid_->Width();
    const int height = grid_->Height();
    forEachFigureCell(buffer, repaintArea_, t, *grid_, [&](int x, int y, int c, int r) {
        const int32_t id = grid_->PentoID(c, r);
        if (r > 0 && grid_->PentoID(c, r - 1) != id)
            fillRow(buffer, x, y, t);
        if (c > 0 && grid_->PentoID(c - 1, r) != id)
            fillColumn(buffer, x, y, t);
        if (r < height - 1 && grid_->PentoID(c, r + 1) != id)
            fillRow(buffer, x, y + t - 1, t);
        if (c < width - 1 && grid_->PentoID(c + 1, r) != id)
            fillColumn(buffer, x + t - 1, y, t);
    });
}

void PENTOWINDOW::drawFloatingPento(QImage& buffer) const
{
    const PENTO& piece = *floatingPento_;
    const int t = tileSize_;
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
        const int x = piece.X() + piece.GridX(i) * t - repaintArea_.Left;
        const int y = piece.Y() + piece.GridY(i) * t - repaintArea_.Top;
        if (copies)
            copyTile(buffer, x, y, textures_, t, index);
        else
            drawTile(*p, x, y, textures_, t, index);
    }
}
