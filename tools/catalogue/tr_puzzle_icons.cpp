// Renders the 32 x 32 list pictures of the catalogue from its puzzle files, and their resource file.
#include "play/catalogue.h"
#include "puzzlefile/puzzle_format.h"
#include "tools/catalogue/catalogue_build.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

constexpr int IconSize = 32;
// Drawn large and scaled down, so that edges of cells a few pixels wide come out smooth.
constexpr int Oversample = 8;

// Calm, clearly different colours; a piece takes the first one none of its neighbours has.
const QColor kPalette[] = {
    QColor("#4e79a7"), QColor("#f28e2b"), QColor("#59a14f"), QColor("#edc948"), QColor("#b07aa1"), QColor("#76b7b2"),
    QColor("#e15759"), QColor("#9c755f"), QColor("#ff9da7"), QColor("#8cd17d"), QColor("#a0cbe8"), QColor("#bab0ac"),
};
const QColor kOutline("#3a3f47");

using CellSet = std::vector<solver::Cell>;

struct Picture {
    std::vector<CellSet> pieces;
};

// One picture: each piece's cells as tiles in its colour, each piece outlined.
QImage render(const Picture& picture)
{
    int minX = 1000, minY = 1000, maxX = -1000, maxY = -1000;
    std::map<std::pair<int, int>, int> owner;
    for (size_t i = 0; i < picture.pieces.size(); ++i)
        for (const solver::Cell& c : picture.pieces[i]) {
            owner[{c.x, c.y}] = static_cast<int>(i);
            minX = std::min(minX, c.x);
            minY = std::min(minY, c.y);
            maxX = std::max(maxX, c.x);
            maxY = std::max(maxY, c.y);
        }
    if (owner.empty())
        throw std::runtime_error("a picture without cells");

    // Colours: neighbouring pieces never share one.
    std::vector<int> colour(picture.pieces.size(), -1);
    for (size_t i = 0; i < picture.pieces.size(); ++i) {
        std::set<int> taken;
        for (const solver::Cell& c : picture.pieces[i])
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const auto it = owner.find({c.x + dx, c.y + dy});
                if (it != owner.end() && it->second != static_cast<int>(i) && colour[static_cast<size_t>(it->second)] >= 0)
                    taken.insert(colour[static_cast<size_t>(it->second)]);
            }
        int k = static_cast<int>(i % std::size(kPalette));
        while (taken.count(k))
            k = (k + 1) % static_cast<int>(std::size(kPalette));
        colour[i] = k;
    }

    const int w = maxX - minX + 1, h = maxY - minY + 1;
    const double big = IconSize * Oversample;
    const double margin = 1.0 * Oversample;
    const double cell = std::min((big - 2 * margin) / w, (big - 2 * margin) / h);
    const double left = (big - cell * w) / 2, top = (big - cell * h) / 2;
    // Outlines about 1 px wide at 32 x 32, thinner on the largest figures.
    const double line = std::clamp(cell * 0.22, 0.7 * Oversample, 1.1 * Oversample);

    QImage image(static_cast<int>(big), static_cast<int>(big), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    auto rectOf = [&](int x, int y) {
        return QRectF(left + (x - minX) * cell, top + (y - minY) * cell, cell, cell);
    };
    // The figure's outline first: a dark rim that the tiles are drawn into.
    for (const auto& [pos, piece] : owner)
        p.fillRect(rectOf(pos.first, pos.second).adjusted(-line / 2, -line / 2, line / 2, line / 2), kOutline);
    for (const auto& [pos, piece] : owner) {
        const QColor fill = kPalette[colour[static_cast<size_t>(piece)]];
        QRectF r = rectOf(pos.first, pos.second);
        // Inset each tile on the sides where another piece or the outside begins: that gap is the outline.
        auto other = [&](int dx, int dy) {
            const auto it = owner.find({pos.first + dx, pos.second + dy});
            return it == owner.end() || it->second != piece;
        };
        const double inset = line / 2;
        r.adjust(other(-1, 0) ? inset : 0, other(0, -1) ? inset : 0, other(1, 0) ? -inset : 0, other(0, 1) ? -inset : 0);
        p.fillRect(r, fill);
        // A little light on the top edge of each piece gives the tiles some body.
        if (other(0, -1))
            p.fillRect(QRectF(r.left(), r.top(), r.width(), std::max(1.0, cell * 0.12)), fill.lighter(125));
    }
    // Inner corners of a piece where two insets meet leave a notch; fill it with the piece colour.
    for (const auto& [pos, piece] : owner) {
        const QColor fill = kPalette[colour[static_cast<size_t>(piece)]];
        for (auto [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
            auto same = [&](int ax, int ay) {
                const auto it = owner.find({pos.first + ax, pos.second + ay});
                return it != owner.end() && it->second == piece;
            };
            if (same(dx, 0) && same(0, dy) && same(dx, dy)) {
                const QRectF r = rectOf(pos.first, pos.second);
                const double cx = dx > 0 ? r.right() : r.left(), cy = dy > 0 ? r.bottom() : r.top();
                p.fillRect(QRectF(cx - line, cy - line, 2 * line, 2 * line), fill);
            }
        }
    }
    p.end();
    return image.scaled(IconSize, IconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

Picture fromPuzzle(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto decoded = puzzle_format::Decode(bytes);
    if (!in.good() && !in.eof())
        throw std::runtime_error("cannot read " + path);
    if (decoded.Error != puzzle_format::DecodeError::None)
        throw std::runtime_error(path + " is not a valid puzzle file");
    Picture picture;
    picture.pieces = catalogue_build::Rebuild(decoded.Data).PieceCells;
    return picture;
}

// The picture of the player's own puzzles: a few loose pentominoes, not any one figure.
Picture ownPuzzlePicture()
{
    auto piece = [](int type, int rotations, int x, int y) {
        const solver::Orientation& o = solver::Orientations(type)[static_cast<size_t>(rotations)];
        CellSet cells;
        for (const solver::Cell& s : o.Squares)
            cells.push_back({x + s.x, y + s.y});
        return cells;
    };
    Picture picture;
    picture.pieces.push_back(piece(11, 0, 0, 0)); // T
    picture.pieces.push_back(piece(8, 0, 4, 1));  // X
    picture.pieces.push_back(piece(5, 0, 1, 4));  // P
    return picture;
}

void save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tr_puzzle_icons PUZZLEDIR OUTDIR\n"
                             "Draws OUTDIR/<picture>.png for every catalogue entry from PUZZLEDIR/<key>.pzl,\n"
                             "the picture for the player's own puzzles, and OUTDIR/puzzle_icons.qrc.\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string puzzles = argv[1];
    const QString out = QString::fromLocal8Bit(argv[2]);
    try {
        for (const catalogue::Entry& e : catalogue::Entries) {
            const std::string path = puzzles + "/" + std::string(e.Key) + ".pzl";
            save(render(fromPuzzle(path)), out + "/" + QString::fromLatin1(e.Picture.data(), static_cast<int>(e.Picture.size())) + ".png");
        }
        save(render(ownPuzzlePicture()), out + "/" + QString::fromLatin1(catalogue::OwnPuzzlePicture.data(),
                                                                        static_cast<int>(catalogue::OwnPuzzlePicture.size())) + ".png");

        QFile qrc(out + "/puzzle_icons.qrc");
        if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            throw std::runtime_error("cannot write puzzle_icons.qrc");
        QByteArray text = "<!DOCTYPE RCC>\n<!-- The list pictures of the puzzle selection dialog; made by tr_puzzle_icons. -->\n"
                          "<RCC version=\"1.0\">\n    <qresource prefix=\"/puzzle_icons\">\n";
        for (std::string_view key : catalogue::PictureKeys)
            text += "        <file>" + QByteArray(key.data(), static_cast<qsizetype>(key.size())) + ".png</file>\n";
        text += "    </qresource>\n</RCC>\n";
        qrc.write(text);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tr_puzzle_icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
