// The puzzle selection dialog: the built-in catalogue on four tabs, the player's puzzles on a fifth,
// and below them made puzzles: the puzzle of the day and a new one, of the grade chosen.
#pragma once

#include "progress/progress_record.h"

#include <QDialog>
#include <QIcon>
#include <QMap>

#include <array>
#include <cstdint>

class PuzzleMaker;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class frmMain;
namespace generator {
struct Options;
struct Result;
}

/// Shown modally by the play window; a successful read closes it. "Create puzzles" closes the play
/// window as well (after setting its fCancelLoad) and opens the editor.
class frmOpen : public QDialog {
    Q_OBJECT
public:
    explicit frmOpen(frmMain& playWindow);

    /// Last shown tab and the Easy mode box, kept for the whole run.
    static inline int16_t LastTab = 0;
    static inline bool EasyChecked = false;

    /// The 37 pictures by key; a key without a picture is missing here.
    const QMap<QString, QIcon>& ilPuzzles() const { return images_; }

    void cmdOk_Click();
    void cmdBrowse_Click();
    void cmdCreate_Click();
    void cmdHelp_Click();
    /// Makes (on a worker) the puzzle of the day of the chosen grade, by the local calendar date,
    /// keeps it in the player's folder and plays it.
    void cmdToday_Click();
    /// The same for a new puzzle from a fresh seed.
    void cmdNew_Click();
    /// Stops making a puzzle.
    void cmdStop_Click();

    /// A puzzle is being made.
    bool Making() const;
    /// The worker that makes the puzzles (tests slow its count down).
    PuzzleMaker& Maker() const { return *maker_; }

    /// The path Ok reads for the entry selected on the current tab; empty when nothing is selected.
    QString SelectedPath() const;

    /// The picture keys of the image list, in the order the list was built.
    static const QStringList& PictureKeys();

    /// The list of a tab (0 to 4).
    QListWidget* List(int tab) const { return lvwPuzzles[static_cast<size_t>(tab)]; }

    void done(int result) override;

private:
    void addMadeStrip();
    void startMaking(const generator::Options& options, const QString& dayTitle);
    void made(const generator::Result& result);
    void setMaking(bool making);
    void applyEasyMode();
    /// Names for assistive technology (play_names.cpp).
    void nameForAssistiveTechnology();
    void loadImages();
    void fillCatalogue();
    void fillPlayerPuzzles();
    void tabChanged(int index);
    void addEntry(QListWidget* list, const QString& key, const QString& title, const QString& picture,
                  const QString& path, const std::string& puzzleKey);
    /// The content key of a player's puzzle file; empty when it cannot be read.
    std::string puzzleKeyOfFile(const QString& path) const;
    void warn(const QString& text);
    QRect twips(int left, int top, int width, int height) const;
    void layOutMadeStrip(int row1, int row2);

    QTabWidget* tabGames = nullptr;
    std::array<QListWidget*, 5> lvwPuzzles{};
    QPushButton* cmdCreate = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdHelp = nullptr;
    QCheckBox* chkEasy = nullptr;
    QLabel* lblGrade = nullptr;
    QComboBox* cboGrade = nullptr;
    QPushButton* cmdToday = nullptr;
    QPushButton* cmdNew = nullptr;
    QLabel* lblMaking = nullptr;
    QProgressBar* prgMaking = nullptr;
    QPushButton* cmdStop = nullptr;
    PuzzleMaker* maker_ = nullptr;
    /// The title of the day's puzzle being made; empty for a new puzzle, titled by what it shows.
    QString makingDayTitle_;
    uint64_t makingSeed_ = 0;

    frmMain& main_;
    QMap<QString, QIcon> images_;
    /// Read once when the dialog opens; an unreadable record shows no progress.
    progress::Record progress_;
};
