// Every text of every window stays readable under the default, a dark and a high-contrast palette:
// each window is rendered, the pixels of each text told from what lies behind them, and the contrast
// (WCAG relative luminance) of the text's colour against that background must reach 4.5:1.
#include "play_rig.h"

#include "core/shared_values.h"
#include "editor/frmEdit.h"
#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"
#include "shell/frmSplash.h"
#include "tests/support/children.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <map>

using namespace play_test;
using Kind = WindowRegistry::Kind;

namespace {

// The lowest ratio that passes. Contrast runs from 1 for two equal colours to 21 for black on
// white.
constexpr double Needed = 4.5;

// Turns an sRGB channel from 0 to 255 into linear light from 0 to 1. Values up to 10 take the
// straight part, since 10 / 255 is 0.039, and higher ones take the curve. A middle grey of 128
// gives about 0.216 and not one half.
double channel(int v)
{
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

// The three weights add up to 1, so black gives 0 and white gives 1. The alpha part of the colour
// is not looked at.
double luminance(QRgb c)
{
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The lighter colour goes on top whichever way round the arguments come, so the order does not
// matter. White and black give 1.05 / 0.05 = 21. Grey 128 on white gives 1.05 / 0.266, about 3.95,
// which would fail.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// qt6ct's "darker" scheme, role by role in QPalette's order, as a player of a dark desktop has it.
QPalette darkPalette()
{
    const char* const colours[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                                   "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                                   "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"};
    QPalette p;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        // NoRole is not a colour to set, but it has a place in the numbering. Its string in the
        // table keeps the later ones lined up with their roles.
        if (role == QPalette::NoRole)
            continue;
        p.setColor(QPalette::ColorRole(role), QColor(QLatin1String(colours[role])));
    }
    // setColor() without a group, as used above, writes the active, inactive and disabled groups
    // alike. The grey for disabled text therefore has to be set afterwards or it would be
    // overwritten.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                           QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

// Black, white and yellow, as high-contrast desktop themes have them.
QPalette highContrastPalette()
{
    const QColor black(Qt::black), white(Qt::white), yellow(255, 255, 0), grey(160, 160, 160);
    // The arguments are window text, window, light, dark, mid, text and base, in that order. The
    // calls below refine or add single roles.
    QPalette p(white, black, white, grey, grey, white, black);
    p.setColor(QPalette::Base, black);
    p.setColor(QPalette::AlternateBase, QColor(32, 32, 32));
    p.setColor(QPalette::Highlight, yellow);
    p.setColor(QPalette::HighlightedText, black);
    p.setColor(QPalette::ToolTipBase, black);
    p.setColor(QPalette::ToolTipText, yellow);
    p.setColor(QPalette::Link, yellow);
    p.setColor(QPalette::PlaceholderText, grey);
    p.setColor(QPalette::Shadow, white);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    return p;
}

// Gives both pictures of a comparison the same opaque format, so that two pixels differ only if
// their colours do.
QImage plain(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

/// What one text measured: its pixels' colour against the background behind them.
struct Figure {
    QString what;
    // Starts below the smallest possible contrast, which is 1, so the first text pixel that is
    // examined replaces it.
    double ratio = 0;
    QRgb text = 0;
    QRgb back = 0;
    // Stays false when the two pictures do not differ inside the area. The report counts that as a
    // failure and not as a pass.
    bool found = false;
};

/// The text pixels are those that differ between withText and withoutText inside area. With
/// perPixelBack the second picture shows the background itself (the text taken away); otherwise it
/// shows the text in another colour, and the background is the commonest other colour round the text.
Figure measure(const QString& what, const QImage& withText, const QImage& withoutText, QRect area, bool perPixelBack)
{
    Figure f;
    f.what = what;
    // Keeps the loops inside the picture, since a widget may reach beyond the window's edge and
    // pixel() needs valid coordinates.
    area &= withText.rect();
    QRect glyphs;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (withText.pixel(x, y) != withoutText.pixel(x, y))
                glyphs |= QRect(x, y, 1, 1);
    // No pixel changed, so there is no text to judge, and the figure goes back with found still
    // false.
    if (glyphs.isEmpty())
        return f;
    QRgb commonBack = 0;
    if (!perPixelBack) {
        std::map<QRgb, int> counts;
        // Looks two pixels beyond the glyphs for enough background, but stays within the area so
        // that a neighbour's colours are not counted.
        const QRect round = glyphs.adjusted(-2, -2, 2, 2) & area;
        for (int y = round.top(); y <= round.bottom(); ++y)
            for (int x = round.left(); x <= round.right(); ++x)
                if (withText.pixel(x, y) == withoutText.pixel(x, y))
                    ++counts[withText.pixel(x, y)];
        int most = 0;
        // The map is ordered by colour value and the comparison is strict, so with equal counts
        // the lower value wins and repeated runs give the same answer.
        for (const auto& [colour, n] : counts)
            if (n > most)
                most = n, commonBack = colour;
    }
    // The pixel that stands out most is one the glyph covers whole: the text's own colour.
    for (int y = glyphs.top(); y <= glyphs.bottom(); ++y)
        for (int x = glyphs.left(); x <= glyphs.right(); ++x) {
            if (withText.pixel(x, y) == withoutText.pixel(x, y))
                continue;
            const QRgb back = perPixelBack ? withoutText.pixel(x, y) : commonBack;
            // Pixels at the rim of a glyph blend text and background and measure too low. Black
            // text on white may have a grey 128 rim pixel at about 3.95, while a fully covered
            // pixel gives 21, and the larger value is kept.
            const double r = contrast(withText.pixel(x, y), back);
            if (r > f.ratio) {
                f.ratio = r;
                f.text = withText.pixel(x, y);
                f.back = back;
                f.found = true;
            }
        }
    return f;
}

/// Walks the visible, enabled text-bearing widgets of one window and measures each text.
class Walker {
public:
    explicit Walker(QWidget* window) : window_(window) { }

    // Takes one picture of the untouched window and compares it with a second one for each widget
    // that bears text. A widget is changed, pictured and put back before the next one is handled,
    // so the first picture stays valid throughout. The first matching branch decides how a widget
    // is measured.
    std::vector<Figure> Run()
    {
        std::vector<Figure> figures;
        const QImage shown = grab();
        const QRect inside = window_->rect();
        QList<QWidget*> widgets = window_->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            // findChildren() also returns menus and dialogs that are windows of their own. They do
            // not appear in this window's picture, so they are left out here, as are widgets that
            // are wholly covered or clipped.
            if (!w->isVisible() || !w->isEnabled() || w->window() != window_ || w->visibleRegion().isEmpty())
                continue;
            const QRect place(w->mapTo(window_, QPoint(0, 0)), w->size());
            if (!place.intersects(inside))
                continue;
            // A label's text can be taken away altogether, so the second picture shows what really
            // lies behind each pixel. That keeps the measurement right over a picture or a
            // gradient.
            if (auto* label = qobject_cast<QLabel*>(w)) {
                if (label->text().isEmpty())
                    continue;
                const QString text = label->text();
                label->setText(QString());
                const QImage bare = grab();
                // Put back before measuring, because later widgets are compared with the first
                // picture, in which this text was present.
                label->setText(text);
                figures.push_back(measure(name(w, text), shown, bare, place, true));
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                if (!button->text().isEmpty())
                    figures.push_back(recoloured(w, shown, name(w, button->text()), place));
            } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
                if (!box->title().isEmpty())
                    figures.push_back(recoloured(w, shown, name(w, box->title()), place));
            } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
                // One recoloured picture serves all entries of the bar. Each entry is then
                // measured within its own rectangle, moved from the bar's coordinates to the
                // window's.
                const QImage other = recolour(w);
                for (QAction* a : bar->actions())
                    if (a->isVisible() && !a->text().isEmpty())
                        figures.push_back(measure(name(w, a->text()), shown, other,
                                                  bar->actionGeometry(a).translated(place.topLeft()), false));
            } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
                const QImage other = recolour(w);
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->isTabVisible(i) && tabs->isTabEnabled(i))
                        figures.push_back(measure(name(w, tabs->tabText(i)), shown, other,
                                                  tabs->tabRect(i).translated(place.topLeft()), false));
            } else if (auto* list = qobject_cast<QListView*>(w)) {
                const QImage other = recolour(w);
                // visualRect() counts from the viewport, which lies inside the list's frame, so
                // rows are moved by the viewport's position and not by the list's.
                const QPoint at = list->viewport()->mapTo(window_, QPoint(0, 0));
                QAbstractItemModel* model = list->model();
                for (int row = 0; model && row < model->rowCount(list->rootIndex()); ++row) {
                    const QModelIndex index = model->index(row, list->modelColumn(), list->rootIndex());
                    const QRect r = list->visualRect(index);
                    const QString text = index.data().toString();
                    // Rows scrolled out of view are not in the picture and would be reported as
                    // text without pixels.
                    if (text.isEmpty() || !r.intersects(list->viewport()->rect()))
                        continue;
                    // A row that is partly visible is cut to the viewport before it is moved, so
                    // pixels of the frame or of other widgets stay out.
                    figures.push_back(measure(name(w, text), shown, other,
                                              (r & list->viewport()->rect()).translated(at), false));
                }
            }
        }
        return figures;
    }

private:
    QImage grab() const { return plain(window_->grab()); }

    // Builds the label used in reports. Line breaks become spaces to keep a report on one line,
    // and a text of more than 40 characters is cut to 37 plus three dots.
    QString name(QWidget* w, QString text) const
    {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (text.size() > 40)
            text = text.left(37) + QStringLiteral("...");
        const QString kind = QString::fromLatin1(w->metaObject()->className());
        return QStringLiteral("%1 %2 \"%3\"").arg(kind, w->objectName(), text);
    }

    /// The window with this widget's texts in a colour of their own.
    QImage recolour(QWidget* w) const
    {
        // Kept so that the widget can be restored. The change lasts just long enough for one
        // picture.
        const QPalette old = w->palette();
        const bool own = w->testAttribute(Qt::WA_SetPalette);
        const QColor text = old.color(QPalette::ButtonText);
        // Adds up how far the text lies from magenta in the three channels. Black gives 255 + 0 +
        // 255 = 510 and white gives 255, so both are marked in magenta. Text of (200, 0, 200)
        // gives 110 and is marked in green, because magenta would differ too little.
        const QColor mark = std::abs(text.red() - 255) + text.green() + std::abs(text.blue() - 255) > 200
            ? QColor(255, 0, 255)
            : QColor(0, 200, 0);
        QPalette marked = old;
        // Sets every role that text may be drawn with, so it does not matter which of them the
        // style picks for this widget or for a selected row.
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                               QPalette::HighlightedText, QPalette::BrightText})
            marked.setColor(role, mark);
        w->setPalette(marked);
        const QImage image = grab();
        // A widget without a palette of its own gets an empty one back, so that it goes on
        // inheriting. Handing it the old colours would pin them to the widget.
        w->setPalette(own ? old : QPalette());
        return image;
    }

    // For widgets with a single text, where the whole widget is the area. Bars and lists call
    // recolour() themselves and share its picture among their entries.
    Figure recoloured(QWidget* w, const QImage& shown, const QString& what, QRect place) const
    {
        return measure(what, shown, recolour(w), place, false);
    }

    QWidget* window_;
};

} // namespace

// everyWindow() runs once for each palette and shows the windows one after another. check() waits
// for a window and passes the Walker's figures to report(), and checkMenus() feeds report() with
// figures from opened menus. Texts that fall short are gathered in failures_ and judged at the
// end, so one run lists them together.
class ThemeContrastTest : public QObject {
    Q_OBJECT

    QString paletteName_;
    QStringList failures_;

    // The window has to be shown already. It is pictured only once it is exposed and its pending
    // events are done, so that the layout has settled. A failed wait ends this function but not
    // its caller.
    void check(const QString& windowName, QWidget* window)
    {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        report(windowName, Walker(window).Run());
    }

    void report(const QString& windowName, const std::vector<Figure>& figures)
    {
        // Without this check, a window in which no text was recognised would pass, since there
        // would be nothing to fall short.
        QVERIFY2(!figures.empty(), qPrintable(windowName + QStringLiteral(": no text found")));
        // Far above the highest possible contrast of 21, so the first measured text replaces it.
        double least = 1e9;
        for (const Figure& f : figures) {
            if (!f.found) {
                failures_ << QStringLiteral("%1: %2: no pixels of the text found").arg(windowName, f.what);
                continue;
            }
            least = std::min(least, f.ratio);
            const QString line = QStringLiteral("%1 / %2: %3:1  %4 on %5  %6")
                                     .arg(paletteName_, windowName)
                                     .arg(f.ratio, 0, 'f', 2)
                                     .arg(QColor(f.text).name(), QColor(f.back).name(), f.what);
            qInfo("%s", qPrintable(line));
            // Compares the unrounded value, so a text at 4.496 is printed as 4.50 and still fails.
            if (f.ratio < Needed)
                failures_ << line;
        }
        qInfo("%s / %s: lowest %.2f:1 over %d texts", qPrintable(paletteName_), qPrintable(windowName), least,
              int(figures.size()));
    }

    /// Every menu of the window's bar opened, each enabled entry measured as it stands and highlighted.
    void checkMenus(const QString& windowName, QMainWindow* window)
    {
        for (QAction* title : window->menuBar()->actions()) {
            QMenu* menu = title->menu();
            if (!menu || !title->isVisible())
                continue;
            // popup() returns at once, unlike exec(), so the entries can be measured while the
            // menu stays open.
            menu->popup(window->mapToGlobal(QPoint(0, window->menuBar()->height())));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            std::vector<Figure> figures;
            for (QAction* entry : menu->actions()) {
                if (entry->isSeparator() || !entry->isVisible() || !entry->isEnabled() || entry->text().isEmpty())
                    continue;
                // A highlighted entry is drawn with other palette roles than one at rest, so it
                // can be readable in one state and not in the other.
                for (const bool highlighted : {false, true}) {
                    menu->setActiveAction(highlighted ? entry : nullptr);
                    const QString what = QStringLiteral("%1 \"%2\"%3")
                                             .arg(title->text(), entry->text(),
                                                  highlighted ? QStringLiteral(", highlighted") : QString());
                    // Both pictures are taken while the same entry is active. The order in which
                    // they are taken does not matter, because recolouredMenu() puts the palette
                    // back before it returns.
                    figures.push_back(measure(what, plain(menu->grab()), recolouredMenu(menu),
                                              menu->actionGeometry(entry), false));
                }
            }
            menu->hide();
            if (!figures.empty()) // a menu of disabled entries alone, as Edit before any change
                report(windowName + QStringLiteral(" menus"), figures);
        }
    }

    /// The menu with its texts in a colour of their own.
    static QImage recolouredMenu(QMenu* menu)
    {
        const QPalette old = menu->palette();
        // As for widgets, this remembers whether the menu had a palette of its own, so that one
        // without goes back to inheriting.
        const bool own = menu->testAttribute(Qt::WA_SetPalette);
        QPalette marked = old;
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                               QPalette::HighlightedText, QPalette::BrightText})
            marked.setColor(role, QColor(255, 0, 255));
        menu->setPalette(marked);
        const QImage image = plain(menu->grab());
        menu->setPalette(own ? old : QPalette());
        return image;
    }

private slots:
    // Runs once before the rows are built. Fusion draws from the palette on all platforms, while a
    // native style may ignore some of its colours.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPalette>("palette");
        // Asks the running style for its palette, so this row depends on the style having been set
        // in initTestCase().
        QTest::newRow("default") << QStringLiteral("default") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << QStringLiteral("dark") << darkPalette();
        QTest::newRow("high contrast") << QStringLiteral("high contrast") << highContrastPalette();
    }

    void everyWindow()
    {
        QFETCH(QString, name);
        QFETCH(QPalette, palette);
        paletteName_ = name;
        failures_.clear();
        // Set before any window of this row is built, so that they all start out with these
        // colours.
        QApplication::setPalette(palette);
        shared::ColorDepth = 32;
        // Shared values outlive a row, so each row puts them back to the same starting point.
        shared::GameStarted = false;
        frmOpen::LastTab = 0;

        {
            // The block ends the splash windows, their registry and their services before the rig
            // sets up its own.
            fakes::TestServices t;
            WindowRegistry windows;
            frmSplash splash(t.Services(), windows);
            splash.show();
            check(QStringLiteral("splash"), &splash);
            // The same class serves as splash and as About window. This flag has to be set before
            // the second one is built, and its button then reads "Ok".
            shared::GameStarted = true;
            frmSplash about(t.Services(), windows);
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            QTRY_COMPARE(support::Child<QLabel>(about, "Play")->text(), QStringLiteral("Ok"));
            check(QStringLiteral("About"), &about);
            shared::GameStarted = false;
        }

        PlayRig rig;
        // The selection dialog at play's start, on every tab, then Cancel.
        WhenModal<frmOpen>(
            [&](frmOpen* dialog) {
                auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabGames"));
                // Lists on pages that are not showing are invisible and would be skipped, so each
                // tab is brought to the front and measured in turn.
                for (int tab = 0; tab < tabs->count(); ++tab) {
                    tabs->setCurrentIndex(tab);
                    check(QStringLiteral("puzzle selection, tab %1").arg(tab), dialog);
                }
                dialog->reject();
            },
            20000);
        // The handler above has to be registered first, because the selection dialog comes up as
        // the play window starts and waits for an answer.
        frmMain* play = rig.Show();
        QVERIFY(play);
        QVERIFY(WaitFor([&] { return play->Started(); }, 20000));
        QVERIFY(!ModalWatchTimedOut);
        check(QStringLiteral("play window"), play);
        checkMenus(QStringLiteral("play window"), play);
        {
            frmFinished finished(*play);
            finished.show();
            check(QStringLiteral("finished dialog"), &finished);
        }

        // Makes the registry build the real editor, which has to be arranged before the editor is
        // asked for below.
        rig.windows.SetFactory(Kind::Editor, [&]() -> QWidget* {
            return new frmEdit(rig.services, rig.windows, *rig.tiles, [](QWidget*) {});
        });
        auto* editor = qobject_cast<frmEdit*>(rig.windows.Show(Kind::Editor));
        QVERIFY(editor);
        check(QStringLiteral("editor"), editor);
        checkMenus(QStringLiteral("editor"), editor);
        // The editor's dialogs as the platform shows them: its save question and its file dialog.
        WhenModal<QMessageBox>(
            [&](QMessageBox* box) {
                check(QStringLiteral("editor's question"), box);
                // Answers the question so that the blocking Show() further down can return.
                box->done(QMessageBox::Cancel);
            },
            20000);
        platform::MessageRequest question;
        question.text = QStringLiteral("The current file has changed.\nDo you want to save your changes?");
        question.buttons = platform::MsgButtons::YesNoCancel;
        question.icon = platform::MsgIcon::Warning;
        // Uses the real Qt message box, since the rig's double records a request and draws
        // nothing. The call returns after the handler has measured and closed the box.
        platform::QtMessageBoxes().Show(editor, question);
        QVERIFY(!ModalWatchTimedOut);
        WhenModal<QFileDialog>(
            [&](QFileDialog* dialog) {
                check(QStringLiteral("editor's file dialog"), dialog);
                dialog->reject();
            },
            20000);
        platform::FileDialogRequest open;
        open.title = QStringLiteral("Open Puzzle");
        open.filter = QStringLiteral("Pentomino Puzzles (*.pzl)|*.pzl");
        open.folder = rig.ProgramFolder() + QStringLiteral("/puzzles");
        // Also the real dialog, and it blocks in the same way until its handler rejects it.
        platform::QtFileDialogs().Show(editor, open);
        QVERIFY(!ModalWatchTimedOut);
        editor->close();

        // Judged after the last window, so the message names every text that fell short under this
        // palette.
        QVERIFY2(failures_.isEmpty(), qPrintable(QStringLiteral("below 4.5:1 under the %1 palette:\n").arg(name)
                                                 + failures_.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ThemeContrastTest)
#include "test_theme_contrast.moc"
