// Text that stays readable whatever palette the desktop hands the program.
#pragma once

#include <QColor>

class QMenuBar;
class QWidget;

namespace platform {

/// The contrast ratio of two colours by their relative luminance, from 1 (alike) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

/// For a window whose background the design fixes: its texts take a fixed colour too, in the
/// active and inactive states, so that a dark desktop palette cannot put light text on it.
/// Child widgets inherit it; dialogs and menus, being windows of their own, do not.
void FixTextColour(QWidget& window, const QColor& text);

/// The palette's selection made readable: where its highlighted text stands less than 4.5:1 from
/// the highlight, the highlight is darkened (or, under dark text, lightened) until it stands 5:1.
void MakeSelectionReadable(QWidget& widget);

/// The same for the highlighted entries of a menu bar's menus, which being windows of their own
/// take the palette of the desktop and not the bar's.
void MakeMenusReadable(QMenuBar& bar);

} // namespace platform
