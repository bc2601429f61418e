// tessorumba-thumbnailer -s SIZE INPUT OUTPUT: the file manager's picture of a .pzl file, as a
// freedesktop thumbnailer is called. A file that is not a puzzle, or one without a figure, ends
// with status 1 and writes nothing, so the file manager shows the file type's icon instead.
#include "thumbnailer/silhouette.h"

#include "puzzlefile/puzzle_format.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <cstdio>
#include <cstring>
#include <span>

namespace {

// Larger than any file manager asks for (1024 for the largest thumbnails), small enough to draw.
constexpr int MaxSize = 4096;

int Usage()
{
    std::fputs("usage: tessorumba-thumbnailer -s SIZE INPUT OUTPUT\n", stderr);
    return 2;
}

int Fail(const QString& input, const char* why)
{
    std::fprintf(stderr, "tessorumba-thumbnailer: %s: %s\n", QFile::encodeName(input).constData(), why);
    return 1;
}

// A local path as it is, or the path of a file: address.
QString LocalPath(const char* argument)
{
    const QString name = QFile::decodeName(argument);
    if (std::strncmp(argument, "file:", 5) == 0) {
        const QUrl url(QString::fromUtf8(argument));
        return url.isLocalFile() ? QFile::decodeName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()))
                                 : QString();
    }
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 || std::strcmp(argv[1], "-s") != 0)
        return Usage();
    bool number = false;
    const int size = QByteArray(argv[2]).toInt(&number);
    if (!number || size < 1 || size > MaxSize)
        return Usage();
    const QString input = LocalPath(argv[3]);
    const QString output = QFile::decodeName(argv[4]);

    // A plain file only: a pipe or a device could block or never end.
    if (input.isEmpty() || !QFileInfo(input).isFile())
        return Fail(input, "not a file");
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(input, "cannot be read");
    // The reader needs no more than this to decide; what follows the records is never looked at.
    const QByteArray bytes = file.read(qint64(puzzle_format::MaxFileSize));
    const puzzle_format::DecodeResult puzzle = puzzle_format::Decode(
        std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    if (puzzle.Error != puzzle_format::DecodeError::None)
        return Fail(input, "not a TessoRumba puzzle");
    const QImage picture = thumbnailer::DrawSilhouette(puzzle.Data, size);
    if (picture.isNull())
        return Fail(input, "the puzzle has no figure");

    // Whole or not at all: the file manager takes any file it finds at OUTPUT for the picture.
    QSaveFile out(output);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly) || !picture.save(&out, "PNG") || !out.commit())
        return Fail(output, "cannot be written");
    return 0;
}
