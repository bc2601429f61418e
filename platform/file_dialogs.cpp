// QFileDialog behind the file dialog interface.
#include "file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform {

std::optional<QString> QtFileDialogs::Show(QWidget* owner, const FileDialogRequest& request)
{
    QFileDialog dialog(owner, request.title);
    dialog.setNameFilter(request.filter.section(QLatin1Char('|'), 0, 0));
    dialog.setDefaultSuffix(request.defaultExtension);
    const bool save = request.kind == FileDialogRequest::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving has to accept a name that does not exist yet, while opening takes one existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty()) {
        const QFileInfo info(request.fileName);
        // Checked after request.folder is applied, so the folder of an absolute preset name wins.
        // A relative name loses its folder part: "sub/a.pzl" preselects only "a.pzl".
        if (info.isAbsolute())
            dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    // exec runs its own event loop and returns once the dialog closes.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace platform
