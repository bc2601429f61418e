// The puzzle editor window: piece buttons, one board, figure shifting, and puzzle files in and out.
#pragma once

#include "board/carry.h"
#include "board/pentowindow.h"
#include "editor/editor_analysis.h"
#include "editor/editor_document.h"
#include "editor/editor_file_dialog.h"
#include "editor/editor_layout.h"
#include "editor/fill_runner.h"
#include "editor/zorecent.h"
#include "model/pentogrid.h"
#include "platform/services.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EditorHistory;
class QAction;
class QLabel;
class QUndoStack;
class QMenu;
class QPushButton;
class WindowRegistry;
class basTiles;

/// Loaded by the window registry and unloaded through it; the program ends when it was the last
/// window. The puzzle reader and writer work on its board through the registry, so they find
/// this window as "the editor".
class frmEdit : public QMainWindow, public RecentMenuForm {
    Q_OBJECT
public:
    static constexpr int PieceLimit = 15;
    static constexpr int RecentCount = 4;

    /// showAbout runs the About box modally over its owner.
    frmEdit(const platform::Services& services, WindowRegistry& windows, basTiles& puzzleFiles,
            std::function<void(QWidget* owner)> showAbout, QWidget* parent = nullptr);
    ~frmEdit() override;

    /// Asks about unsaved changes; true means the caller may go on.
    bool CheckSaveStatus();

    ZoRecent RecentFiles;

    bool Prepared() const { return fPrepared; }
    /// The puzzle on the board, its file and its changed and saved state.
    EditorDocument& Document() { return doc_; }
    const EditorDocument& Document() const { return doc_; }
    bool Saved() const { return doc_.Saved(); }
    PENTOGRID& EditingGrid() { return doc_.Grid(); }
    PENTOWINDOW* EditingBoard() const { return Grid; }

    // Commands, as the menus and buttons run them.
    void FileNew();
    void FileOpen();
    void FileRecent(int index);
    /// Reads the puzzle for editing, as Open and the recent entries do once the save question is
    /// answered: on success it becomes the current file and tops the recent list; on failure the
    /// reason is shown and there is no current file.
    bool OpenPuzzle(const QString& path);
    /// Set before the window is first shown: the puzzle opened once the window has started with
    /// its empty figure.
    void SetStartFile(const QString& path) { startFile_ = path; }
    void FileSave();
    void FileSaveAs();
    void FilePlay();
    void FileClose();
    void PentoClicked(int pentoType);
    void About();

    // The designer's bench: the live analysis, other solutions, and drawing a figure to fill.
    const editor_analysis::Analyser& Analysis() const { return *analysis_; }
    /// Rearranges the pieces into the next solution found for the same figure.
    void ShowAnotherSolution();
    /// While drawing, a press on the grid paints a cell into the figure, a press on a figure cell
    /// erases instead, and dragging goes on doing the same; the right button always erases.
    bool Drawing() const { return doc_.Drawing(); }
    void SetDrawing(bool on);
    /// Covers the figure with pieces, or says why it cannot. The search runs on a worker thread
    /// while the panel says so; any change of the board stops it. FillFinished tells the end.
    void FillFigure();
    bool Filling() const;
    const FillRunner& Filler() const { return *fill_; }
    /// The name of the last edit made through applyEdit.
    const QString& LastEdit() const { return lastEdit_; }

    // Keyboard and undo (frmEdit_keys.cpp).
    /// Puts a floating piece back first, then takes back the last edit; the file counts as changed.
    void Undo();
    void Redo();
    QUndoStack& UndoStack();
    /// A floating piece goes back where it was picked up; a new one goes away.
    void PutBackFloating();

    // RecentMenuForm
    void SetRecentCaption(int index, const QString& caption) override;
    void SetRecentVisible(int index, bool visible) override;

signals:
    /// Once for every FillFigure: covered when its pieces now lie on the board; not when it was
    /// refused (after saying why), stopped by a change, or replaced by another FillFigure.
    void FillFinished(bool covered);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void buildMenus();
    void buildEditMenu();
    void wireKeys();
    /// Ends an edit: one undo command, named what (or after what happened to the pieces).
    void commitEdit(const QString& what = {});
    /// An arrow button: shifts the figure as one undoable edit.
    void shiftFigure(void (PENTOGRID::*shift)(), const QString& what);
    void historyAfresh();
    void loadBoard();
    void firstActivation();
    void arrangeControls();
    void showFileError();
    /// Writes the puzzle to path and tops the recent list with it; shows a failure.
    void saveTo(const QString& path);
    enum class SaveCommand { Save, SaveAs };
    /// A drawing the pieces do not cover whole would lose cells in the file: asks whether to Fill
    /// first, save the covered part or not save. True when the command goes on now; after Fill it
    /// goes on once Fill has covered the drawing.
    bool drawingMaySave(SaveCommand command);
    void saveAfterFill(bool covered);
    QRect toPixels(double left, double top, double width, double height) const;
    QPushButton* pictureButton(const QRect& place);

    void buildPuzzleMenu();
    void buildAnalysisPanel();
    /// Names for assistive technology (frmEdit_names.cpp).
    void nameForAssistiveTechnology();
    /// Runs one edit of the board, repaints and marks the file changed.
    void applyEdit(const QString& what, const std::function<void()>& change);
    /// An edit of the board has been made.
    void edited(const QString& what);
    /// Starts the analysis of the board as it stands.
    void analyse();
    void showAnalysis();
    /// A stroke the board reports while drawing: paints or erases the cells it passes.
    void strokeOn(PENTOWINDOW::StrokeStep step, QPoint cell, Qt::MouseButton button);
    void drawAt(QPoint cell);
    void placeTiling(const solver::Tiling& tiling);
    void fillAnswered(const puzzle_analysis::FillResult& result);
    void stopFill();
    void tell(const QString& text);

    // Controls.
    std::array<QPushButton*, 12> cmdPento{};
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdLeft = nullptr;
    QPushButton* cmdRight = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdTrash = nullptr;
    PENTOWINDOW* Grid = nullptr;
    QWidget* fraCover = nullptr;
    EditorFileDialog cdlgOpen;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFilePlay = nullptr;
    std::array<QAction*, RecentCount + 1> mnuFileRecent{};
    QAction* mnuFileClose = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuEditRedo = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpCreate = nullptr;
    QAction* mnuHelpKeys = nullptr;
    QAction* mnuHelpAbout = nullptr;
    QMenu* mnuPuzzle = nullptr;
    QAction* mnuPuzzleAnother = nullptr;
    QAction* mnuPuzzleDraw = nullptr;
    QAction* mnuPuzzleFill = nullptr;
    QLabel* lblAnalysis = nullptr;

    platform::Services services_;
    WindowRegistry& windows_;
    std::function<void(QWidget*)> showAbout_;

    bool fPrepared = false;
    QString startFile_;
    EditorDocument doc_;
    /// The piece carried over the board (a new one from a piece button, or one lifted off it).
    Carry carry_;
    editor_layout::Twips boardTwips_;

    std::unique_ptr<editor_analysis::Analyser> analysis_;
    std::unique_ptr<FillRunner> fill_;
    /// The save that waits for Fill to cover the drawing.
    std::optional<SaveCommand> saveAfterFill_;
    enum class Stroke { None, Paint, Erase };
    Stroke stroke_ = Stroke::None;
    /// The edit a stroke in progress makes, pushed to the history when the stroke ends.
    QString strokeEdit_;
    QString lastEdit_;
    // The solutions found for the figure and pieces of solutionsKey_, with their classes.
    std::string solutionsKey_;
    std::vector<solver::Tiling> solutions_;
    std::vector<std::vector<int>> solutionClasses_;
    bool solutionsComplete_ = false;
    std::unique_ptr<EditorHistory> history_;
};
