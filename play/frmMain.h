// The play window: the piece panel and the figure board side by side, the solved test and the menus.
#pragma once

#include "board/carry.h"
#include "model/pentogrid.h"
#include "platform/services.h"
#include "progress/solve_clock.h"
#include "rules/hint_ladder.h"

#include <QMainWindow>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class HintRunner;
class PENTOWINDOW;
class PlayHistory;
class QAction;
class QLabel;
class QTimer;
class QUndoStack;
class QMenu;
class SolutionCounter;
class WindowRegistry;
class basTiles;
struct PuzzleGrids;
namespace basKelvoMusic {
class KelvoMusic;
} // namespace basKelvoMusic

/// What the play window uses beyond the platform services; whoever builds it keeps these alive.
struct PlayContext {
    /// Switching to the editor and closing go through it; without one the window only hides.
    WindowRegistry* windows = nullptr;
    basTiles* tiles = nullptr;
    basKelvoMusic::KelvoMusic* music = nullptr;
    /// Shows the About box modally over owner.
    std::function<void(QWidget* owner)> showAbout;
    /// The player's progress record; empty: progress.txt in the per-user data folder.
    QString progressFile;
    /// The puzzle left half done; empty: position.txt in the per-user data folder.
    QString positionFile;
    /// Milliseconds of a steady clock for the time a solve took; empty: the system's.
    std::function<int64_t()> clock;
};

/// A dialog choice may close this window while one of its handlers waits on that dialog. Such a
/// choice sets fCancelLoad first; the waiting handler then touches nothing more. Closing unloads
/// the window through the registry, which deletes it only after every handler has returned.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain(const platform::Services& services, const PlayContext& context, QWidget* parent = nullptr);
    ~frmMain() override;

    /// Called by a dialog that closes this window while the window waits on it.
    void CancelLoad() { fCancelLoad = true; }
    bool LoadCancelled() const { return fCancelLoad; }
    /// Whether both boards hand out their pieces turned the right way.
    void SetEasyMode(bool on);

    /// The boards it shows: the figure and the piece panel.
    PENTOWINDOW* FigureBoard() const { return Grid; }
    PENTOWINDOW* PanelBoard() const { return PentoPanel; }
    /// The floating piece both boards share.
    const Carry& Carried() const { return carry_; }

    /// Asks for a puzzle file and reads it into the boards; false when cancelled or unreadable
    /// (the reader's message has been shown then).
    bool OpenFile();
    /// Reads the puzzle file into the boards for play and shows it; false (LastFileError says why)
    /// when it cannot be read.
    bool LoadPuzzleFile(const QString& path);
    /// Set before the window is first shown: play starts with this puzzle instead of the start
    /// puzzle and the selection dialog. When it cannot be read, the player sees why and play
    /// starts as usual.
    void SetStartFile(const QString& path) { startFile_ = path; }
    /// Lays out the last puzzle read again, fresh.
    void ReloadPuzzle();

    /// "Select puzzle..." and F2.
    void SelectPuzzle();
    /// Shows the selection dialog modally, without the cover steps around it.
    void RunSelectionDialog();
    /// Closes this window and shows the editor; safe from inside this window's dialogs.
    void SwitchToEditor();

    /// "Hint", F3 and Ctrl+H: the next step of the hint ladder for the board as it is. The search
    /// runs on a thread of its own; nothing happens while a dialog is up or when nothing is left.
    void Hint();
    /// True once the player asked for a hint since the puzzle was last laid out.
    bool HintsUsed() const { return hintsUsed_; }
    /// A hint search runs whose answer is still wanted.
    bool HintSearching() const;
    const hint_ladder::HintLadder& HintState() const { return hintLadder_; }
    /// The hint search's budget: nodes in all and the time before it gives up.
    void SetHintBudget(uint64_t maxNodes, std::chrono::milliseconds time);

    /// Runs on every resize of the client area; public for tests that drive it directly.
    void Layout();

    bool Started() const { return started_; }
    /// True once the window has been closed (from then on it only waits to be deleted).
    bool Closed() const { return closed_; }
    QWidget* ClientArea() const { return client_; }
    PENTOGRID& FigureGrid() { return figureGrid_; }
    PENTOGRID& PanelGrid() { return panelGrid_; }
    platform::SequencerDevice* musicWrong() const { return musicWrong_.get(); }
    platform::SequencerDevice* musicSong() const { return musicSong_.get(); }
    const platform::Services& Services() const { return services_; }
    const PlayContext& Context() const { return context_; }

    static QColor BackgroundColour();

    /// The progress record's file.
    QString ProgressFile() const;
    /// What the last solve meant for the progress ("A new solution! 1 of 2 found"); empty before one.
    QString SolveNote() const { return solveNote_; }
    /// The content key of the puzzle on the boards, set when it is laid out.
    const std::string& PuzzleKey() const { return puzzleKey_; }
    /// The time taken so far on the puzzle on the boards.
    const progress::SolveClock& Clock() const { return clock_; }
    /// Counts the solutions of a player's puzzle in the background; tests wait on it.
    SolutionCounter* Counter() const { return counter_; }
    /// "Reset progress...": asks, then clears the record.
    void ResetProgress();

    // Where the player is (frmMain_status.cpp).
    /// The line at the foot of the figure board: title, time, hints and pieces left.
    QWidget* StatusLine() const;
    QString StatusText() const;
    bool StatusLineShown() const;
    /// The hint steps shown since the puzzle was laid out (or in all, for a puzzle taken up again).
    int HintCount() const { return hintCount_; }
    /// The pieces not on the figure board, a floating one among them.
    int PiecesLeft() const;

    // The next unsolved puzzle and the puzzle left half done (frmMain_resume.cpp).
    /// The puzzle file "Next unsolved puzzle" would read; nullopt when every puzzle is solved.
    std::optional<QString> NextUnsolvedPath() const;
    /// "Next unsolved puzzle": reads it, or says that none is left.
    void NextUnsolvedPuzzle();
    /// Tells the player that every puzzle is solved, over owner.
    void NoUnsolvedLeft(QWidget* owner);
    /// The file that keeps the puzzle left half done.
    QString PositionFile() const;

    // Keyboard play and undo (frmMain_keys.cpp).
    /// Puts a floating piece back first, then takes back the last move.
    void Undo();
    void Redo();
    QUndoStack& UndoStack();
    /// Carries the floating piece to the other board for the keyboard (F6).
    void CarryToOtherBoard();
    /// A floating piece goes back where it was picked up, as before the move began.
    void PutBackFloating();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    /// Names for assistive technology (play_names.cpp); the figure's tells the puzzle on it.
    void nameForAssistiveTechnology();
    void nameFigureBoard();
    void buildStatusLine();
    void placeStatusLine();
    void showStatusLine(bool on);
    void updateStatus();
    /// Keeps the puzzle on the boards for the next start while it is under way; forgets it otherwise.
    void keepPosition();
    /// Lays out the puzzle left half done last time; false when there is none worth taking up.
    bool resumePosition();
    void forgetPosition();
    void buildEditMenu();
    void wireKeys();
    void historyRestored();
    void historyAfresh();
    void wireBoards();
    void startOfPlay();
    void solvedTest();
    void About();
    void showCover();
    void setSoundChecks(bool on);
    PuzzleGrids puzzleGrids();
    void paintBoards();
    /// A puzzle was laid out: the clock starts and its solutions get counted if nobody has yet.
    void laidOut();
    void recordSolve();
    void storeCount(const QString& puzzleKey, qint64 count, bool many);
    // The hint ladder (frmMain_hint.cpp).
    std::shared_ptr<PENTO> floatingPiece() const;
    hint_search::Position hintPosition() const;
    void showHint(hint_ladder::Step step);
    void hintMove();
    void hintMessage(const QString& text);
    /// A move or a new puzzle: the marks go, and a search or a ladder for another board with them.
    void boardChanged();
    /// A piece taken from the panel or put back: the board the hint is for stays, its marks go.
    void panelChanged();
    /// The reader's message for the puzzle that could not be read, over the modal dialog if one is up.
    void showFileError();
    /// The modal-dialog protocol: cover below 16 bits, fCancelLoad, and the cover down afterwards
    /// unless the dialog closed this window.
    void runModal(const std::function<void()>& showDialog, bool coverAlreadyUp = false);
    /// Runs a modal dialog; this window is not deleted before it returns.
    void waitInModal(const std::function<void()>& showDialog);

    bool fCancelLoad = false;

    PENTOWINDOW* PentoPanel = nullptr;
    PENTOWINDOW* Grid = nullptr;
    /// Hides both boards while the window is laid out and, below 16 bits, while a dialog is up.
    QWidget* fraCover = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileSelect = nullptr;
    QAction* mnuFileNext = nullptr;
    QAction* mnuFileHint = nullptr;
    QAction* mnuFileEdit = nullptr;
    QAction* mnuFileResetProgress = nullptr;
    QAction* mnuFileFullScreen = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuEditRedo = nullptr;
    QAction* mnuEditCarry = nullptr;
    QMenu* mnuSound = nullptr;
    QAction* mnuSoundOn = nullptr;
    QAction* mnuSoundOff = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuViewStatus = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpSolve = nullptr;
    QAction* mnuHelpKeys = nullptr;
    QAction* mnuHelpAbout = nullptr;

    platform::Services services_;
    PlayContext context_;
    QWidget* client_ = nullptr;
    PENTOGRID figureGrid_;
    PENTOGRID panelGrid_;
    /// The piece carried between the boards: theirs to share, the window's to own.
    Carry carry_;
    std::unique_ptr<platform::SequencerDevice> musicWrong_;
    std::unique_ptr<platform::SequencerDevice> musicSong_;
    QString startFile_;
    bool started_ = false;
    bool startQueued_ = false;
    bool closed_ = false;
    int modalDepth_ = 0;
    bool deleteHeld_ = false;
    bool hintsUsed_ = false;
    int hintCount_ = 0;
    QLabel* lblStatus = nullptr;
    QTimer* statusTimer_ = nullptr;
    progress::SolveClock clock_;
    bool minimisedPause_ = false;
    std::string puzzleKey_;
    QString solveNote_;
    SolutionCounter* counter_ = nullptr;
    /// Pieces were handed out turned the right way when the puzzle was laid out.
    bool easyAtLayout_ = false;
    /// Every message box of this window and its boards goes through it, so the clock stops while one is up.
    std::unique_ptr<platform::MessageBoxes> pausingMessages_;
    std::unique_ptr<HintRunner> hintRunner_;
    hint_ladder::HintLadder hintLadder_;
    /// The board the running search is for.
    std::vector<int32_t> searchKey_;

    std::unique_ptr<PlayHistory> history_;
};
