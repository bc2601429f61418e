// A small real-window host for two wired boards, driven from outside by xdotool in the window test.
//
// tr_board_window_host [--tile N] [--report FILE] [--seconds S]
// Prints "pick", "via", "drop" and "cell" lines with screen positions once its window is active, then the
// events the driver waits for ("float panel", "uncapture panel", "capture figure", each once, after the
// board has handled it), writes the pieces of both grids to the report file when a piece lands on the
// figure board (once the board has repainted), and quits.
#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "platform/message_boxes.h"
#include "platform/mouse_and_windows.h"
#include "platform/rounding.h"
#include "platform/xcb_image_put.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

/// Bevelled tiles in clear colours; the middle of each tile is one flat colour the test can check.
QImage MakeSheet()
{
    static const QColor colours[13] = {
        QColor(214, 60, 52),  QColor(60, 160, 72),   QColor(64, 96, 200),   QColor(230, 190, 40), QColor(160, 70, 170),
        QColor(40, 170, 180), QColor(235, 130, 40),  QColor(140, 95, 60),   QColor(120, 200, 90), QColor(235, 140, 180),
        QColor(90, 90, 100),  QColor(150, 120, 230), QColor(238, 232, 214),
    };
    QImage sheet(256, 256, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    for (int i = 0; i < 13; ++i) {
        const QRect r((i % 4) * 64, (i / 4) * 64, 64, 64);
        const QColor c = colours[i];
        p.fillRect(r, c);
        for (int k = 0; k < 6; ++k) {
            p.setPen(c.lighter(150 - k * 8));
            p.drawLine(r.left() + k, r.top() + k, r.right() - k, r.top() + k);
            p.drawLine(r.left() + k, r.top() + k, r.left() + k, r.bottom() - k);
            p.setPen(c.darker(160 - k * 9));
            p.drawLine(r.left() + k, r.bottom() - k, r.right() - k, r.bottom() - k);
            p.drawLine(r.right() - k, r.top() + k, r.right() - k, r.bottom() - k);
        }
    }
    return sheet;
}

/// A seamless mottled texture around one colour.
QImage Mottled(QColor base, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(128, 128, QImage::Format_RGB32);
    image.fill(base);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        const int x = random.bounded(128);
        const int y = random.bounded(128);
        const int radius = 3 + random.bounded(9);
        QColor c = random.bounded(2) ? base.lighter(104 + random.bounded(14)) : base.darker(104 + random.bounded(14));
        c.setAlpha(90);
        p.setBrush(c);
        for (int dx : {-128, 0, 128})
            for (int dy : {-128, 0, 128})
                p.drawEllipse(QPoint(x + dx, y + dy), radius, radius);
    }
    return image;
}

std::shared_ptr<PENTO> Piece(int type, int rotations = 0)
{
    auto piece = std::make_shared<PENTO>();
    piece->SetPentoType(static_cast<int16_t>(type));
    for (int i = 0; i < rotations; ++i)
        piece->Rotate();
    return piece;
}

void Frame(PENTOGRID& grid, int width, int height, QRect figure)
{
    grid.SetGridSize(static_cast<int16_t>(width), static_cast<int16_t>(height));
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            if (figure.contains(x, y))
                grid.SetGridEmpty(x, y);
            else
                grid.SetGridBackground(x, y);
        }
}

QString Describe(const char* name, const PENTOGRID& grid)
{
    QString text;
    for (const PENTOGRID::Entry& e : grid.PentoCollection())
        text += QString("%1 %2 type %3 at %4,%5\n")
                    .arg(name, QString::fromStdString(e.Key))
                    .arg(e.Pento->PentoType())
                    .arg(e.Pento->X())
                    .arg(e.Pento->Y());
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int tile = 25;
    QString report;
    int seconds = 20;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--tile")
            tile = args[i + 1].toInt();
        else if (args[i] == "--report")
            report = args[i + 1];
        else if (args[i] == "--seconds")
            seconds = args[i + 1].toInt();
    }

    QTemporaryDir folder;
    QDir(folder.path()).mkpath("tiles");
    if (!MakeSheet().save(folder.path() + "/tiles/tiles.bmp", "BMP"))
        return 2;
    shared::ProgramFolder = folder.path();
    shared::ColorDepth = 8;

    platform::QtMouseAndWindows mouse;
    platform::QtMessageBoxes messages;
    platform::XcbImagePut fastPut;
    platform::Services services;
    services.mouse = &mouse;
    services.messages = &messages;
    services.fastPut = &fastPut;

    PENTOGRID figureGrid;
    PENTOGRID panelGrid;
    Frame(figureGrid, 14, 14, QRect(2, 4, 10, 6));
    Frame(panelGrid, 9, 14, QRect(1, 1, 7, 12));
    figureGrid.AddPento(Piece(1), 2, 4);    // I along the top edge of the figure
    figureGrid.AddPento(Piece(5, 1), 2, 5); // P below it
    figureGrid.AddPento(Piece(10), 4, 5);   // U beside the P
    panelGrid.AddPento(Piece(8), 1, 1);     // X: the one the test carries
    panelGrid.AddPento(Piece(3), 4, 1);     // W
    panelGrid.AddPento(Piece(11, 2), 1, 5); // T
    panelGrid.AddPento(Piece(2, 1), 5, 5);  // L
    panelGrid.AddPento(Piece(9, 3), 2, 9);  // N

    QWidget window;
    window.setWindowTitle("Board host");
    const int margin = 20;
    const QSize figureSize(14 * tile + 2 * margin, 14 * tile + 2 * margin);
    const QSize panelSize(9 * tile + 2 * margin, 14 * tile + 2 * margin);
    window.resize(figureSize.width() + panelSize.width() + 30, figureSize.height() + 20);
    auto* figure = new PENTOWINDOW(services, &window);
    auto* panel = new PENTOWINDOW(services, &window);
    figure->SetTextureFolder(shared::ProgramFolder + "/tiles");
    panel->SetTextureFolder(shared::ProgramFolder + "/tiles");
    figure->setGeometry(10, 10, figureSize.width(), figureSize.height());
    panel->setGeometry(20 + figureSize.width(), 10, panelSize.width(), panelSize.height());

    BoardProperties figureSettings;
    figureSettings.values.insert("BackTexture", Mottled(QColor(40, 120, 125), 7));
    BoardProperties panelSettings;
    panelSettings.values.insert("BackTexture", Mottled(QColor(160, 160, 225), 11));
    figure->ReadProperties(figureSettings);
    panel->ReadProperties(panelSettings);
    figure->SetGrid(&figureGrid);
    panel->SetGrid(&panelGrid);
    figure->SetTileSize(static_cast<int16_t>(tile));
    panel->SetTileSize(static_cast<int16_t>(tile));

    auto finish = [&] {
        const QString state = Describe("figure", figureGrid) + Describe("panel", panelGrid);
        if (!report.isEmpty()) {
            QFile out(report);
            if (out.open(QIODevice::WriteOnly | QIODevice::Text))
                out.write(state.toUtf8());
        }
        std::fputs(state.toUtf8().constData(), stdout);
        std::fflush(stdout);
        // Leave the dropped piece on screen long enough for a screenshot.
        QTimer::singleShot(1500, &app, &QApplication::quit);
    };

    // Each event is told once, from the event loop, so the board has finished with it (drawn) by then.
    QStringList told;
    auto tell = [&](const QString& line) {
        if (told.contains(line))
            return;
        told << line;
        QTimer::singleShot(0, &app, [line] {
            std::printf("%s\n", qPrintable(line));
            std::fflush(stdout);
        });
    };
    auto wire = [&](PENTOWINDOW* from, PENTOWINDOW* to, bool isFigure) {
        const QString name = isFigure ? "figure" : "panel";
        QObject::connect(from, &PENTOWINDOW::Float, [to, name, &tell](std::shared_ptr<PENTO>& p) {
            to->SetFloatingPento(p);
            to->HideFloatingPento();
            tell("float " + name);
        });
        QObject::connect(from, &PENTOWINDOW::Capture, [from, to, name, &tell] {
            to->HideFloatingPento();
            if (from->PentoFloating())
                tell("capture " + name);
        });
        QObject::connect(from, &PENTOWINDOW::Uncapture, [from, to, name, &tell] {
            to->ShowFloatingPento();
            if (from->PentoFloating())
                tell("uncapture " + name);
        });
        QObject::connect(from, &PENTOWINDOW::Drop, [&app, to, isFigure, &finish] {
            to->RemoveFloatingPento();
            if (isFigure)
                QTimer::singleShot(0, &app, finish); // after the board's repaint
        });
    };
    wire(figure, panel, true);
    wire(panel, figure, false);

    window.move(10, 10);
    window.show();
    window.activateWindow();

    // Tell the driver where to click once the window can take input.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window.isActiveWindow())
            return;
        poll.stop();
        const int f = panel->pctFore()->FrameWidth();
        const QPoint pick = panel->pctFore()->mapToGlobal(QPoint(f + 2 * tile + tile / 2, f + 2 * tile + tile / 2));
        // Where the cursor must be for the X piece's corner to sit on cell (7, 6) of the figure.
        const int grab = platform::RoundHalfEven(tile * 3 / 2.0);
        const QPoint drop = figure->pctFore()->mapToGlobal(QPoint(f + 7 * tile + grab, f + 6 * tile + grab));
        const QPoint via = panel->mapToGlobal(QPoint(panel->width() / 2, -5)); // above the panel, between the boards
        const QPoint cell = figure->pctFore()->mapToGlobal(QPoint(f + 8 * tile + tile / 2, f + 7 * tile + tile / 2));
        std::printf("pick %d %d\nvia %d %d\ndrop %d %d\ncell %d %d\n", pick.x(), pick.y(), via.x(), via.y(), drop.x(),
                    drop.y(), cell.x(), cell.y());
        std::fflush(stdout);
    });
    poll.start(50);
    QTimer::singleShot(seconds * 1000, &app, [&] {
        std::fputs("timeout\n", stdout);
        app.exit(3);
    });
    return app.exec();
}
