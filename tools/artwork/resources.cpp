// The Qt resource list of data/images, so windows can load ":/images/<file>".
#include "tools/artwork/artwork.h"
#include "tools/artwork/paint_kit.h"

#include <QDir>

#include <algorithm>

namespace art {

void writeResourceList(const QString& dataDir)
{
    const QString dir = dataDir + "/images";
    QStringList files = QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot);
    files.removeAll(QStringLiteral("images.qrc"));
    // plain code-point order, so the list does not depend on the locale
    std::sort(files.begin(), files.end());
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/images\">\n";
    for (const QString& f : files)
        text += "    <file>" + f.toUtf8() + "</file>\n";
    text += "</qresource>\n</RCC>\n";
    writeText(dir + "/images.qrc", text);
}

} // namespace art
