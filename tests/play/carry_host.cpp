// The play window with the real services on a real display, for driving the carried piece with
// xdotool: it plays a puzzle of its own (L, X, I and P, the L's box not square, RandomRotation off)
// and only watches and tells.
//
//   carry_host
//
// Prints once "where KEY X Y" lines (screen points): "lfigure" where the pointer holds the L over its cell of the
// figure, "rest" a point over the figure away from every piece, "outside" a point over the menu bar, then "ready". From
// then on, whenever something changes, "state N k=v ..." with pointer, floating, shown (figure, panel, none), lpanel
// (the screen point of the L's first square on the panel, - when it is not there), type, turns, flips, keys (the keys
// carry), marked (the panel's marked type), placed (pieces on the figure), preview (the cells the board showing the
// piece outlines), keycells (the cells Enter would take: the nearest cells of the piece's corner) and keyedge (a screen
// point on the top edge of the topmost of those cells, where their outline must be drawn). Reads commands from standard
// input: "reset" lays the puzzle out afresh; "check" prints "drawn figure N panel M", the pixels each board shows other
// than it draws afresh (then they are redrawn); "quit" ends.
#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "platform/rounding.h"
#include "play/frmMain.h"
#include "play/frmOpen.h"
#include "tests/play/play_rig.h"
#include "tests/play/real_play_stack.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

const std::vector<puzzle_format::PieceRecord> Pieces
    = {{2, 1, 1, 0, 0}, {8, 6, 4, 0, 0}, {1, 1, 7, 0, 0}, {5, 8, 8, 0, 0}};

QPoint screenOf(const PENTOWINDOW* b, QPoint surface)
{
    return b->pctFore()->mapToGlobal(b->pctFore()->DrawingArea().topLeft() + surface);
}

std::shared_ptr<PENTO> ofType(const PENTOGRID& g, int type)
{
    for (const auto& e : g.PentoCollection())
        if (e.Pento->PentoType() == type)
            return e.Pento;
    return nullptr;
}

QString cells(const QList<QPoint>& list)
{
    QStringList s;
    for (const QPoint& c : list)
        s << QStringLiteral("%1,%2").arg(c.x()).arg(c.y());
    std::sort(s.begin(), s.end());
    return s.isEmpty() ? QStringLiteral("-") : s.join(';');
}
/// The screen point of the L's first square on the panel, "-" when it is not there.
QString lOnPanel(frmMain* w)
{
    const auto l = ofType(w->PanelGrid(), 2);
    if (!l)
        return QStringLiteral("-");
    const int t = w->PanelBoard()->TileWidth();
    const QPoint at
        = screenOf(w->PanelBoard(), QPoint(l->X() + l->GridX(0), l->Y() + l->GridY(0)) * t + QPoint(t / 2, t / 2));
    return QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
}

QString stateOf(frmMain* w)
{
    PENTOWINDOW* figure = w->FigureBoard();
    PENTOWINDOW* panel = w->PanelBoard();
    const QPoint p = QCursor::pos();
    PENTOWINDOW* shown = figure->PentoFloating() && figure->FloatShown() ? figure
        : panel->PentoFloating() && panel->FloatShown()                  ? panel
                                                                         : nullptr;
    const std::shared_ptr<PENTO> piece = shown ? shown->FloatingPento() : nullptr;
    QString s = QStringLiteral("pointer=%1,%2 floating=%3 shown=%4 marked=%5 placed=%6 lpanel=%7")
                    .arg(p.x())
                    .arg(p.y())
                    .arg(figure->PentoFloating() || panel->PentoFloating())
                    .arg(shown == figure      ? "figure"
                             : shown == panel ? "panel"
                                              : "none")
                    .arg(play_test::MarkedType(panel, w->PanelGrid()))
                    .arg(w->FigureGrid().PentoCollection().size())
                    .arg(lOnPanel(w));
    if (!piece)
        return s;
    const int t = shown->TileWidth();
    const QPoint corner(piece->X(), piece->Y());
    const QPoint cell(platform::RoundHalfEven(corner.x() + t / 2.0) / t,
                      platform::RoundHalfEven(corner.y() + t / 2.0) / t);
    QList<QPoint> keyCells;
    int top = 0;
    for (int i = 0; i < 5; ++i) {
        keyCells << cell + QPoint(piece->GridX(i), piece->GridY(i));
        if (piece->GridY(i) < piece->GridY(top))
            top = i;
    }
    const QPoint edge = screenOf(shown, (cell + QPoint(piece->GridX(top), piece->GridY(top))) * t + QPoint(t / 2, 0));
    s += QStringLiteral(" type=%1 turns=%2 flips=%3 keys=%4 preview=%5 keycells=%6 keyedge=%7,%8")
             .arg(piece->PentoType())
             .arg(piece->RotationCount)
             .arg(piece->FlipCount)
             .arg(shown->KeyCarrying())
             .arg(cells(shown->PreviewCells()), cells(keyCells))
             .arg(edge.x())
             .arg(edge.y());
    return s;
}

int stale(PENTOWINDOW* b)
{
    const QImage shown = b->pctFore()->Image().copy();
    b->PaintAll();
    const QImage& afresh = b->pctFore()->Image();
    if (shown.size() != afresh.size())
        return shown.width() * shown.height();
    int n = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            n += shown.pixel(x, y) != afresh.pixel(x, y);
    return n;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    play_test::NameAsTheProgram();

    play_test::RealPlayStack stack;
    QTemporaryDir dir;
    const QString puzzle = dir.path() + QStringLiteral("/four.pzl");
    play_test::WritePuzzle(puzzle, play_test::MakePuzzle(Pieces));
    frmOpen::EasyChecked = false;

    // The selection dialog goes away: the host lays its own puzzle out.
    frmMain* window = nullptr;
    auto* start = new QTimer(&app);
    start->setInterval(20);
    QObject::connect(start, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
            return;
        }
        auto* w = qobject_cast<frmMain*>(stack.windows.Find(WindowRegistry::Kind::Play));
        if (!w || !w->Started() || !w->isActiveWindow() || QApplication::activeModalWidget())
            return;
        start->stop();
        shared::RandomRotation = false;
        shared::RandomFlip = false;
        if (!w->LoadPuzzleFile(puzzle)) {
            std::printf("cannot load %s\n", qPrintable(puzzle));
            QCoreApplication::exit(1);
            return;
        }
        window = w;
        PENTOWINDOW* figure = w->FigureBoard();
        const auto l = ofType(w->PanelGrid(), 2);
        const int tf = figure->TileWidth();
        const QPoint hold = screenOf(figure,
                                     QPoint(1 * tf + platform::RoundHalfEven(tf * l->Width() / 2.0),
                                            1 * tf + platform::RoundHalfEven(tf * l->Height() / 2.0)));
        const QPoint rest = screenOf(figure, QPoint(12 * tf + tf / 2, 2 * tf + tf / 2));
        const QPoint outside = w->mapToGlobal(QPoint(w->width() * 3 / 4, 4));
        std::printf("where lfigure %d %d\nwhere rest %d %d\nwhere outside %d %d\nready\n", hold.x(), hold.y(), rest.x(),
                    rest.y(), outside.x(), outside.y());
        std::fflush(stdout);
    });
    start->start();

    int seq = 0;
    QString last;
    auto* watch = new QTimer(&app);
    watch->setInterval(15);
    QObject::connect(watch, &QTimer::timeout, [&] {
        if (!window)
            return;
        const QString now = stateOf(window);
        if (now == last)
            return;
        last = now;
        std::printf("state %d %s\n", ++seq, qPrintable(now));
        std::fflush(stdout);
    });
    watch->start();

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char line[64] = {};
        const ssize_t n = read(STDIN_FILENO, line, sizeof line - 1);
        const QString command = QString::fromLatin1(line, n > 0 ? static_cast<int>(n) : 0).trimmed();
        if (n <= 0 || command == QLatin1String("quit")) {
            QCoreApplication::exit(0);
            return;
        }
        if (command == QLatin1String("reset") && window) {
            window->LoadPuzzleFile(puzzle);
            std::printf("reset\n");
            std::fflush(stdout);
        }
        if (command == QLatin1String("check") && window) {
            const int f = stale(window->FigureBoard());
            const int p = stale(window->PanelBoard());
            std::printf("drawn figure %d panel %d\n", f, p);
            std::fflush(stdout);
        }
    });

    stack.windows.Show(WindowRegistry::Kind::Play);
    const int rc = QApplication::exec();
    if (QWidget* w = stack.windows.Find(WindowRegistry::Kind::Play))
        stack.windows.Unload(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}
