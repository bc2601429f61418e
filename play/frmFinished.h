// The dialog shown when a puzzle is solved: replay it, choose another, go to the editor or leave.
#pragma once

#include <QDialog>

class ClickableLabel;
class QLabel;
class frmMain;

/// No close box and no system menu. From the keyboard, Tab and the arrow keys go from choice to
/// choice, Return, Enter and Space take the one with the focus (the first at the start), and Escape
/// closes the dialog as the window manager's close (Alt+F4) does: without a choice, the solved
/// puzzle left as it is. N takes the next unsolved puzzle, as the line under the choices says.
class frmFinished : public QDialog {
    Q_OBJECT
public:
    explicit frmFinished(frmMain& playWindow);

    void Retry();
    void AnotherPuzzle();
    void EditPuzzles();
    void Quit();
    /// The next unsolved puzzle; with none left the player is told so and the dialog stays.
    void NextPuzzle();

    /// The resource the top picture comes from (the 256-colour one below 16 bits per pixel).
    QString PictureResource() const { return pictureResource_; }

    /// The smallest letters the line between the texts is given; a note that needs smaller ones
    /// goes under the choices instead.
    static constexpr qreal MinLinePoints = 6.5;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finish();
    /// Names for assistive technology (play_names.cpp).
    void nameForAssistiveTechnology();
    void addDivider(QRect line1, QRect line2);
    void placeNote(const QString& note);
    void placeKeyLine();
    ClickableLabel* addChoiceIcon(const QString& resource, int left, int top);
    ClickableLabel* addChoiceCaption(const QString& caption, QRect place);
    QRect twips(int left, int top, int width, int height) const;

    QLabel* imgWayToGo = nullptr;
    QLabel* lblSolve = nullptr;
    QLabel* Label1 = nullptr;
    /// What the solve meant for the player's progress: a line between the two designed texts, or
    /// a longer text wrapped in a band under the choices.
    QLabel* lblProgress = nullptr;
    /// The key for the next unsolved puzzle, in a slim band under the designed part.
    QLabel* lblNextKey = nullptr;
    ClickableLabel* imgRetry = nullptr;
    ClickableLabel* lblRetry = nullptr;
    ClickableLabel* imgOpen = nullptr;
    ClickableLabel* lblOpen = nullptr;
    ClickableLabel* imgEdit = nullptr;
    ClickableLabel* lblEdit = nullptr;
    ClickableLabel* imgQuit = nullptr;
    ClickableLabel* lblQuit = nullptr;

    frmMain& main_;
    QString pictureResource_;
};
