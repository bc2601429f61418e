// The editor in a program of its own, and a program folder for it, shared by the editor tests.
#pragma once

#include "editor/frmEdit.h"
#include "kit/window_registry.h"
#include "puzzlefile/basTiles.h"
#include "tests/support/fakes.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace editor_test {

/// Real registry, reader and writer, doubles for the rest. The play window is a plain stand-in
/// that counts how often it was opened; the About box is recorded by the window that asked.
struct Program {
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    frmEdit* Editor() const;
    /// Shows the editor and waits until it is active; null if it never is.
    frmEdit* OpenEditor();

    fakes::TestServices ts;
    WindowRegistry windows;
    basTiles files;
    QList<QWidget*> aboutOwners;
    std::function<void()> onAbout;
    int playOpened = 0;
    int ended = 0;
};

/// A temporary program folder with a texture sheet of flat tiles (JPEG and BMP) and an empty User
/// folder, which the shared folders point at while it lives; ColorDepth 32.
class ProgramHome {
public:
    ProgramHome();
    bool Ok() const { return ok_; }
    QString Path() const { return dir_.path(); }
    QString UserFolder() const { return dir_.path() + QStringLiteral("/program/User"); }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

} // namespace editor_test
