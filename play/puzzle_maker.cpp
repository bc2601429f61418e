// The generator's worker thread and the titles of made puzzles.
#include "play/puzzle_maker.h"

#include <QCoreApplication>

#include <utility>

namespace {

// The generator's shape names are plain English; these are their translations' source texts.
[[maybe_unused]] constexpr const char* ShapeNames[] = {
    QT_TRANSLATE_NOOP("shape", "Diamond"), QT_TRANSLATE_NOOP("shape", "Hourglass"), QT_TRANSLATE_NOOP("shape", "Vase"),
    QT_TRANSLATE_NOOP("shape", "Bell"),    QT_TRANSLATE_NOOP("shape", "Goblet"),    QT_TRANSLATE_NOOP("shape", "Heart"),
    QT_TRANSLATE_NOOP("shape", "Crab"),    QT_TRANSLATE_NOOP("shape", "Beetle"),    QT_TRANSLATE_NOOP("shape", "Windmill"),
    QT_TRANSLATE_NOOP("shape", "Cross"),   QT_TRANSLATE_NOOP("shape", "Plus"),      QT_TRANSLATE_NOOP("shape", "House"),
    QT_TRANSLATE_NOOP("shape", "Castle"),  QT_TRANSLATE_NOOP("shape", "Tower"),     QT_TRANSLATE_NOOP("shape", "Tree"),
    QT_TRANSLATE_NOOP("shape", "Rocket"),  QT_TRANSLATE_NOOP("shape", "Mushroom"),  QT_TRANSLATE_NOOP("shape", "Arch"),
    QT_TRANSLATE_NOOP("shape", "Robot"),   QT_TRANSLATE_NOOP("shape", "Boat"),      QT_TRANSLATE_NOOP("shape", "Mug"),
    QT_TRANSLATE_NOOP("shape", "Lamp"),    QT_TRANSLATE_NOOP("shape", "Car"),       QT_TRANSLATE_NOOP("shape", "Arrow"),
    QT_TRANSLATE_NOOP("shape", "Frame"),   QT_TRANSLATE_NOOP("shape", "Window"),    QT_TRANSLATE_NOOP("shape", "Box"),
};

// "Letter K", "Digit 7" and "Die 4" carry their symbol after a word.
QString shapeText(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    // The split is at the last space: "Letter K" gives the word "Letter" and the symbol "K". A
    // name without a space, or with another first word, is looked up whole below.
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    if (space > 0) {
        const QString word = text.left(space), symbol = text.mid(space + 1);
        if (word == QLatin1String("Letter"))
            return QCoreApplication::translate("shape", "Letter %1").arg(symbol);
        if (word == QLatin1String("Digit"))
            return QCoreApplication::translate("shape", "Digit %1").arg(symbol);
        if (word == QLatin1String("Die"))
            return QCoreApplication::translate("shape", "Die %1").arg(symbol);
    }
    // translate returns its source text when there is no translation, so an unlisted name is shown
    // as it came.
    return QCoreApplication::translate("shape", name.c_str());
}

} // namespace

PuzzleMaker::PuzzleMaker(QObject* parent) : QObject(parent) { }

PuzzleMaker::~PuzzleMaker()
{
    stopAll();
}

void PuzzleMaker::stopAll()
{
    // Every flag is raised before the first wait, so the workers wind down side by side and not
    // one after another.
    for (Job& job : jobs_)
        job.cancel->store(true);
    // The workers use this object, and a QThread must not be destroyed while it runs, so the jobs
    // are cleared only after every wait has returned.
    for (Job& job : jobs_)
        job.thread->wait();
    jobs_.clear();
}

void PuzzleMaker::Start(const generator::Options& options)
{
    Cancel();
    // Threads that ended are let go; one still stopping is waited for when the maker goes.
    std::erase_if(jobs_, [](const Job& job) { return job.thread->isFinished(); });
    // Cancel has already raised the number once. From 0, the first Start gets 2; a second Start
    // cancels to 3 and gets 4, so a late answer tagged 2 no longer matches.
    const uint64_t generation = ++generation_;
    busy_ = true;
    Job job;
    job.cancel = std::make_shared<std::atomic<bool>>(false);
    generator::Controls controls;
    // A plain pointer to the flag on the heap: it stays valid when job is moved into jobs_, and
    // the thread's share keeps the flag alive while Generate runs.
    controls.Cancel = job.cancel.get();
    controls.Count = Count;
    // The callback carries its generation by value and compares it only inside the queued call.
    // That call runs on the maker's thread, where Start and Cancel change generation_ and busy_,
    // so neither needs a lock.
    controls.OnProgress = [this, generation](const generator::Progress& p) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, p] {
                if (generation == generation_ && busy_)
                    emit Progressed(p.Attempt, p.MaxAttempts);
            },
            Qt::QueuedConnection);
    };
    // The thread holds its own share of the flag; the destructor waits for it before the maker goes,
    // and events still queued for the maker are dropped with it.
    job.thread.reset(QThread::create([this, generation, options, controls, cancel = job.cancel] {
        const generator::Result result = generator::Generate(options, controls);
        QMetaObject::invokeMethod(
            this,
            [this, generation, result] {
                // An answer may already be queued when Cancel is called; raising the flag cannot
                // take it back, so this check drops it.
                if (generation != generation_ || !busy_)
                    return;
                // Cleared before the signal, so a slot sees Busy() as false and a Start made from
                // it is not undone on return.
                busy_ = false;
                emit Finished(result);
            },
            Qt::QueuedConnection);
    }));
    job.thread->start();
    jobs_.push_back(std::move(job));
}

void PuzzleMaker::Cancel()
{
    // Returns without waiting: the new number silences the old answers at once, while the stopping
    // threads stay in jobs_ until a later Start or the destructor removes them. No Finished
    // follows a cancelled job.
    ++generation_;
    busy_ = false;
    for (Job& job : jobs_)
        job.cancel->store(true);
}

QString PuzzleMaker::GradeText(generator::Grade grade)
{
    switch (grade) {
    case generator::Grade::Novice:
        return tr("Novice");
    case generator::Grade::Easy:
        return tr("Easy");
    case generator::Grade::Intermediate:
        return tr("Intermediate");
    case generator::Grade::Expert:
        return tr("Expert");
    }
    return {};
}

QString PuzzleMaker::DayTitle(const QDate& date, generator::Grade grade)
{
    return tr("Puzzle of the day %1 (%2)").arg(date.toString(Qt::ISODate), GradeText(grade));
}

QString PuzzleMaker::NewTitle(const generator::Puzzle& puzzle, uint64_t seed)
{
    // The generator's title is the shape's name and the seed.
    std::string name = puzzle.Title;
    // With seed 4711 the suffix is " 4711", so "Castle 4711" is cut from 11 characters to 6,
    // "Castle". The seed has to go first because shapeText splits at the last space. A title that
    // lacks the suffix, or is nothing else, stays whole.
    const std::string suffix = " " + std::to_string(seed);
    if (name.size() > suffix.size() && name.ends_with(suffix))
        name.resize(name.size() - suffix.size());
    // The three texts are filled in by one arg call, so a percent sign inside one of them is not
    // taken for a placeholder.
    return tr("%1 %2 (%3)", "what the figure shows, the seed, the grade")
        .arg(shapeText(name), QString::number(seed), GradeText(puzzle.Grade));
}
