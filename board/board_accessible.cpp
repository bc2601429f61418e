// The board's accessible interfaces and the announcer that tells of its changes.
#include "board/board_accessible.h"

#include "board/pentowindow.h"
#include "model/solution_key.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

// The words the board speaks in, under one translation context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(BoardAccessible)
};


/// Columns and rows count from the top-left corner of the board's cells (those that are not
/// background), from 1, as a player counts them.
struct Origin {
    int x = 0;
    int y = 0;
};

// Takes the smallest column and the smallest row on their own, so the two may come from different
// cells and the corner itself may be background. With the leftmost playable cell in column 2 and
// the topmost in row 1, the origin is (2, 1).
Origin originOf(const PENTOGRID& grid)
{
    Origin o{INT_MAX, INT_MAX};
    for (int r = 0; r < grid.Height(); ++r)
        for (int c = 0; c < grid.Width(); ++c)
            if (!grid.IsBackground(c, r)) {
                o.x = std::min(o.x, c);
                o.y = std::min(o.y, r);
            }
    // Without a single playable cell both minimums stay at INT_MAX, so the origin falls back to
    // (0, 0).
    return o.x == INT_MAX ? Origin{} : o;
}

/// The top-left cell of a set of cells, in the player's columns and rows.
template <typename Cells>
QPoint topLeft(const Cells& cells, Origin o)
{
    // The set must not be empty, or INT_MAX would go into the sums below; callers check this or
    // pass the five squares of a piece. Column and row are again minimised separately, so the
    // result is the corner of the bounding box, which a piece need not cover.
    QPoint p(INT_MAX, INT_MAX);
    for (const QPoint& c : cells)
        p = QPoint(std::min(p.x(), c.x()), std::min(p.y(), c.y()));
    // From grid coordinates to the player's: grid cell (5, 3) with origin (2, 1) is column 4, row
    // 3.
    return {p.x() - o.x + 1, p.y() - o.y + 1};
}

QString letter(int16_t type)
{
    return QString(QLatin1Char(solution_key::TypeLetter(type)));
}

QString orientation(const PENTO& piece)
{
    QStringList parts;
    // The remainder of a negative count is negative in C++, so 4 is added before the second
    // remainder: -1 becomes 3, a quarter turn anticlockwise, and 5 becomes 1.
    switch (((piece.RotationCount % 4) + 4) % 4) {
    case 1:
        parts << Words::tr("turned a quarter turn clockwise");
        break;
    case 2:
        parts << Words::tr("turned half round");
        break;
    case 3:
        parts << Words::tr("turned a quarter turn anticlockwise");
        break;
    default:
        break;
    }
    // Comparing with 0 rather than 1 also catches negative odd counts, whose remainder is -1.
    if (piece.FlipCount % 2 != 0)
        parts << Words::tr("mirrored");
    return parts.isEmpty() ? Words::tr("as it comes") : parts.join(Words::tr(" and "));
}

std::shared_ptr<PENTO> pieceWithId(const PENTOGRID& grid, int32_t id)
{
    // Collection entries are keyed by "P" and the decimal id, so piece 7 is found under "P7".
    const std::string key = "P" + std::to_string(id);
    for (const PENTOGRID::Entry& e : grid.PentoCollection())
        if (e.Key == key)
            return e.Pento;
    return nullptr;
}

QString cellsLine(const PENTOGRID& grid)
{
    int cells = 0;
    int covered = 0;
    QStringList pieces;
    // Ids already listed. Every covered cell counts, but a piece gives its letter only once, at
    // the first of its cells met row by row; two pieces of one type have different ids and give
    // the letter twice.
    std::vector<int32_t> seen;
    for (int r = 0; r < grid.Height(); ++r)
        for (int c = 0; c < grid.Width(); ++c) {
            if (grid.IsBackground(c, r))
                continue;
            ++cells;
            const int32_t id = grid.PentoID(c, r);
            if (id <= 0)
                continue;
            ++covered;
            if (std::find(seen.begin(), seen.end(), id) == seen.end()) {
                seen.push_back(id);
                if (const std::shared_ptr<PENTO> p = grid.PentoAt(c, r))
                    pieces << letter(p->PentoType());
            }
        }
    QString line = Words::tr("%1 of %2 cells covered.").arg(covered).arg(cells);
    if (pieces.isEmpty())
        return line + QLatin1Char(' ') + Words::tr("No pieces here.");
    return line + QLatin1Char(' ') + Words::tr("Pieces here: %1.").arg(pieces.join(QStringLiteral(", ")));
}

// Like the other line helpers, returns an empty string when there is nothing to tell, which
// Describe drops.
QString floatingLine(const PENTOWINDOW& board, Origin o)
{
    const std::shared_ptr<PENTO> piece = board.FloatingPento();
    if (!board.PentoFloating() || !board.HoldsFloatingPento() || !piece)
        return {};
    QString line = Words::tr("Carrying the %1 piece, %2.").arg(letter(piece->PentoType()), orientation(*piece));
    const QList<QPoint> landing = board.PreviewCells();
    // With no preview cells there is no place to name, and topLeft could not take the empty list.
    if (landing.isEmpty())
        return line;
    const QPoint at = topLeft(landing, o);
    const QString fit = board.PreviewAccepted() ? Words::tr("Over column %1, row %2: it fits there.")
                                                : Words::tr("Over column %1, row %2: it does not fit there.");
    return line + QLatin1Char(' ') + fit.arg(at.x()).arg(at.y());
}

QString markLine(const PENTOWINDOW& board, const PENTOGRID& grid, Origin o)
{
    if (board.KeyMark() <= 0)
        return {};
    const std::shared_ptr<PENTO> piece = pieceWithId(grid, board.KeyMark());
    if (!piece)
        return {};
    // The piece's position plus the offset of each of its five squares gives grid coordinates, as
    // topLeft expects.
    std::vector<QPoint> cells;
    for (int i = 0; i < 5; ++i)
        cells.emplace_back(piece->X() + piece->GridX(i), piece->Y() + piece->GridY(i));
    const QPoint at = topLeft(cells, o);
    return Words::tr("Marked: the %1 piece at column %2, row %3.").arg(letter(piece->PentoType())).arg(at.x()).arg(at.y());
}

QString hintLine(const PENTOWINDOW::HintMark& mark, const PENTOGRID& grid, Origin o)
{
    if (mark.cells.empty())
        return {};
    const QPoint at = topLeft(mark.cells, o);
    QString type;
    // The lookup needs raw grid coordinates, so it uses the mark's first cell and not the
    // converted position above.
    const QPoint first = mark.cells.front();
    if (first.x() >= 0 && first.y() >= 0 && first.x() <= grid.Width() && first.y() <= grid.Height())
        if (const std::shared_ptr<PENTO> p = grid.PentoAt(first.x(), first.y()))
            type = letter(p->PentoType());
    using Kind = PENTOWINDOW::HintMark::Kind;
    switch (mark.kind) {
    case Kind::Cell:
        return Words::tr("Hint: look at the cell at column %1, row %2.").arg(at.x()).arg(at.y());
    case Kind::Place:
        return Words::tr("Hint: a piece belongs at column %1, row %2.").arg(at.x()).arg(at.y());
    case Kind::Blocking:
        return Words::tr("Hint: the %1 piece at column %2, row %3 has to go.").arg(type).arg(at.x()).arg(at.y());
    case Kind::Piece:
        return Words::tr("Hint: take the %1 piece.").arg(type);
    }
    return {};
}

QString boardName(const PENTOWINDOW& board)
{
    return board.accessibleName().isEmpty() ? Words::tr("Board") : board.accessibleName();
}

/// The board itself: a canvas with the host's name and the state as its description.
class BoardInterface final : public QAccessibleWidget {
public:
    explicit BoardInterface(PENTOWINDOW* board) : QAccessibleWidget(board, QAccessible::Canvas) { }

    QString text(QAccessible::Text t) const override
    {
        const auto& board = *static_cast<const PENTOWINDOW*>(widget());
        if (t == QAccessible::Name)
            return boardName(board);
        // The description is built from the board's state at each request, so it is current even
        // between announcements.
        if (t == QAccessible::Description)
            return board_accessible::Describe(board);
        return QAccessibleWidget::text(t);
    }
};

/// The field that holds the keyboard focus for the board: what has the focus speaks for the board,
/// not as the line of text it is underneath.
class KeysInterface final : public QAccessibleWidget {
public:
    KeysInterface(QLineEdit* field, const PENTOWINDOW& board)
        : QAccessibleWidget(field, QAccessible::Canvas), board_(&board)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (!board_)
            return QAccessibleWidget::text(t);
        if (t == QAccessible::Name)
            return boardName(*board_);
        if (t == QAccessible::Description)
            return board_accessible::Describe(*board_);
        return QAccessibleWidget::text(t);
    }

private:
    // Becomes null when the board is destroyed; text() then answers as for an ordinary line edit.
    QPointer<const PENTOWINDOW> board_;
};

// Qt passes a class name and the object. Returning nullptr leaves the object to other factories,
// so only a board and its own key field get these interfaces; any other QLineEdit keeps its usual
// one.
QAccessibleInterface* factory(const QString& key, QObject* object)
{
    if (key == QLatin1String("PENTOWINDOW"))
        if (auto* board = qobject_cast<PENTOWINDOW*>(object))
            return new BoardInterface(board);
    if (key == QLatin1String("QLineEdit"))
        if (auto* board = qobject_cast<PENTOWINDOW*>(object->parent()); board && board->txtKey() == object)
            return new KeysInterface(board->txtKey(), *board);
    return nullptr;
}

/// Tells of a board's changes once its redraws pause for an interval, and only of real ones.
class Announcer final : public QObject {
public:
    // The board is the parent and deletes the announcer with itself, so the reference held here
    // stays valid.
    explicit Announcer(PENTOWINDOW& board) : QObject(&board), board_(board)
    {
        timer_.setSingleShot(true);
        timer_.setInterval(board_accessible::AnnounceIntervalMs);
        connect(&timer_, &QTimer::timeout, this, [this] { announce(); });
    }

    void Soon()
    {
        // A running timer is not restarted: the interval counts from the first redraw, later ones
        // share that announcement, and a steady stream of redraws cannot put it off for ever.
        if (!timer_.isActive())
            timer_.start();
    }

private:
    void announce()
    {
        // Accessibility may have been switched off while the timer ran. The told text is left as
        // it was, so the change can still be told later.
        if (!QAccessible::isActive())
            return;
        QString now = board_accessible::Describe(board_);
        // Changes that cancel out within the interval, such as a mark set and removed, leave the
        // same text and are not told.
        if (now == told_)
            return;
        told_ = std::move(now);
        // The board and its key field give the same description, so both must report the change; a
        // listener may be following the focused field only.
        for (QObject* o : {static_cast<QObject*>(&board_), static_cast<QObject*>(board_.txtKey())}) {
            QAccessibleEvent event(o, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }

    PENTOWINDOW& board_;
    QTimer timer_;
    // The last description told. It starts empty, which Describe never returns, so the first
    // announcement always goes out.
    QString told_;
};

} // namespace

namespace board_accessible {

QString Describe(const PENTOWINDOW& board)
{
    const PENTOGRID* grid = board.Grid();
    if (!grid)
        return Words::tr("No puzzle.");
    const Origin o = originOf(*grid);
    QStringList lines{cellsLine(*grid)};
    lines << floatingLine(board, o) << markLine(board, *grid, o);
    for (const PENTOWINDOW::HintMark& mark : board.HintMarks())
        lines << hintLine(mark, *grid, o);
    // Empty lines would otherwise leave double spaces in the joined text.
    lines.removeAll(QString());
    return lines.join(QLatin1Char(' '));
}

// The returned function refers to the board and must not be called after the board is gone.
std::function<void()> Watch(PENTOWINDOW& board)
{
    // A static initialiser runs once, so the factory is installed a single time however many
    // boards are watched.
    static const bool installed = (QAccessible::installFactory(&factory), true);
    (void)installed;
    // The board's move path runs this on every redraw: nothing but a flag test while nobody listens.
    return [&board, announcer = QPointer<Announcer>()]() mutable {
        if (!QAccessible::isActive())
            return;
        // Made at the first redraw with accessibility active and kept for later calls.
        if (!announcer)
            announcer = new Announcer(board);
        announcer->Soon();
    };
}

} // namespace board_accessible
