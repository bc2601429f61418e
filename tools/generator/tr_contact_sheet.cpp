// Draws generated figures side by side, a row of them per grade, each coloured by the pieces of
// its saved solution and captioned with its title, piece count and solution count, to judge by eye
// whether the figures read as shapes.
#include "generator/generator.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Draws a PNG sheet of generated puzzles, one band per grade and six tiles to a row. main reads
// the options, sizes the image from the constants below, then asks the generator for one puzzle
// per tile and hands each to drawPuzzle, which paints the cells, the piece borders and two caption
// lines. The painter is shared: drawPuzzle changes its pen, while main sets the font.
constexpr int kCell = 14;
constexpr int kTile = 12 * kCell + 24; // the figure's field and a margin
constexpr int kCaption = 34;

void usage()
{
    std::fprintf(stderr,
                 "usage: tr_contact_sheet [--seed N] [--per-grade N] [--unique] OUT.png\n"
                 "Generates N puzzles of each grade from seeds N, N+1, ... (default 1 and 12) and draws\n"
                 "their figures, one grade a row band, into OUT.png.\n");
}

// Spreads twelve types 30 degrees apart on the colour wheel, starting at 15: type 0 gets hue 15,
// type 3 gets 105, type 11 gets 345. The remainder keeps the hue below 360, as fromHsv requires.
QColor pieceColour(int type)
{
    return QColor::fromHsv((type * 360 / 12 + 15) % 360, 110, 235);
}

void drawPuzzle(QPainter& p, const generator::Puzzle& puzzle, int left, int top)
{
    const solver::Figure& f = puzzle.Figure;
    // Centres the figure in a field of 12 by 12 cells. A figure 5 cells wide leaves 7 cells, 98
    // pixels, so it starts 49 pixels into the field, at left + 61. Multiplying before halving
    // keeps the half cell.
    const int ox = left + 12 + (12 - f.Width()) * kCell / 2, oy = top + 8 + (12 - f.Height()) * kCell / 2;
    for (const solver::PlacedPiece& piece : puzzle.Solution)
        for (const solver::Cell& c : piece.Squares)
            p.fillRect(ox + c.x * kCell, oy + c.y * kCell, kCell, kCell, pieceColour(piece.PentoType));
    // Piece borders: a dark edge wherever two neighbouring cells belong to different pieces.
    auto owner = [&](int x, int y) {
        // Gives the index of the piece in the solution, not its type, so that two touching pieces
        // of the same type still get a border between them. Cells outside the figure and holes
        // give -1.
        for (size_t i = 0; i < puzzle.Solution.size(); ++i)
            for (const solver::Cell& c : puzzle.Solution[i].Squares)
                if (c.x == x && c.y == y)
                    return static_cast<int>(i);
        return -1;
    };
    p.setPen(QPen(QColor(40, 40, 60), 2));
    // Each position looks only at its right and lower neighbour, so the loops start at -1: the
    // left edge of cell (0, 0) is drawn from x = -1, and its top edge from y = -1.
    for (int y = -1; y < f.Height() + 1; ++y)
        for (int x = -1; x < f.Width() + 1; ++x) {
            const int here = owner(x, y);
            if (here != owner(x + 1, y))
                p.drawLine(ox + (x + 1) * kCell, oy + y * kCell, ox + (x + 1) * kCell, oy + (y + 1) * kCell);
            if (here != owner(x, y + 1))
                p.drawLine(ox + x * kCell, oy + (y + 1) * kCell, ox + (x + 1) * kCell, oy + (y + 1) * kCell);
        }
    p.setPen(Qt::black);
    const QString caption = QString::fromStdString(puzzle.Title);
    const QString facts = QStringLiteral("%1 pieces, %2 solution%3")
                              .arg(solver::PieceTotal(puzzle.Pieces))
                              .arg(puzzle.Solutions)
                              .arg(puzzle.Solutions == 1 ? "" : "s");
    // The two lines start 180 and 196 pixels below the tile's top and are 16 high, so they do not
    // overlap, and they end at 212, inside the 226 of tile and caption together.
    p.drawText(QRect(left, top + kTile - 12, kTile, 16), Qt::AlignHCenter, caption);
    p.drawText(QRect(left, top + kTile + 4, kTile, 16), Qt::AlignHCenter, facts);
}

} // namespace

int main(int argc, char** argv)
{
    uint64_t seed = 1;
    int perGrade = 12;
    bool unique = false;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value matches only when an argument follows it; a trailing
        // "--seed" falls through to the usage text.
        if (arg == "--seed" && i + 1 < argc)
            seed = std::stoull(argv[++i]);
        else if (arg == "--per-grade" && i + 1 < argc)
            perGrade = std::stoi(argv[++i]);
        else if (arg == "--unique")
            unique = true;
        else if (out.empty() && !arg.starts_with("-"))
            out = arg;
        else {
            usage();
            return 2;
        }
    }
    if (out.empty() || perGrade < 1) {
        usage();
        return 2;
    }
    // Must come before the QGuiApplication, which picks its platform when constructed. "offscreen"
    // lets the tool run without a display, and a value set by the user is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    // Rounds up to whole rows: 12 puzzles take 2 rows, 13 take 3.
    const int columns = 6, rowsPerGrade = (perGrade + columns - 1) / columns;
    const int band = 26 + rowsPerGrade * (kTile + kCaption);
    QImage sheet(columns * kTile, generator::GradeCount * band, QImage::Format_RGB32);
    sheet.fill(QColor(250, 250, 246));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    for (int g = 0; g < generator::GradeCount; ++g) {
        const int bandTop = g * band;
        QFont bold = font;
        bold.setBold(true);
        bold.setPixelSize(15);
        p.setFont(bold);
        p.drawText(QRect(8, bandTop + 4, columns * kTile, 20), Qt::AlignLeft,
                   QString::fromUtf8(generator::GradeCaption(static_cast<generator::Grade>(g)).data()));
        p.setFont(font);
        for (int i = 0; i < perGrade; ++i) {
            generator::Options options;
            // Each grade uses the same run of seeds, so the tiles at one position in all bands
            // share a seed.
            options.Seed = seed + static_cast<uint64_t>(i);
            options.Grade = static_cast<generator::Grade>(g);
            options.Unique = unique;
            const generator::Result r = generator::Generate(options);
            const int left = (i % columns) * kTile, top = bandTop + 26 + (i / columns) * (kTile + kCaption);
            // A seed without a puzzle keeps its place on the sheet, so the later tiles still match
            // their seeds.
            if (!r.Puzzle) {
                p.drawText(QRect(left, top + kTile / 2, kTile, 16), Qt::AlignHCenter, QStringLiteral("none found"));
                continue;
            }
            drawPuzzle(p, *r.Puzzle, left, top);
        }
    }
    p.end();
    if (!sheet.save(QString::fromStdString(out), "PNG")) {
        std::fprintf(stderr, "tr_contact_sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
