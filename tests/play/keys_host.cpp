// The play window with the real services on a real display, played from the keyboard by someone
// else (xdotool): it only watches and says which keys a player would press next.
//
//   keys_host KEY
//
// Selects the catalogue puzzle KEY (not in easy mode) and then prints, each time the boards have
// settled into a new state, one line "plan N KEYS..." with xdotool key names for the next step:
// Tab until the panel marks the next piece of the solution, Return and F6 to carry it over, Next
// and a typed m to turn and mirror it, the arrows to its cell, Return to put it down. After the
// first piece is down it plans one ctrl+z, and prints "undone" once that has taken the piece back.
// "finished" once the finished dialog is up. It never sends an event itself.
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "play/frmFinished.h"
#include "play/frmMain.h"
#include "play/frmOpen.h"
#include "puzzlefile/puzzle_format.h"
#include "tests/play/piece_squares.h"
#include "tests/play/play_rig.h"
#include "tests/play/real_play_stack.h"
#include "tests/support/children.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

namespace {

using play_test::Squares;
using play_test::SquaresOf;

std::vector<puzzle_format::PieceRecord> recordsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto result
        = puzzle_format::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    return result.Data.Pieces;
}
bool onFigure(const PENTOGRID& figure, const puzzle_format::PieceRecord& record)
{
    for (const auto& entry : figure.PentoCollection())
        if (entry.Pento->PentoType() == record.PentoType)
            return true;
    return false;
}

/// The keys for the next step, and a text that changes whenever the boards do.
struct Step {
    QString keys;
    QString state;
};

Step nextStep(frmMain* w, const std::vector<puzzle_format::PieceRecord>& records)
{
    PENTOWINDOW* panel = w->PanelBoard();
    PENTOWINDOW* figure = w->FigureBoard();
    Step step;
    const auto piece = figure->FloatingPento();
    step.state = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(w->FigureGrid().PentoCollection().size())
                     .arg(panel->KeyMark())
                     .arg(figure->PentoFloating() && figure->FloatShown())
                     .arg(piece ? piece->X() : -1)
                     .arg(piece ? piece->Y() : -1)
                     .arg(piece ? piece->RotationCount : -1)
                     .arg(piece ? piece->FlipCount : -1);
    const puzzle_format::PieceRecord* next = nullptr;
    for (const auto& r : records)
        if (!onFigure(w->FigureGrid(), r)) {
            next = &r;
            break;
        }
    if (!next)
        return step;
    if (!panel->PentoFloating()) {
        step.keys = play_test::MarkedType(panel, w->PanelGrid()) == next->PentoType ? QStringLiteral("Return F6")
                                                                                    : QStringLiteral("Tab");
        return step;
    }
    if (!figure->FloatShown() || !piece)
        return step; // still on its way
    const Squares wanted = SquaresOf(*next);
    PENTO turned = *piece;
    bool byTurning = false;
    for (int i = 0; i < 4 && !byTurning; ++i) {
        byTurning = SquaresOf(turned) == wanted;
        turned.Rotate();
    }
    if (SquaresOf(*piece) != wanted) {
        step.keys = byTurning ? QStringLiteral("Next") : QStringLiteral("m");
        return step;
    }
    const int t = figure->TileWidth();
    const int c = piece->X() / t;
    const int r = piece->Y() / t;
    QStringList keys;
    for (int i = c; i < next->X; ++i)
        keys << QStringLiteral("Right");
    for (int i = next->X; i < c; ++i)
        keys << QStringLiteral("Left");
    for (int i = r; i < next->Y; ++i)
        keys << QStringLiteral("Down");
    for (int i = next->Y; i < r; ++i)
        keys << QStringLiteral("Up");
    keys << QStringLiteral("Return");
    step.keys = keys.join(QLatin1Char(' '));
    return step;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    play_test::NameAsTheProgram();
    const QString key = app.arguments().value(1, QStringLiteral("tiny box"));

    play_test::RealPlayStack stack;
    WindowRegistry& windows = stack.windows;
    frmOpen::EasyChecked = false;

    // The selection dialog: the puzzle is chosen for the player, who only plays it.
    auto* chooser = new QTimer(&app);
    chooser->setInterval(20);
    QObject::connect(chooser, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<frmOpen*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        chooser->stop();
        for (int tab = 0; tab < 5; ++tab) {
            QListWidget* list = support::Child<QListWidget>(dialog, QStringLiteral("lvwPuzzles%1").arg(tab));
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->data(Qt::UserRole).toString() == key) {
                    support::Child<QTabWidget>(dialog, "tabGames")->setCurrentIndex(tab);
                    list->setCurrentRow(i);
                }
        }
        QTimer::singleShot(300, dialog, [dialog] { dialog->cmdOk_Click(); });
    });
    chooser->start();

    int seq = 0;
    QString lastState;
    bool undoPlanned = false;
    bool undoneSaid = false;
    bool finishedSaid = false;
    std::vector<puzzle_format::PieceRecord> records;
    auto* guide = new QTimer(&app);
    guide->setInterval(150);
    QObject::connect(guide, &QTimer::timeout, [&] {
        auto* w = qobject_cast<frmMain*>(windows.Find(WindowRegistry::Kind::Play));
        if (!w || !w->Started())
            return;
        if (qobject_cast<frmFinished*>(QApplication::activeModalWidget())) {
            if (!finishedSaid)
                std::printf("finished\n");
            finishedSaid = true;
            std::fflush(stdout);
            return;
        }
        if (QApplication::activeModalWidget() || !w->isActiveWindow())
            return;
        if (records.empty())
            records = recordsOf(shared::LastReadPuzzleFile);
        const size_t placed = w->FigureGrid().PentoCollection().size();
        Step step = nextStep(w, records);
        if (step.state == lastState)
            return;
        if (undoPlanned && !undoneSaid && placed == 0 && !w->PanelBoard()->PentoFloating()) {
            std::printf("undone\n");
            undoneSaid = true;
        }
        if (!undoPlanned && placed == 1 && !w->PanelBoard()->PentoFloating()) {
            step.keys = QStringLiteral("ctrl+z");
            undoPlanned = true;
        }
        if (step.keys.isEmpty())
            return;
        lastState = step.state;
        std::printf("plan %d %s\n", ++seq, qPrintable(step.keys));
        std::fflush(stdout);
    });
    guide->start();

    windows.Show(WindowRegistry::Kind::Play);
    const int rc = QApplication::exec();
    if (QWidget* w = windows.Find(WindowRegistry::Kind::Play))
        windows.Unload(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}
