// The picture groups of the artwork generator; each writes its files below the data folder.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QString>

#include <vector>

namespace art {

/// The 256 x 256 texture sheet: tiles 0-11 the piece types, 12 an empty figure cell.
QImage textureSheet();
/// One 64 x 64 tile of the sheet.
QImage sheetTile(int index);
/// Paints a piece the way the board shows it: each cell one tile of the sheet scaled to `cell`
/// pixels, then `outline` around the whole piece (no pen for none).
void paintPiece(QPainter& painter, const std::vector<QPoint>& cells, int type, double cell, QPointF origin,
                const QPen& outline);

void writeTiles(const QString& dataDir);
void writeBackgrounds(const QString& dataDir);
void writeFinishedPictures(const QString& dataDir);
void writeSplashPictures(const QString& dataDir);
void writeEditorButtons(const QString& dataDir);
void writeCursor(const QString& dataDir);
void writeAppIcon(const QString& dataDir);
/// The .pzl file type's icon, below icons/hicolor/<size>/mimetypes.
void writeMimeIcon(const QString& dataDir);
/// data/images/images.qrc, listing every file in data/images under the prefix "/images".
void writeResourceList(const QString& dataDir);

} // namespace art
