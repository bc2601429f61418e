// The pictures on the editor's piece buttons: each piece drawn with its own texture from the sheet.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

namespace piece_pictures {

/// The side of one square so that every piece fits a picture of that size the same way: five
/// squares across and three down, within a margin.
int CellSizeFor(QSize picture);

/// Piece type t laid flat (wider than tall), centred in a transparent picture of the given size,
/// each square the sheet's tile t and a white outline around the piece as the board draws it,
/// over a one-pixel translucent shadow to the lower right.
/// A null sheet gives plain grey squares with the same outline.
QImage Draw(int16_t pentoType, QSize picture, const QImage& sheet);

} // namespace piece_pictures
