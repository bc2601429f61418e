// The check badge the selection dialog draws on the pictures of puzzles the player has solved.
#pragma once

#include <QPixmap>

namespace solved_badge {

/// The picture with a check badge in its lower right corner, drawn at the picture's own size and
/// device pixel ratio.
QPixmap WithSolvedBadge(const QPixmap& picture);

} // namespace solved_badge
