// Opens the editor alone with the real platform services, for looking at it under a real X display.
//
// tr_editor_host [--half-built] [--carry TYPE] [--menu] [--recent PATH]... [--report FILE]
//   --half-built  lays a dozen pieces into the field, stacked from the bottom, as a puzzle in the making
//   --carry TYPE  takes a new piece of that type from its button and holds it over the board
//   --menu        opens the File menu once the window is up
//   --recent PATH puts PATH into the recent list (up to four, the first one newest)
//   --report FILE after every drop, pick-up and switch of draw mode, writes "drawing 0" or
//                 "drawing 1", then the pieces on the field ("type x y rotations flips" lines)
// Once up it prints "ready", then "button8 X Y" (the X piece's button), "holdX81 X Y" (where to
// hold a new X piece so that it lands with its corner on cell 8, 1) and "panel X Y W H" (the
// analysis panel), in screen coordinates.
// The settings store is the real one: run it with XDG_CONFIG_HOME pointing at a scratch folder.
#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/program_folders.h"
#include "core/shared_values.h"
#include "editor/frmEdit.h"
#include "kit/window_registry.h"
#include "platform/real_services.h"
#include "platform/rounding.h"
#include "puzzlefile/basTiles.h"
#include "tests/support/children.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

void layHalfBuilt(frmEdit* e)
{
    // Stacked from the bottom of the field like a wall going up, inside columns 2 to 11.
    const struct {
        int type, rotations, flips;
    } pieces[] = {{1, 1, 0}, {10, 2, 0}, {5, 0, 0}, {2, 1, 0}, {11, 2, 0}, {8, 0, 0},
                  {6, 0, 1}, {3, 0, 0},  {9, 1, 0}, {0, 3, 0}, {7, 0, 0},  {4, 1, 0}};
    PENTOGRID& grid = e->EditingGrid();
    for (const auto& spec : pieces) {
        auto piece = std::make_shared<PENTO>();
        piece->SetPentoType(static_cast<int16_t>(spec.type));
        for (int i = 0; i < spec.rotations; ++i)
            piece->Rotate();
        for (int i = 0; i < spec.flips; ++i)
            piece->Flip();
        bool placed = false;
        for (int r = 12; r >= 1 && !placed; --r)
            for (int c = 2; c + piece->Width() - 1 <= 11 && !placed; ++c)
                placed = grid.AddPento(piece, c, r);
    }
    e->EditingBoard()->PaintAll();
    e->Document().SetFileChanged(true);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TessoRumba"));
    QApplication::setOrganizationName(QStringLiteral("Kelvo Software"));
    QApplication::setQuitOnLastWindowClosed(false);

    bool halfBuilt = false;
    bool menu = false;
    int carry = -1;
    QStringList recent;
    QString report;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--half-built")
            halfBuilt = true;
        else if (args[i] == "--menu")
            menu = true;
        else if (args[i] == "--carry" && i + 1 < args.size())
            carry = args[++i].toInt();
        else if (args[i] == "--recent" && i + 1 < args.size())
            recent << args[++i];
        else if (args[i] == "--report" && i + 1 < args.size())
            report = args[++i];
        else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(args[i]));
            return 2;
        }
    }

    platform::RealServices real(platform::RealServices::Sound::Off);
    const platform::Services& services = real.bundle;

    shared::ProgramFolder = qEnvironmentVariable("TR_DATA_DIR", program_folders::ProgramFolder());
    shared::UserFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/User";
    QDir().mkpath(shared::UserFolder);
    shared::ColorDepth = real.display.ColorDepth(nullptr);
    shared::HelpFilePath = shared::ProgramFolder + "/help/index.html";
    for (int i = 0; i < 4; ++i)
        real.settings.Write("Recent Puzzles", QStringLiteral("Recent%1").arg(i + 1), recent.value(i));

    WindowRegistry windows;
    QObject::connect(&windows, &WindowRegistry::LastWindowUnloaded, &app, &QApplication::quit);
    basTiles tiles(real.files, real.random);
    windows.SetFactory(WindowRegistry::Kind::Editor,
                       [&] { return new frmEdit(services, windows, tiles, [](QWidget*) {}); });

    auto* editor = qobject_cast<frmEdit*>(windows.Show(WindowRegistry::Kind::Editor));
    const auto writeReport = [editor, report] {
        QFile out(report);
        if (report.isEmpty() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        out.write(QStringLiteral("drawing %1\n").arg(editor->Drawing() ? 1 : 0).toLatin1());
        for (const auto& entry : editor->EditingGrid().PentoCollection()) {
            const PENTO& p = *entry.Pento;
            out.write(QStringLiteral("%1 %2 %3 %4 %5\n")
                          .arg(p.PentoType())
                          .arg(p.X())
                          .arg(p.Y())
                          .arg(p.RotationCount)
                          .arg(p.FlipCount)
                          .toLatin1());
        }
    };
    QObject::connect(editor->EditingBoard(), &PENTOWINDOW::Drop, editor, writeReport);
    // Queued: a lifted piece leaves the grid after Float, and the switch has put a carried piece
    // back by the time the report is written.
    QObject::connect(editor->EditingBoard(), &PENTOWINDOW::Float, editor,
                     [editor, writeReport] { QMetaObject::invokeMethod(editor, writeReport, Qt::QueuedConnection); });
    QObject::connect(support::Child<QAction>(editor, "mnuPuzzleDraw"), &QAction::toggled, editor, writeReport,
                     Qt::QueuedConnection);
    QTimer::singleShot(800, editor, [&, editor] {
        if (halfBuilt)
            layHalfBuilt(editor);
        if (carry >= 0 && carry < 12) {
            support::Child<QPushButton>(editor, QStringLiteral("cmdPento%1").arg(carry))->click();
            // Over the board's upper right, where the field still has room.
            const QRect board = editor->EditingBoard()->rect();
            QCursor::setPos(editor->EditingBoard()->mapToGlobal(QPoint(board.width() * 2 / 3, board.height() / 4)));
        }
        if (menu)
            editor->menuBar()->setActiveAction(support::Child<QMenu>(editor, "mnuFile")->menuAction());
        std::printf("ready\n");
        const QPoint button
            = support::Child<QPushButton>(editor, QStringLiteral("cmdPento%1").arg(8))
                  ->mapToGlobal(
                      support::Child<QPushButton>(editor, QStringLiteral("cmdPento%1").arg(8))->rect().center());
        std::printf("button8 %d %d\n", button.x(), button.y());
        // An X piece is three cells square: the cursor holds it at its centre.
        const int t = editor->EditingBoard()->TileWidth();
        const int grab = platform::RoundHalfEven(t * 3 / 2.0);
        const BoardSurface* fore = editor->EditingBoard()->pctFore();
        const QPoint hold = fore->mapToGlobal(fore->DrawingArea().topLeft() + QPoint(8 * t + grab, 1 * t + grab));
        std::printf("holdX81 %d %d\n", hold.x(), hold.y());
        const QWidget* panel = support::Child<QWidget>(editor, "lblAnalysis");
        const QPoint panelAt = panel->mapToGlobal(QPoint(0, 0));
        std::printf("panel %d %d %d %d\n", panelAt.x(), panelAt.y(), panel->width(), panel->height());
        std::fflush(stdout);
    });
    return QApplication::exec();
}
