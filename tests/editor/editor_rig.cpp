// The editor test rig; see editor_rig.h.
#include "editor_rig.h"

#include "core/shared_values.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace editor_test {

using Kind = WindowRegistry::Kind;

// The registry, reader and writer are built from the doubles in ts, so ts has to stay declared
// before files. The factories and the connection capture this, which is one reason a Program
// cannot be copied.
Program::Program() : files(ts.files, ts.random)
{
    windows.SetFactory(Kind::Editor, [this] {
        return new frmEdit(ts.Services(), windows, files, [this](QWidget* owner) {
            aboutOwners << owner;
            if (onAbout)
                onAbout();
        });
    });
    windows.SetFactory(Kind::Play, [this] {
        ++playOpened;
        auto* w = new QWidget;
        w->setWindowTitle("play stand-in");
        return w;
    });
    QObject::connect(&windows, &WindowRegistry::LastWindowUnloaded, [this] { ++ended; });
}

Program::~Program()
{
    // The windows go while the registry and the services they refer to still exist; a kind that
    // was not opened gives null, which delete accepts.
    for (Kind k : {Kind::Editor, Kind::Play, Kind::Splash})
        delete windows.Find(k);
    // Objects handed to deleteLater would otherwise wait for an event loop and outlive the
    // services.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmEdit* Program::Editor() const
{
    return qobject_cast<frmEdit*>(windows.Find(Kind::Editor));
}

frmEdit* Program::OpenEditor()
{
    auto* e = qobject_cast<frmEdit*>(windows.Show(Kind::Editor));
    if (!e || !QTest::qWaitForWindowActive(e))
        return nullptr;
    return e;
}

ProgramHome::ProgramHome()
{
    // The shared folders are set once every file is written, so an early return leaves them
    // untouched and Ok() false.
    QDir root(dir_.path());
    if (!dir_.isValid() || !root.mkpath("program/tiles") || !root.mkpath("program/User"))
        return;
    QImage sheet(256, 256, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the sheet is saved. Tile 5, for instance, starts
        // at (64, 64) with hue 110.
        QPainter p(&sheet);
        for (int i = 0; i < 16; ++i)
            p.fillRect((i % 4) * 64, (i / 4) * 64, 64, 64, QColor::fromHsv(i * 22, 180, 200));
    }
    if (!sheet.save(root.filePath("program/tiles/tiles.jpg"), "JPEG", 95)
        || !sheet.save(root.filePath("program/tiles/tiles.bmp"), "BMP"))
        return;
    shared::ProgramFolder = root.filePath("program");
    shared::UserFolder = UserFolder();
    shared::HelpFilePath = root.filePath("program/help/index.html");
    shared::ColorDepth = 32;
    shared::LastFileError.clear();
    ok_ = true;
}

} // namespace editor_test
