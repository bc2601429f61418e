// Showing the editor's file dialog through the platform and keeping its file name.
#include "editor_file_dialog.h"

#include <QFileInfo>

// Both entry points go through show, which builds a request from the object's public settings,
// runs the dialog and stores the chosen path in FileName. The next request starts from that stored
// path, so a caller that wants another suggestion must set or clear FileName first.
std::optional<QString> EditorFileDialog::ShowOpen(QWidget* owner)
{
    return show(owner, platform::FileDialogRequest::Kind::Open);
}

std::optional<QString> EditorFileDialog::ShowSave(QWidget* owner)
{
    return show(owner, platform::FileDialogRequest::Kind::Save);
}

QString EditorFileDialog::WithDefaultExtension(const QString& path, const QString& extension)
{
    const QFileInfo info(path);
    // Any dot in the name counts as an extension: with "pzl", "star" becomes "star.pzl" but
    // "star.v2" stays as it is.
    if (extension.isEmpty() || info.fileName().isEmpty() || info.fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + extension;
}

std::optional<QString> EditorFileDialog::show(QWidget* owner, platform::FileDialogRequest::Kind kind)
{
    platform::FileDialogRequest request;
    request.kind = kind;
    request.title = DialogTitle;
    request.filter = Filter;
    request.defaultExtension = DefaultExt;
    request.folder = InitDir;
    request.fileName = FileName;
    std::optional<QString> chosen = dialogs_.Show(owner, request);
    // An empty path is treated like a cancel, so FileName is not overwritten with nothing.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    if (kind == platform::FileDialogRequest::Kind::Save)
        chosen = WithDefaultExtension(*chosen, DefaultExt);
    FileName = *chosen;
    return chosen;
}
