// The splash window: the first window of a run, and the About box once the game has started.
#pragma once

#include "platform/services.h"

#include <QDialog>

class ClickableLabel;
class QLabel;
class QPushButton;
class WindowRegistry;

class frmSplash : public QDialog {
    Q_OBJECT
public:
    frmSplash(const platform::Services& services, WindowRegistry& windows, QWidget* parent = nullptr);

    /// The Play link, the Play button and Enter.
    void PlayClicked();
    /// The Edit link.
    void EditClicked();

    /// The picture Image1 shows (the low-colour one below 16 bits per pixel).
    QString PictureResource() const { return pictureResource_; }

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void load();
    void becameActive();
    void centreLinkLabels();
    /// Names and descriptions for assistive technology (frmSplash_names.cpp).
    void nameForAssistiveTechnology();
    void unload();
    QRect twips(int left, int top, int width, int height) const;
    ClickableLabel* linkImage(const QString& resource, int left, int top, int size);
    ClickableLabel* linkLabel(const QString& text, int left, int top, int width = -1, int height = -1);

    ClickableLabel* imgPlay = nullptr;
    ClickableLabel* Play = nullptr;
    ClickableLabel* imgEdit = nullptr;
    ClickableLabel* lblEdit = nullptr;
    ClickableLabel* imgVisit = nullptr;
    ClickableLabel* lblVisit = nullptr;
    ClickableLabel* imgEMail = nullptr;
    ClickableLabel* lblEMail = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblTitle1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblNotice = nullptr;
    QPushButton* cmdPlay = nullptr;

    platform::Services services_;
    WindowRegistry& windows_;
    QString pictureResource_;
    bool unloading_ = false;
};

/// The About command of the play window and the editor: the splash window, modally, in About mode.
void ShowAboutBox(const platform::Services& services, WindowRegistry& windows, QWidget* owner);
