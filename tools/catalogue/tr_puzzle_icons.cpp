// Renders the list pictures of the catalogue from its puzzle files, at 32 x 32 and at 64 x 64 for
// screens of scale 2 (<picture>@2x.png), and their resource file.
#include "play/catalogue.h"
#include "puzzlefile/puzzle_format.h"
#include "tools/catalogue/puzzle_icon.h"

#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// Reads the whole file into memory, then decodes it. Both an unreadable file and a failed decode
// end in an exception, so a caller only ever gets the data of a successful decode.
puzzle_format::PuzzleData readPuzzle(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators work on the stream's buffer, so reaching the end sets no flag on the stream
    // itself. A file that failed to open has failbit set without eofbit, and that is the state
    // caught here.
    if (!in.good() && !in.eof())
        throw std::runtime_error("cannot read " + path);
    const auto decoded = puzzle_format::Decode(bytes);
    if (decoded.Error != puzzle_format::DecodeError::None)
        throw std::runtime_error(path + " is not a valid puzzle file");
    return decoded.Data;
}

void save(const QImage& image, const QString& path)
{
    const QByteArray png = puzzle_icon::EncodePng(image);
    QFile file(path);
    // QFile buffers its writes, so a full disk may show only at the flush; a short write is caught
    // by comparing sizes. Opening creates the file but not its directory, so OUTDIR must exist
    // beforehand.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size() || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// A string_view need not end in a null character, so the length is passed along instead of being
// searched for.
QString qt(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: tr_puzzle_icons PUZZLEDIR OUTDIR\n"
                     "Draws OUTDIR/<picture>.png for every catalogue entry from PUZZLEDIR/<key>.pzl,\n"
                     "the picture for the player's own puzzles, and OUTDIR/puzzle_icons.qrc.\n");
        return 2;
    }
    // Qt picks its platform plugin while QGuiApplication is constructed, so this has to come
    // first. It replaces any value from the environment and lets the tool run on a machine without
    // a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string puzzles = argv[1];
    const QString out = QString::fromLocal8Bit(argv[2]);
    // The helpers report failure by throwing, so the first bad puzzle or failed picture ends the
    // run with exit code 1. Pictures saved before that stay in OUTDIR.
    try {
        for (int scale : {1, 2}) {
            const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
            for (const catalogue::Entry& e : catalogue::Entries) {
                const std::string path = puzzles + "/" + std::string(e.Key) + ".pzl";
                // The input is named after Key but the output after Picture. Entries sharing a
                // Picture would write the same file, and the last one drawn would remain.
                save(puzzle_icon::RenderPuzzle(readPuzzle(path), e.Tab, scale), out + "/" + qt(e.Picture) + suffix);
            }
            save(puzzle_icon::RenderOwnPuzzles(scale), out + "/" + qt(catalogue::OwnPuzzlePicture) + suffix);
        }

        QFile qrc(out + "/puzzle_icons.qrc");
        if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            throw std::runtime_error("cannot write puzzle_icons.qrc");
        QByteArray text
            = "<!DOCTYPE RCC>\n<!-- The list pictures of the puzzle selection dialog; made by tr_puzzle_icons. -->\n"
              "<RCC version=\"1.0\">\n    <qresource prefix=\"/puzzle_icons\">\n";
        for (std::string_view key : catalogue::PictureKeys)
            for (const char* suffix : {".png", "@2x.png"})
                text += "        <file>" + QByteArray(key.data(), static_cast<qsizetype>(key.size())) + suffix
                    + "</file>\n";
        text += "    </qresource>\n</RCC>\n";
        qrc.write(text);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tr_puzzle_icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
