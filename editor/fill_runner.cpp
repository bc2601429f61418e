// Fill's worker thread, the hand-over of its answer, and what the editor says about it.
#include "editor/fill_runner.h"

#include <QMetaObject>

FillRunner::FillRunner(QObject* parent) : QObject(parent)
{
}

FillRunner::~FillRunner()
{
    Cancel();
}

void FillRunner::Start(const solver::Figure& figure)
{
    Cancel();
    figure_ = figure;
    running_ = true;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    worker_ = std::thread([this, figure, maxNodes = maxNodes_, cancel = cancel_, generation = generation_] {
        ++begun_;
        puzzle_analysis::FillResult result = puzzle_analysis::Fill(figure, maxNodes, cancel.get());
        if (cancel->load()) {
            ++cancelled_;
            return;
        }
        // Queued to this object: Cancel joins this thread, and the destructor cancels, so nothing
        // is delivered to a runner that has gone.
        QMetaObject::invokeMethod(
            this,
            [this, generation, result = std::move(result)] {
                if (generation != generation_ || !running_)
                    return;
                running_ = false;
                emit Finished(result);
            },
            Qt::QueuedConnection);
    });
}

void FillRunner::Cancel()
{
    // The search reads the flag every thousand placements or so: the wait is short.
    if (cancel_)
        cancel_->store(true);
    if (worker_.joinable())
        worker_.join();
    cancel_.reset();
    running_ = false;
    ++generation_;
}

QString FillRunner::RefusalText(puzzle_analysis::Refusal refusal, int number)
{
    using puzzle_analysis::Refusal;
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::Empty:
        return tr("The figure has no cells yet: paint some first.");
    case Refusal::NotMultipleOfFive:
        return tr("The figure has %n cells; pentominoes cover a multiple of 5.", nullptr, number);
    case Refusal::CutOffPart:
        return tr("A part of %n cells is cut off from the rest; every part needs a multiple of 5 cells.", nullptr,
                  number);
    case Refusal::TooManyPieces:
        return tr("The figure needs %1 pieces; a puzzle holds at most %2.").arg(number).arg(puzzle_analysis::MaxPieces);
    case Refusal::NoTiling:
        return tr("No covering by pentominoes exists for this figure.");
    case Refusal::TooHard:
        return tr("No covering was found in time; try a simpler figure.");
    }
    return {};
}

QString FillRunner::RunningText()
{
    return tr("Fill: looking for a covering...");
}
