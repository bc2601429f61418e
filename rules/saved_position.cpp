// The saved position's text and its way onto the grids.
#include "saved_position.h"

#include <QCryptographicHash>
#include <QList>

#include <algorithm>
#include <limits>

namespace saved_position {

namespace {

// Turns a half-finished puzzle into line-based text and back, and lays its pieces on the grids
// again. Capture lists the pieces of both grids and Serialize writes them out; Parse reads the
// text back and Apply rebuilds the grids from the list. Parse checks only form and number ranges,
// while Apply checks the piece types against those on the grids and whether each piece can be
// placed. The first line must equal this header exactly, so a text with another number in it is
// refused.
const QByteArray Header = "TessoRumba position 1";

// A position names one puzzle of at most a few dozen pieces; anything larger is not ours.
constexpr size_t MaxPieces = 256;

// Both bounds are inclusive. A word that is empty, has letters after its digits or overflows 64
// bits clears ok and is refused like one out of range.
std::optional<int64_t> number(const QByteArray& word, int64_t low, int64_t high)
{
    bool ok = false;
    const qlonglong n = word.toLongLong(&ok);
    if (!ok || n < low || n > high)
        return std::nullopt;
    return n;
}

// Takes the words of the whole line, "piece" included, hence seven. For example "piece F 0 1 0 4
// 2" is type 0 on the figure grid, rotated once, not flipped, at x 4 and y 2. A doubled space
// yields an empty extra word and fails the count.
std::optional<PlacedPiece> pieceOf(const QList<QByteArray>& words)
{
    // piece F|P type rotations flips x y
    if (words.size() != 7 || (words[1] != "F" && words[1] != "P"))
        return std::nullopt;
    PlacedPiece p;
    p.onFigure = words[1] == "F";
    const auto type = number(words[2], 0, PENTO::TypeCount - 1);
    const auto rotations = number(words[3], 0, 3);
    const auto flips = number(words[4], 0, 1);
    const auto x = number(words[5], 0, std::numeric_limits<int16_t>::max());
    const auto y = number(words[6], 0, std::numeric_limits<int16_t>::max());
    if (!type || !rotations || !flips || !x || !y)
        return std::nullopt;
    // The ranges were checked on 64-bit values first, so narrowing x and y to 16 bits cannot
    // change them.
    p.type = static_cast<int16_t>(*type);
    p.rotations = static_cast<int16_t>(*rotations);
    p.flips = static_cast<int16_t>(*flips);
    p.x = static_cast<int16_t>(*x);
    p.y = static_cast<int16_t>(*y);
    return p;
}

// Sorting lets two lists be compared whatever order the pieces were placed in, with repeats still
// counted: types 2, 0, 2 equal 0, 2, 2 but not 0, 2.
std::vector<int16_t> typesOf(const std::vector<PlacedPiece>& pieces)
{
    std::vector<int16_t> types;
    for (const PlacedPiece& p : pieces)
        types.push_back(p.type);
    std::sort(types.begin(), types.end());
    return types;
}

// Tests the right and bottom edges for the five squares; x and y read by Parse are never negative.
// On a grid of width 10, x = 8 with an offset of 2 gives 10 and is refused. The piece must be
// oriented before the call.
bool within(const PENTO& piece, int x, int y, const PENTOGRID& grid)
{
    for (int i = 0; i < 5; ++i)
        if (x + piece.GridX(i) >= grid.Width() || y + piece.GridY(i) >= grid.Height())
            return false;
    return true;
}

} // namespace

QByteArray DigestOf(const QByteArray& fileBytes)
{
    return QCryptographicHash::hash(fileBytes, QCryptographicHash::Sha256).toHex();
}

QByteArray Serialize(const Position& position)
{
    const QByteArray file = position.puzzleFile.toUtf8();
    // A line break would split the name over two lines, and Parse refuses an empty name. The empty
    // result is how PositionStore::Save learns of it.
    if (file.isEmpty() || file.contains('\n') || file.contains('\r'))
        return {};
    QByteArray out = Header + '\n';
    out += "digest " + position.fileDigest + '\n';
    // Parse refuses numbers below 0, so a negative time written as it is would make the whole
    // position unreadable; the hints are clamped for the same reason.
    out += "elapsed " + QByteArray::number(static_cast<qlonglong>(std::max<int64_t>(0, position.elapsedMillis))) + '\n';
    out += "hints " + QByteArray::number(std::max(0, position.hints)) + '\n';
    out += QByteArray("easy ") + (position.easy ? "1" : "0") + '\n';
    for (const PlacedPiece& p : position.pieces)
        out += "piece " + QByteArray(p.onFigure ? "F" : "P") + ' ' + QByteArray::number(p.type) + ' '
            + QByteArray::number(p.rotations) + ' ' + QByteArray::number(p.flips) + ' ' + QByteArray::number(p.x)
            + ' ' + QByteArray::number(p.y) + '\n';
    // The file name last and whole: it may hold spaces.
    out += "file " + file + '\n';
    out += "end\n";
    return out;
}

std::optional<Position> Parse(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    // A whole file ends in "end" and a line break; a cut one is damaged.
    if (lines.size() < 3 || lines.last() != "" || lines[0] != Header || lines[lines.size() - 2] != "end")
        return std::nullopt;
    Position position;
    // Each flag marks a line as seen. The branches below test it too, so a repeated line falls
    // through to the last else and refuses the text, while the order of the lines is free.
    bool digest = false, elapsed = false, hints = false, easy = false, file = false;
    // Skips the header at index 0 and the last two elements, "end" and the empty rest after the
    // final line break: of 9 elements, indexes 1 to 6 are read.
    for (qsizetype i = 1; i + 2 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype space = line.indexOf(' ');
        if (space <= 0)
            return std::nullopt;
        const QByteArray key = line.left(space);
        const QByteArray value = line.mid(space + 1);
        if (key == "file" && !file) {
            position.puzzleFile = QString::fromUtf8(value);
            // The writer never writes a carriage return into a name: one there is a damaged file.
            file = !value.isEmpty() && !value.contains('\r');
            if (!file)
                return std::nullopt;
        } else if (key == "digest" && !digest) {
            // fromHex skips characters that are not hex digits and toHex writes lower case, so
            // only 64 lower-case hex digits survive the round trip unchanged.
            if (value.size() != 64 || QByteArray::fromHex(value).toHex() != value)
                return std::nullopt;
            position.fileDigest = value;
            digest = true;
        } else if (key == "elapsed" && !elapsed) {
            const auto n = number(value, 0, std::numeric_limits<int64_t>::max());
            if (!n)
                return std::nullopt;
            position.elapsedMillis = *n;
            elapsed = true;
        } else if (key == "hints" && !hints) {
            const auto n = number(value, 0, std::numeric_limits<int>::max());
            if (!n)
                return std::nullopt;
            position.hints = static_cast<int>(*n);
            hints = true;
        } else if (key == "easy" && !easy) {
            if (value != "0" && value != "1")
                return std::nullopt;
            position.easy = value == "1";
            easy = true;
        } else if (key == "piece" && position.pieces.size() < MaxPieces) {
            // Splits the whole line and not value, because pieceOf counts the key as a word. With
            // 256 pieces already read, a further one does not reach this branch and the text is
            // refused.
            const std::optional<PlacedPiece> piece = pieceOf(line.split(' '));
            if (!piece)
                return std::nullopt;
            position.pieces.push_back(*piece);
        } else {
            return std::nullopt;
        }
    }
    if (!digest || !elapsed || !hints || !easy || !file || position.pieces.empty())
        return std::nullopt;
    return position;
}

std::vector<PlacedPiece> Capture(const PENTOGRID& figure, const PENTOGRID& panel)
{
    std::vector<PlacedPiece> pieces;
    // Figure pieces come first, then panel pieces. The braces fill PlacedPiece by position, so its
    // fields must keep their declared order.
    for (const PENTOGRID* grid : {&figure, &panel})
        for (const PENTOGRID::Entry& e : grid->PentoCollection())
            pieces.push_back({grid == &figure, e.Pento->PentoType(), e.Pento->RotationCount, e.Pento->FlipCount,
                              e.Pento->X(), e.Pento->Y()});
    return pieces;
}

bool Apply(const std::vector<PlacedPiece>& pieces, PENTOGRID& figure, PENTOGRID& panel)
{
    // Compares with the pieces lying on the grids now, so the puzzle must be loaded onto them
    // before its position is applied.
    if (typesOf(pieces) != typesOf(Capture(figure, panel)))
        return false;
    // Placing is done on clones, and the real grids are assigned only after the last piece fits. A
    // failure halfway just drops the clones.
    PENTOGRID newFigure = figure.Clone();
    PENTOGRID newPanel = panel.Clone();
    newFigure.Clear();
    newPanel.Clear();
    for (const PlacedPiece& p : pieces) {
        auto piece = std::make_shared<PENTO>();
        piece->SetPentoType(p.type);
        piece->Orient(p.rotations, p.flips);
        PENTOGRID& grid = p.onFigure ? newFigure : newPanel;
        // The edge test goes first, so AddPento is not asked to place a piece that sticks out at
        // the right or bottom.
        if (!within(*piece, p.x, p.y, grid) || !grid.AddPento(piece, p.x, p.y))
            return false;
    }
    figure = std::move(newFigure);
    panel = std::move(newPanel);
    return true;
}

} // namespace saved_position
