// The editor's one file dialog object: Open, Save and Save as share its settings and its file name.
#pragma once

#include "platform/file_dialogs.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class QWidget;

/// Keeps its file name between uses, as one dialog object of the window does: a chosen path
/// becomes the file name, a cancel leaves it alone.
class EditorFileDialog {
public:
    explicit EditorFileDialog(platform::FileDialogs& dialogs) : dialogs_(dialogs) { }

    QString DialogTitle = QCoreApplication::translate("EditorFileDialog", "Open Puzzle");
    QString Filter = QCoreApplication::translate("EditorFileDialog", "Pentomino Puzzles (*.pzl)|*.pzl");
    QString DefaultExt = QStringLiteral("pzl");
    QString InitDir;
    QString FileName;

    std::optional<QString> ShowOpen(QWidget* owner);
    /// A name chosen without an extension gets the default one, whichever dialog served: not every
    /// dialog adds it (native and portal dialogs may not), and the file must be found as a puzzle.
    std::optional<QString> ShowSave(QWidget* owner);

    /// The rule the save dialog applies: a file name with no "." gets "." + extension.
    static QString WithDefaultExtension(const QString& path, const QString& extension);

private:
    std::optional<QString> show(QWidget* owner, platform::FileDialogRequest::Kind kind);

    platform::FileDialogs& dialogs_;
};
