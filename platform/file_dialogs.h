// Open and save file dialogs, behind an interface so tests can answer them.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace platform {

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    /// In the old "Name (*.ext)|*.ext" form; only the part before "|" is shown.
    QString filter;
    QString defaultExtension; ///< added to a name typed without one
    QString folder;           ///< starting folder; empty for the dialog's own choice
    QString fileName;         ///< preset file name; empty for none
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    /// The chosen path, or nothing when the player cancels.
    virtual std::optional<QString> Show(QWidget* owner, const FileDialogRequest& request) = 0;
};

class QtFileDialogs final : public FileDialogs {
public:
    std::optional<QString> Show(QWidget* owner, const FileDialogRequest& request) override;
};

} // namespace platform
