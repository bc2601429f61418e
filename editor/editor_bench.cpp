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
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace {

const QString CoverFirstText = QStringLiteral("Cover the figure with pieces first, by hand or with Fill.");
const QString OnlySolutionText = QStringLiteral("These pieces cover this figure in only one way.");
const QString NoOtherFoundText = QStringLiteral("No other solution was found for these pieces.");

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
    mnuPuzzle = menuBar()->addMenu(QStringLiteral("P&uzzle"));
    mnuPuzzle->setObjectName(QStringLiteral("mnuPuzzle"));
    mnuPuzzleAnother
        = mnuPuzzle->addAction(QStringLiteral("Show &another solution"), this, &frmEdit::ShowAnotherSolution);
    mnuPuzzleAnother->setObjectName(QStringLiteral("mnuPuzzleAnother"));
    mnuPuzzleAnother->setShortcut(QKeySequence(Qt::Key_F5));
    mnuPuzzle->addSeparator();
    mnuPuzzleDraw = mnuPuzzle->addAction(QStringLiteral("&Draw figure"));
    mnuPuzzleDraw->setObjectName(QStringLiteral("mnuPuzzleDraw"));
    mnuPuzzleDraw->setCheckable(true);
    mnuPuzzleDraw->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(mnuPuzzleDraw, &QAction::triggered, this, [this](bool on) { SetDrawing(on); });
    mnuPuzzleFill = mnuPuzzle->addAction(QStringLiteral("&Fill"), this, &frmEdit::FillFigure);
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
    Grid->pctFore()->installEventFilter(this);
    showAnalysis();
}

void frmEdit::analyse()
{
    // Every change of the board comes here: a covering for the figure as it was is no answer.
    stopFill();
    analysis_->Start(editor_analysis::Read(grid_, fDrawing));
}

void frmEdit::showAnalysis()
{
    QString text = editor_analysis::Text(analysis_->Current(), analysis_->Result(), analysis_->SoFar());
    if (fill_->Running())
        text = text.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n') + FillRunner::RunningText();
    // Draw mode shows here: a click on the board then edits cells, whatever lies on them.
    if (fDrawing)
        text += '\n' + tr("Drawing: clicks paint or erase cells; erasing removes pieces too.");
    lblAnalysis->setText(text);
}

void frmEdit::applyEdit(const QString& what, const std::function<void()>& change)
{
    lastEdit_ = what;
    change();
    Grid->PaintAll();
    fFileChanged = true;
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
    if (on == fDrawing)
        return;
    fDrawing = on;
    stroke_ = Stroke::None;
    // A carried piece goes back first, as Escape puts it: the history starts afresh below.
    if (on)
        PutBackFloating();
    // Drawing shows the figure as it is: the cells the pieces cover. Afterwards the editor's field
    // is all free again and the figure is what the pieces cover, as a saved file keeps it.
    for (int y = 1; y < grid_.Height() - 1; ++y)
        for (int x = 1; x < grid_.Width() - 1; ++x)
            if (grid_.PentoID(x, y) <= 0) {
                if (on)
                    grid_.SetGridBackground(x, y);
                else
                    grid_.SetGridEmpty(x, y);
            }
    // The history's grids show the figure the other way: undo starts afresh in each mode.
    strokeEdit_.clear();
    historyAfresh();
    Grid->PaintAll();
    analyse();
}

bool frmEdit::drawingInput(QEvent* e)
{
    // A piece taken from a button is put down on the drawing as usual.
    if (!fDrawing || Grid->PentoFloating())
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        const int frame = Grid->pctFore()->FrameWidth();
        const QPoint at = m->position().toPoint() - QPoint(frame, frame);
        const int t = std::max<int>(Grid->TileWidth(), 1);
        const int c = at.x() / t, r = at.y() / t;
        if (at.x() < 0 || at.y() < 0 || c < 1 || r < 1 || c > grid_.Width() - 2 || r > grid_.Height() - 2)
            return true;
        if (m->button() == Qt::RightButton)
            stroke_ = Stroke::Erase;
        else if (m->button() == Qt::LeftButton)
            stroke_ = grid_.IsBackground(c, r) ? Stroke::Paint : Stroke::Erase;
        else
            return true;
        drawAt(at);
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (stroke_ != Stroke::None && (m->buttons() & (Qt::LeftButton | Qt::RightButton))) {
            const int frame = Grid->pctFore()->FrameWidth();
            drawAt(m->position().toPoint() - QPoint(frame, frame));
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        stroke_ = Stroke::None;
        if (!strokeEdit_.isEmpty())
            commitEdit(std::exchange(strokeEdit_, QString()));
        return true;
    default:
        return false;
    }
}

void frmEdit::drawAt(const QPoint& surfacePos)
{
    const int t = std::max<int>(Grid->TileWidth(), 1);
    if (surfacePos.x() < 0 || surfacePos.y() < 0)
        return;
    const int c = surfacePos.x() / t, r = surfacePos.y() / t;
    // The ring round the field stays background, as on every editor board.
    if (c < 1 || r < 1 || c > grid_.Width() - 2 || r > grid_.Height() - 2)
        return;
    if (stroke_ == Stroke::Paint && grid_.IsBackground(c, r)) {
        applyEdit(QStringLiteral("Paint"), [this, c, r] { grid_.SetGridEmpty(c, r); });
    } else if (stroke_ == Stroke::Erase && !grid_.IsBackground(c, r)) {
        // Erasing a covered cell takes its piece away; the piece's other cells stay in the figure.
        applyEdit(QStringLiteral("Erase"), [this, c, r] {
            if (grid_.PentoID(c, r) > 0)
                grid_.RemovePento(c, r);
            grid_.SetGridBackground(c, r);
        });
    }
}

void frmEdit::placeTiling(const solver::Tiling& tiling)
{
    if (Grid->PentoFloating())
        Grid->RemoveFloatingPento();
    grid_.Clear();
    for (const solver::PlacedPiece& placed : tiling) {
        auto piece = std::make_shared<PENTO>();
        piece->SetPentoType(placed.PentoType);
        piece->Orient(placed.RotationCount, placed.FlipCount);
        grid_.AddPento(piece, placed.Origin.x, placed.Origin.y);
    }
}

void frmEdit::FillFigure()
{
    stopFill();
    fill_->Start(editor_analysis::Read(grid_, fDrawing).Figure);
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
    if (editor_analysis::Read(grid_, fDrawing).Figure != fill_->Figure()) {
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
    const editor_analysis::Puzzle puzzle = editor_analysis::Read(grid_, fDrawing);
    if (puzzle.PieceCount == 0 || puzzle.Uncovered > 0) {
        tell(CoverFirstText);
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
    const std::vector<int> mine = figure.ClassOf(editor_analysis::PiecesOf(grid_));
    const auto at = std::find(solutionClasses_.begin(), solutionClasses_.end(), mine);
    const size_t n = solutions_.size();
    size_t next = 0;
    if (at != solutionClasses_.end())
        next = (static_cast<size_t>(at - solutionClasses_.begin()) + 1) % n;
    if (n == 0 || solutionClasses_[next] == mine) {
        tell(solutionsComplete_ ? OnlySolutionText : NoOtherFoundText);
        return;
    }
    applyEdit(QStringLiteral("Show another solution"), [this, next] { placeTiling(solutions_[next]); });
}
