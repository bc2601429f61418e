// Entry point of the artwork generator: paints every picture of the game into a data folder.
#include "tools/artwork/artwork.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

// Checks the whole command line first, then runs the chosen writers one after another in the
// table's order. The exit status is 2 for a bad command line, 1 when a writer throws and 0
// otherwise.
int main(int argc, char** argv)
{
    // Painting needs fonts but no screen; this runs on build machines without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable has to be set
    // before it.
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() < 2 || args[1].startsWith('-')) {
        std::fprintf(stderr,
                     "usage: tr_make_artwork <data folder> [group...]\n"
                     "groups: tiles backgrounds finished splash editor cursor icon mimeicon resources\n");
        return 2;
    }
    const QString dataDir = args[1];
    const std::vector<std::pair<QString, std::function<void(const QString&)>>> groups{
        {"tiles", art::writeTiles},
        {"backgrounds", art::writeBackgrounds},
        {"finished", art::writeFinishedPictures},
        {"splash", art::writeSplashPictures},
        {"editor", art::writeEditorButtons},
        {"cursor", art::writeCursor},
        {"icon", art::writeAppIcon},
        {"mimeicon", art::writeMimeIcon},
        {"resources", art::writeResourceList}, // last: it lists what the others wrote
    };
    // Empty when only the folder is given, which selects every group.
    const QStringList wanted = args.mid(2);
    // All names are checked before anything is painted, so a mistyped one leaves the data folder
    // untouched.
    for (const QString& name : wanted) {
        bool known = false;
        for (const auto& g : groups)
            known = known || g.first == name;
        if (!known) {
            std::fprintf(stderr, "tr_make_artwork: unknown group %s\n", qPrintable(name));
            return 2;
        }
    }
    try {
        // Walks the table, not the arguments: "resources tiles" still writes tiles first, and a
        // name given twice runs once.
        for (const auto& [name, write] : groups) {
            if (!wanted.isEmpty() && !wanted.contains(name))
                continue;
            write(dataDir);
            std::printf("%s done\n", qPrintable(name));
        }
    } catch (const std::exception& e) {
        // Groups already reported as done keep their files; the later ones are not run.
        std::fprintf(stderr, "tr_make_artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
