// The editor as a designer's bench: the analysis panel, the Puzzle menu, drawing cells, Fill and
// the other solutions of a puzzle.
#include "frmEdit.h"

#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "editor/fill_runner.h"
#include "solver/puzzle_analysis.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <utility>

namespace {

const char* const CoverFirstText
    = QT_TRANSLATE_NOOP("frmEdit", "Cover the figure with pieces first, by hand or with Fill.");
const char* const OnlySolutionText = QT_TRANSLATE_NOOP("frmEdit", "These pieces cover this figure in only one way.");
const char* const NoOtherFoundText = QT_TRANSLATE_NOOP("frmEdit", "No other solution was found for these pieces.");

// Joins the piece counts and the figure's rows, leaving out where the pieces lie. Rearranging the
// same pieces in the same figure therefore keeps the key, and with it the stored solutions.
std::string puzzleKey(const editor_analysis::Puzzle& p)
{
    std::string key = solver::FormatCounts(p.Pieces);
    for (const std::string& row : p.Figure.Rows())
        key += '/' + row;
    return key;
}

} // namespace

void frmEdit::buildPuzzleMenu()
{
    mnuPuzzle = menuBar()->addMenu(tr("P&uzzle"));
    mnuPuzzle->setObjectName(QStringLiteral("mnuPuzzle"));
    mnuPuzzleAnother = mnuPuzzle->addAction(tr("Show &another solution"), this, &frmEdit::ShowAnotherSolution);
    mnuPuzzleAnother->setObjectName(QStringLiteral("mnuPuzzleAnother"));
    mnuPuzzleAnother->setShortcut(QKeySequence(Qt::Key_F5));
    mnuPuzzle->addSeparator();
    mnuPuzzleDraw = mnuPuzzle->addAction(tr("&Draw figure"));
    mnuPuzzleDraw->setObjectName(QStringLiteral("mnuPuzzleDraw"));
    mnuPuzzleDraw->setCheckable(true);
    mnuPuzzleDraw->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(mnuPuzzleDraw, &QAction::triggered, this, [this](bool on) { SetDrawing(on); });
    mnuPuzzleFill = mnuPuzzle->addAction(tr("&Fill"), this, &frmEdit::FillFigure);
    mnuPuzzleFill->setObjectName(QStringLiteral("mnuPuzzleFill"));
    mnuPuzzleFill->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
}

void frmEdit::buildAnalysisPanel()
{
    analysis_ = std::make_unique<editor_analysis::Analyser>();
    connect(analysis_.get(), &editor_analysis::Analyser::Changed, this, &frmEdit::showAnalysis);
    fill_ = std::make_unique<FillRunner>();
    connect(fill_.get(), &FillRunner::Finished, this, &frmEdit::fillAnswered);
    lblAnalysis = new QLabel(centralWidget());
    lblAnalysis->setObjectName(QStringLiteral("lblAnalysis"));
    lblAnalysis->setGeometry(toPixels(editor_layout::AnalysisLeft, editor_layout::AnalysisTop,
                                      editor_layout::AnalysisWidth, editor_layout::AnalysisHeight));
    lblAnalysis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAnalysis->setWordWrap(true);
    connect(Grid, &PENTOWINDOW::Stroke, this, &frmEdit::strokeOn);
    showAnalysis();
}

void frmEdit::analyse()
{
    // Every change of the board comes here: a covering for the figure as it was is no answer.
    stopFill();
    analysis_->Start(editor_analysis::Read(doc_.Grid(), doc_.Drawing()));
}

void frmEdit::showAnalysis()
{
    QString text = editor_analysis::Text(analysis_->Current(), analysis_->Result(), analysis_->SoFar());
    if (fill_->Running())
        text = text.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n') + FillRunner::RunningText();
    // Draw mode shows here: a click on the board then edits cells, whatever lies on them.
    if (doc_.Drawing())
        text += '\n' + tr("Drawing: clicks paint or erase cells; erasing removes pieces too.");
    lblAnalysis->setText(text);
}

void frmEdit::applyEdit(const QString& what, const std::function<void()>& change)
{
    change();
    edited(what);
}

void frmEdit::edited(const QString& what)
{
    lastEdit_ = what;
    Grid->PaintAll();
    doc_.SetFileChanged(true);
    // A stroke of painting or erasing is one step to undo, taken when the button comes up.
    if (stroke_ == Stroke::None)
        commitEdit(what);
    else
        strokeEdit_ = what;
    analyse();
}

void frmEdit::tell(const QString& text)
{
    platform::MessageRequest box;
    box.text = text;
    box.icon = platform::MsgIcon::Information;
    services_.messages->Show(this, box);
}

void frmEdit::SetDrawing(bool on)
{
    if (mnuPuzzleDraw)
        mnuPuzzleDraw->setChecked(on);
    if (on == doc_.Drawing())
        return;
    // A carried piece goes back first, as Escape puts it: the history starts afresh below.
    if (on)
        PutBackFloating();
    // Drawing shows the figure as it is: the cells the pieces cover.
    doc_.SetDrawing(on);
    // Presses on the board then edit cells; the stroke under way (if any) ends first.
    Grid->SetCellStrokes(on);
    stroke_ = Stroke::None;
    // The history's grids show the figure the other way: undo starts afresh in each mode.
    strokeEdit_.clear();
    historyAfresh();
    Grid->PaintAll();
    analyse();
}

void frmEdit::strokeOn(PENTOWINDOW::StrokeStep step, QPoint cell, Qt::MouseButton button)
{
    switch (step) {
    case PENTOWINDOW::StrokeStep::Begin:
        // The ring round the field stays background, as on every editor board: a stroke begun
        // there does nothing.
        if (!EditorDocument::InField(cell))
            stroke_ = Stroke::None;
        else if (button == Qt::RightButton)
            stroke_ = Stroke::Erase;
        else if (button == Qt::LeftButton)
            stroke_ = doc_.Grid().IsBackground(cell.x(), cell.y()) ? Stroke::Paint : Stroke::Erase;
        else
            stroke_ = Stroke::None;
        drawAt(cell);
        break;
    case PENTOWINDOW::StrokeStep::Extend:
        drawAt(cell);
        break;
    case PENTOWINDOW::StrokeStep::End:
        stroke_ = Stroke::None;
        if (!strokeEdit_.isEmpty())
            commitEdit(std::exchange(strokeEdit_, QString()));
        break;
    }
}

void frmEdit::drawAt(QPoint cell)
{
    // Erasing a covered cell takes its piece away; the piece's other cells stay in the figure.
    if (stroke_ == Stroke::Paint && doc_.Paint(cell))
        edited(QStringLiteral("Paint"));
    else if (stroke_ == Stroke::Erase && doc_.Erase(cell))
        edited(QStringLiteral("Erase"));
}

void frmEdit::placeTiling(const solver::Tiling& tiling)
{
    if (Grid->PentoFloating())
        Grid->RemoveFloatingPento();
    doc_.Grid().Clear();
    for (const solver::PlacedPiece& placed : tiling) {
        auto piece = std::make_shared<PENTO>();
        piece->SetPentoType(placed.PentoType);
        piece->Orient(placed.RotationCount, placed.FlipCount);
        doc_.Grid().AddPento(piece, placed.Origin.x, placed.Origin.y);
    }
}

void frmEdit::FillFigure()
{
    stopFill();
    fill_->Start(editor_analysis::Read(doc_.Grid(), doc_.Drawing()).Figure);
    showAnalysis();
}

bool frmEdit::Filling() const
{
    return fill_->Running();
}

void frmEdit::stopFill()
{
    if (!fill_->Running())
        return;
    fill_->Cancel();
    showAnalysis();
    emit FillFinished(false);
}

void frmEdit::fillAnswered(const puzzle_analysis::FillResult& result)
{
    showAnalysis();
    // A carried piece put back changes the figure without an edit.
    if (editor_analysis::Read(doc_.Grid(), doc_.Drawing()).Figure != fill_->Figure()) {
        emit FillFinished(false);
        return;
    }
    if (!result.tiling) {
        tell(FillRunner::RefusalText(result.refusal, result.number));
        emit FillFinished(false);
        return;
    }
    applyEdit(QStringLiteral("Fill"), [this, &result] { placeTiling(*result.tiling); });
    emit FillFinished(true);
}

void frmEdit::ShowAnotherSolution()
{
    const editor_analysis::Puzzle puzzle = editor_analysis::Read(doc_.Grid(), doc_.Drawing());
    if (puzzle.PieceCount == 0 || puzzle.Uncovered > 0) {
        tell(tr(CoverFirstText));
        return;
    }
    const solver::PreparedFigure figure(puzzle.Figure);
    const std::string key = puzzleKey(puzzle);
    if (key != solutionsKey_) {
        solver::DistinctResult found
            = figure.Distinct(puzzle.Pieces, editor_analysis::SolutionLimit, editor_analysis::SolutionBudget);
        solutions_ = std::move(found.Tilings);
        solutionsComplete_ = found.Complete;
        solutionClasses_.clear();
        for (const solver::Tiling& t : solutions_)
            solutionClasses_.push_back(figure.ClassOf(t));
        solutionsKey_ = key;
    }
    const std::vector<int> mine = figure.ClassOf(editor_analysis::PiecesOf(doc_.Grid()));
    const auto at = std::find(solutionClasses_.begin(), solutionClasses_.end(), mine);
    const size_t n = solutions_.size();
    size_t next = 0;
    if (at != solutionClasses_.end())
        next = (static_cast<size_t>(at - solutionClasses_.begin()) + 1) % n;
    if (n == 0 || solutionClasses_[next] == mine) {
        tell(tr(solutionsComplete_ ? OnlySolutionText : NoOtherFoundText));
        return;
    }
    applyEdit(QStringLiteral("Show another solution"), [this, next] { placeTiling(solutions_[next]); });
}
