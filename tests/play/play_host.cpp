// Opens the play window with the real services on a real display, for screenshots and measurements.
//
//   play_host [--tab N] [--select KEY] [--easy] [--half] [--finished] [--measure-start]
//             [--idle-cpu SECONDS [--idle-uncrossed]] [--plan] [--report] [--quit-after MS]
//             [--solution N] [--list-progress]
//
// Without --select the selection dialog stays up on tab N. --select picks the catalogue entry KEY
// and presses Ok; --half then carries half of the pieces to their saved cells and leaves one more
// floating over the figure board; --finished carries all of them, which opens the finished dialog.
// --report prints "finished X Y" (the screen centre of "Redo this puzzle") once that dialog is up,
// then "redone N" with the pieces back on the panel after the dialog has gone, and quits.
// --solution N carries the pieces as the Nth distinct solution of the puzzle has them (0 is the first
// the search finds), turning each with the pointer's buttons while it is carried; --report then also
// prints "progress <line>", the finished dialog's progress line. --list-progress prints, with the
// selection dialog up, "entry <key>\t<tooltip>\t<x>\t<y>" for every entry that shows progress
// (x, y: the screen centre of its picture), then "listed".
// --plan carries nothing: it prints, in screen coordinates, where to press each piece on the panel
// and where to release it over the figure ("drag PX PY TX TY"), and for the first piece a pointer
// position over the figure with a pixel of the drop preview's top edge there, where the drop would
// be taken ("accepted X Y PX PY") and where it would not ("refused X Y PX PY"), for real-pointer drags.
#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "platform/clickable_label.h"
#include "platform/rounding.h"
#include "play/frmFinished.h"
#include "play/frmMain.h"
#include "play/frmOpen.h"
#include "puzzlefile/puzzle_format.h"
#include "tests/play/piece_squares.h"
#include "tests/play/puzzle_solutions.h"
#include "tests/play/real_play_stack.h"
#include "tests/support/children.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

struct Options {
    int tab = 0;
    QString select;
    bool easy = false;
    bool half = false;
    bool finished = false;
    bool measureStart = false;
    int idleSeconds = 0;
    bool idleUncrossed = false;
    bool report = false;
    bool plan = false;
    int quitAfterMs = 0;
    int solution = -1;
    bool listProgress = false;
};

Options parse(const QStringList& args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == "--tab") {
            o.tab = next.toInt();
            ++i;
        } else if (a == "--select") {
            o.select = next;
            ++i;
        } else if (a == "--easy")
            o.easy = true;
        else if (a == "--half")
            o.half = true;
        else if (a == "--finished")
            o.finished = true;
        else if (a == "--measure-start")
            o.measureStart = true;
        else if (a == "--idle-cpu") {
            o.idleSeconds = next.toInt();
            ++i;
        } else if (a == "--idle-uncrossed")
            o.idleUncrossed = true;
        else if (a == "--solution") {
            o.solution = next.toInt();
            ++i;
        } else if (a == "--list-progress")
            o.listProgress = true;
        else if (a == "--report")
            o.report = true;
        else if (a == "--plan")
            o.plan = true;
        else if (a == "--quit-after") {
            o.quitAfterMs = next.toInt();
            ++i;
        }
    }
    return o;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

// Polls for a visible, active modal dialog of type T.
template <typename T>
void whenModal(std::function<void(T*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(2);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !dialog->windowHandle() || !dialog->windowHandle()->isExposed())
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

puzzle_format::PuzzleData dataOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto result
        = puzzle_format::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    return result.Data;
}

std::vector<puzzle_format::PieceRecord> recordsOf(const QString& path)
{
    return dataOf(path).Pieces;
}

// Runs the event loop for a while without spinning, so that CPU figures mean something.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

using play_test::SquaresOf;

// Turns the carried piece with the right button (a quarter turn) and the middle one (mirror) until
// it lies as the record has it.
void turnTo(PENTOWINDOW* board, QPoint at, const puzzle_format::PieceRecord& record)
{
    PENTO wanted;
    wanted.SetPentoType(record.PentoType);
    wanted.Orient(record.RotationCount, record.FlipCount);
    for (int step = 0; step < 8; ++step) {
        const std::shared_ptr<PENTO> carried = board->FloatingPento();
        if (!carried || SquaresOf(*carried) == SquaresOf(wanted))
            return;
        QTest::mouseClick(board->pctFore(), step == 3 ? Qt::MiddleButton : Qt::RightButton, {},
                          board->pctFore()->DrawingArea().topLeft() + at);
        settle(30);
    }
}

std::shared_ptr<PENTO> pieceOfType(const PENTOGRID& grid, int16_t type)
{
    for (const auto& entry : grid.PentoCollection())
        if (entry.Pento->PentoType() == type)
            return entry.Pento;
    return nullptr;
}

QPoint globalOf(PENTOWINDOW* board, QPoint surfacePos)
{
    return board->pctFore()->mapToGlobal(board->pctFore()->DrawingArea().topLeft() + surfacePos);
}

// Carries one piece from the panel to its saved cell with the real pointer; false if it is not there.
bool carry(frmMain* window, const puzzle_format::PieceRecord& record, bool drop, bool turn = false)
{
    PENTOWINDOW* panel = window->PanelBoard();
    PENTOWINDOW* figure = window->FigureBoard();
    auto piece = pieceOfType(window->PanelGrid(), record.PentoType);
    if (!piece)
        return false;
    const int tp = panel->TileWidth();
    const QPoint cell(piece->X() + piece->GridX(0), piece->Y() + piece->GridY(0));
    const QPoint press = cell * tp + QPoint(tp / 2, tp / 2);
    QCursor::setPos(globalOf(panel, press));
    settle(40);
    QTest::mouseClick(panel->pctFore(), Qt::LeftButton, {}, panel->pctFore()->DrawingArea().topLeft() + press);
    settle(40);
    if (turn) {
        // Turned over the figure board, which then holds the piece where the pointer grabs it.
        const QPoint over(figure->TileWidth(), figure->TileWidth());
        QCursor::setPos(globalOf(figure, over));
        settle(60);
        turnTo(figure, over, record);
    }
    const int tf = figure->TileWidth();
    QPoint target(record.X * tf + figure->GrabX(), record.Y * tf + figure->GrabY());
    // A piece left floating stops short of its cell, so that it is seen to float.
    if (!drop)
        target += QPoint(tf * 3 / 2, tf * 5 / 2);
    // A few steps on the way, as a hand would move.
    const QPoint from = QCursor::pos();
    const QPoint to = globalOf(figure, target);
    for (int step = 1; step <= 8; ++step) {
        QCursor::setPos(from + (to - from) * step / 8);
        settle(15);
    }
    if (drop)
        QTest::mouseClick(figure->pctFore(), Qt::LeftButton, {}, figure->pctFore()->DrawingArea().topLeft() + target);
    settle(30);
    return true;
}

// Prints where a player's hand would press and release for every piece (see --plan).
void printPlan(frmMain* window, const std::vector<puzzle_format::PieceRecord>& records)
{
    PENTOWINDOW* panel = window->PanelBoard();
    PENTOWINDOW* figure = window->FigureBoard();
    const int tp = panel->TileWidth();
    const int tf = figure->TileWidth();
    bool first = true;
    for (const auto& record : records) {
        auto piece = pieceOfType(window->PanelGrid(), record.PentoType);
        if (!piece)
            continue;
        const QPoint press = globalOf(
            panel, QPoint(piece->X() + piece->GridX(0), piece->Y() + piece->GridY(0)) * tp + QPoint(tp / 2, tp / 2));
        // Over the figure the piece is held by its centre in the figure's tile size.
        const QPoint grab(platform::RoundHalfEven(tf * piece->Width() / 2.0),
                          platform::RoundHalfEven(tf * piece->Height() / 2.0));
        const QPoint release = globalOf(figure, QPoint(record.X, record.Y) * tf + grab);
        std::printf("drag %d %d %d %d\n", press.x(), press.y(), release.x(), release.y());
        if (first) {
            // A square of the piece's top row has no square above it: the preview's top edge is there.
            int top = 0;
            for (int i = 1; i < 5; ++i)
                if (piece->GridY(i) < piece->GridY(top))
                    top = i;
            const QPoint edge(piece->GridX(top) * tf + tf / 2, piece->GridY(top) * tf);
            const QPoint accepted = globalOf(figure, QPoint(record.X, record.Y) * tf + edge);
            std::printf("accepted %d %d %d %d\n", release.x(), release.y(), accepted.x(), accepted.y());
            // With its corner on the figure's top-left cell the piece reaches over the background.
            const QPoint refused = globalOf(figure, grab);
            const QPoint refusedEdge = globalOf(figure, edge);
            std::printf("refused %d %d %d %d\n", refused.x(), refused.y(), refusedEdge.x(), refusedEdge.y());
            first = false;
        }
    }
    std::printf("planned\n");
    std::fflush(stdout);
}

// Ends the run whatever is up: quit() would ask the windows first, and the finished dialog says no.
void leave()
{
    QCoreApplication::exit(0);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    play_test::NameAsTheProgram();
    const Options options = parse(app.arguments());

    play_test::RealPlayStack stack;
    WindowRegistry& windows = stack.windows;

    frmOpen::LastTab = static_cast<int16_t>(options.tab);
    frmOpen::EasyChecked = options.easy;
    QElapsedTimer sinceShow;

    whenModal<frmOpen>([&](frmOpen* dialog) {
        const qint64 ready = sinceShow.elapsed();
        if (options.measureStart) {
            std::printf("selection dialog ready %lld ms after the play window was shown\n",
                        static_cast<long long>(ready));
            std::fflush(stdout);
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
            QTimer::singleShot(50, &app, &leave);
            return;
        }
        if (options.listProgress) {
            for (int tab = 0; tab < 5; ++tab) {
                QListWidget* list = support::Child<QListWidget>(dialog, QStringLiteral("lvwPuzzles%1").arg(tab));
                for (int i = 0; i < list->count(); ++i) {
                    QListWidgetItem* item = list->item(i);
                    if (item->toolTip().isEmpty())
                        continue;
                    const QRect r = list->visualItemRect(item);
                    const QPoint centre = list->viewport()->mapToGlobal(QPoint(r.center().x(), r.top() + 18));
                    std::printf("entry %s\t%s\t%d\t%d\n", qPrintable(item->data(Qt::UserRole).toString()),
                                qPrintable(item->toolTip()), centre.x(), centre.y());
                }
            }
            std::printf("listed\n");
            std::fflush(stdout);
        }
        if (options.select.isEmpty())
            return;
        for (int tab = 0; tab < 5; ++tab) {
            QListWidget* list = support::Child<QListWidget>(dialog, QStringLiteral("lvwPuzzles%1").arg(tab));
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->data(Qt::UserRole).toString() == options.select) {
                    support::Child<QTabWidget>(dialog, "tabGames")->setCurrentIndex(tab);
                    list->setCurrentRow(i);
                }
        }
        settle(300);
        QTimer::singleShot(0, dialog, [dialog] { dialog->cmdOk_Click(); });
    });

    if (!options.select.isEmpty()) {
        QTimer::singleShot(0, [&] {
            // Runs once the selection dialog has gone and the window is in play.
            auto* poll = new QTimer;
            poll->setInterval(10);
            QObject::connect(poll, &QTimer::timeout, [&, poll] {
                auto* window = qobject_cast<frmMain*>(windows.Find(WindowRegistry::Kind::Play));
                if (!window || QApplication::activeModalWidget() || !window->isActiveWindow())
                    return;
                poll->stop();
                poll->deleteLater();
                settle(200);
                auto records = recordsOf(shared::LastReadPuzzleFile);
                if (options.solution >= 0) {
                    const auto all = play_test::DistinctSolutions(dataOf(shared::LastReadPuzzleFile));
                    records = static_cast<size_t>(options.solution) < all.size()
                        ? all[static_cast<size_t>(options.solution)].pieces
                        : std::vector<puzzle_format::PieceRecord>();
                }
                if (options.plan)
                    printPlan(window, records);
                if (options.half || options.finished) {
                    const size_t count = options.finished ? records.size() : records.size() / 2;
                    for (size_t i = 0; i < count; ++i)
                        carry(window, records[i], true, options.solution >= 0);
                    if (options.half && count < records.size())
                        carry(window, records[count], false);
                }
                if (options.idleSeconds > 0) {
                    // The pointer crosses both boards (unless told not to), then rests over the menu bar.
                    if (!options.idleUncrossed) {
                        QCursor::setPos(globalOf(window->PanelBoard(), QPoint(20, 20)));
                        settle(100);
                        QCursor::setPos(globalOf(window->FigureBoard(), QPoint(40, 40)));
                        settle(100);
                    }
                    QCursor::setPos(window->mapToGlobal(QPoint(window->width() / 2, 5)));
                    settle(1000);
                    const double cpu0 = cpuSeconds();
                    QElapsedTimer wall;
                    wall.start();
                    settle(options.idleSeconds * 1000);
                    const double used = cpuSeconds() - cpu0;
                    std::printf("idle: %.3f s CPU in %.3f s wall = %.2f%% of one core\n", used, wall.elapsed() / 1000.0,
                                100.0 * used / (wall.elapsed() / 1000.0));
                    std::fflush(stdout);
                    QTimer::singleShot(0, &app, &leave);
                }
            });
            poll->start();
        });
    }
    if (options.report) {
        whenModal<frmFinished>([&](frmFinished* finished) {
            const QPoint redo
                = support::Child<ClickableLabel>(finished, "lblRetry")
                      ->mapToGlobal(support::Child<ClickableLabel>(finished, "lblRetry")->rect().center());
            std::printf("progress %s\n", qPrintable(support::Child<QLabel>(finished, "lblProgress")->text()));
            std::printf("finished %d %d\n", redo.x(), redo.y());
            std::fflush(stdout);
            auto* poll = new QTimer;
            poll->setInterval(10);
            QObject::connect(poll, &QTimer::timeout, [&, poll] {
                auto* window = qobject_cast<frmMain*>(windows.Find(WindowRegistry::Kind::Play));
                if (!window || QApplication::activeModalWidget())
                    return;
                poll->stop();
                poll->deleteLater();
                std::printf("redone %zu empty %d\n", window->PanelGrid().PentoCollection().size(),
                            int(window->FigureBoard()->EmptyCount()));
                std::fflush(stdout);
                QTimer::singleShot(0, &app, &leave);
            });
            poll->start();
        });
    }
    if (options.quitAfterMs > 0)
        QTimer::singleShot(options.quitAfterMs, &app, &leave);

    sinceShow.start();
    windows.Show(WindowRegistry::Kind::Play);
    const int rc = QApplication::exec();
    if (QWidget* w = windows.Find(WindowRegistry::Kind::Play))
        windows.Unload(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}
