// Every window laid out in every language the game ships: no text wider or taller than the room
// its control has, no two texts on top of each other, the menu bar in one row and every menu's
// keyboard accelerators distinct.
#include "tests/play/play_rig.h"

#include "core/shared_values.h"
#include "editor/frmEdit.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"
#include "shell/frmSplash.h"
#include "shell/translations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace play_test;
using Kind = WindowRegistry::Kind;

namespace {

// Gives the text as it is drawn, without mnemonic marks. A doubled "&&" is parked as \x01 first,
// or the removal of single marks would take it too: "Save && &Quit" becomes "Save \x01 Quit" and
// then "Save & Quit".
QString plain(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Names a widget in a fault message, by its class when it has no object name.
QString where(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

/// Where a label's text lands inside it.
QRect labelTextRect(const QLabel* label)
{
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    // Word wrap is a property of the label and not part of its alignment, so the flag has to be
    // added for the text to be measured as it is laid out.
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // Cut to the label's room, so text that runs over is reported once as not fitting and not
    // again as lying on its neighbours.
    return label->fontMetrics().boundingRect(room, flags, label->text()).intersected(room);
}

/// What is wrong with the texts of one window: one line per fault.
class Inspection {
public:
    // The whole inspection happens here: findChildren walks all descendants, each kind of control
    // goes to its own check, and the results are ready in faults once the object is built.
    explicit Inspection(QWidget* window) : window_(window)
    {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Out of the window's sight (the splash's Enter button lies below it) nothing is read.
            if (!w->isVisibleTo(window) || !window->rect().intersects(QRect(w->mapTo(window, QPoint()), w->size())))
                continue;
            if (auto* label = qobject_cast<QLabel*>(w))
                label_(label);
            else if (auto* check = qobject_cast<QCheckBox*>(w))
                button_(check, QStyle::SE_CheckBoxContents);
            else if (auto* push = qobject_cast<QPushButton*>(w))
                button_(push, QStyle::SE_PushButtonContents);
            else if (auto* tabs = qobject_cast<QTabWidget*>(w))
                tabs_(tabs);
            else if (auto* list = qobject_cast<QListWidget*>(w))
                list_(list);
            else if (auto* bar = qobject_cast<QMenuBar*>(w))
                menuBar_(bar);
        }
        // Runs last because it compares the rectangles the loop has collected.
        overlaps_();
    }

    // Empty when the window passes.
    QStringList faults;

private:
    struct Placed {
        const QWidget* widget;
        QRect rect; // in the window's coordinates
    };

    // Controls sit in different parents, so their rectangles can be compared only after being
    // moved into the window's coordinates. The widget must be a descendant of the window, as mapTo
    // requires.
    void place(const QWidget* w, const QRect& local)
    {
        texts_.push_back({w, QRect(w->mapTo(window_, local.topLeft()), local.size())});
    }

    void label_(QLabel* label)
    {
        // A label that shows a picture has no text on screen to measure.
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        const QFontMetrics fm = label->fontMetrics();
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        // A label with a buddy shows its '&' as the underline of the next letter.
        const int mnemonic = label->buddy() ? Qt::TextShowMnemonic : 0;
        // A wrapped label is measured at its real width with height to spare, which gives the
        // height its lines need. Any other label gets room in both directions, so its natural size
        // comes out.
        QRect needed = label->wordWrap()
            ? fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | mnemonic, label->text())
            : fm.boundingRect(QRect(0, 0, 100000, 100000), mnemonic, label->text());
        // One line is cut only where its ink is: the font's leading below it may fall outside.
        if (needed.height() < 2 * fm.lineSpacing())
            needed.setHeight(fm.tightBoundingRect(label->text()).height());
        // Wrapping breaks between words, so one long word can stick out however many lines there
        // are. Checking word by word lets the message name the culprit.
        if (label->wordWrap())
            for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(word) > room.width())
                    faults << QStringLiteral("%1: the word \"%2\" is wider than the label (%3 > %4)")
                                  .arg(where(label), word)
                                  .arg(fm.horizontalAdvance(word))
                                  .arg(room.width());
        if (needed.width() > room.width() || needed.height() > room.height())
            faults << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
                          .arg(where(label), label->text())
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(room.width())
                          .arg(room.height());
        // Placed even when the text does not fit, so overlaps are still looked for.
        place(label, labelTextRect(label));
    }

    // The style says how much of the button is left for its contents; for a check box that
    // excludes the box itself. The text and the icon have to share this room.
    void button_(QAbstractButton* button, QStyle::SubElement contents)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        // initFrom copies the general widget state; the text and the icon belong to buttons and
        // are filled in by hand.
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect room = button->style()->subElementRect(contents, &option, button);
        // The icon takes its width plus a gap of 4 pixels: an icon of 16 beside a text of 50 needs
        // 70.
        const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int needed = button->fontMetrics().horizontalAdvance(plain(button->text())) + iconWidth;
        if (needed > room.width())
            faults << QStringLiteral("%1 \"%2\": needs %3 pixels, has %4")
                          .arg(where(button), button->text())
                          .arg(needed)
                          .arg(room.width());
        // The whole button counts as taken, not just its text, so a label reaching over its edge
        // is a fault too.
        place(button, button->rect());
    }

    void tabs_(QTabWidget* tabs)
    {
        const QTabBar* bar = tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            const QRect r = bar->tabRect(i);
            // A tab fails in two ways: its text is wider than the tab, or the tab ends beyond the
            // widget's right edge.
            if (bar->fontMetrics().horizontalAdvance(plain(bar->tabText(i))) > r.width() || r.right() > tabs->width())
                faults << QStringLiteral("%1: tab \"%2\" does not fit (%3 pixels, tab %4, ends at %5 of %6)")
                              .arg(where(tabs), bar->tabText(i))
                              .arg(bar->fontMetrics().horizontalAdvance(plain(bar->tabText(i))))
                              .arg(r.width())
                              .arg(r.right())
                              .arg(tabs->width());
        }
    }

    // Icon lists wrap their titles under the picture, in at most two lines of the grid's width.
    void list_(QListWidget* list)
    {
        if (list->viewMode() != QListView::IconMode)
            return;
        const QFontMetrics fm = list->fontMetrics();
        // Six pixels of the grid's width are kept back: a grid 120 wide leaves 114 for the title.
        const int width = list->gridSize().width() - 6;
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->item(i)->text();
            const QRect needed = fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
            bool wordTooWide = false;
            // The height of the wrapped text does not reveal a single word that is too wide, so
            // words are measured on their own.
            for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                wordTooWide = wordTooWide || fm.horizontalAdvance(word) > width;
            if (wordTooWide || needed.height() > 2 * fm.lineSpacing())
                faults << QStringLiteral("%1: the title \"%2\" does not fit two lines of %3 pixels")
                              .arg(where(list), text)
                              .arg(width);
        }
    }

    // Each entry's top is compared with the one before it; -1 means there is none yet. Tops of 0,
    // 0 and 22 give one fault, at the entry that begins the second row.
    void menuBar_(QMenuBar* bar)
    {
        int top = -1;
        for (QAction* a : bar->actions()) {
            const QRect r = bar->actionGeometry(a);
            if ((top >= 0 && r.top() != top) || r.right() > bar->width())
                faults << QStringLiteral("%1: \"%2\" does not fit the menu bar's one row").arg(where(bar), a->text());
            top = r.top();
        }
        // The bar and each menu are checked separately, because keys need to differ only among
        // entries shown together. Menus nested deeper are not entered.
        accelerators_(where(bar), bar->actions());
        for (QAction* a : bar->actions())
            if (a->menu())
                accelerators_(a->text(), a->menu()->actions());
    }

    // Takes the first single '&' of each text and records the letter after it. In "Cut && &Paste"
    // the doubled mark is skipped and the key is p.
    void accelerators_(const QString& menu, const QList<QAction*>& actions)
    {
        QMap<QChar, QString> taken;
        for (QAction* a : actions) {
            const QString text = a->text();
            // Stops one short of the end, since a mark in last place has no letter after it.
            for (int i = 0; i + 1 < text.size(); ++i) {
                if (text.at(i) != QLatin1Char('&'))
                    continue;
                if (text.at(i + 1) == QLatin1Char('&')) {
                    ++i;
                    continue;
                }
                // Lower case, so that "&File" and "&find" count as the same key.
                const QChar key = text.at(i + 1).toLower();
                if (taken.contains(key))
                    faults << QStringLiteral("%1: \"%2\" and \"%3\" share the key %4").arg(menu, taken[key], text, key);
                // The newest holder replaces the old one, so a third entry with the same key is
                // reported against the second.
                taken[key] = text;
                break;
            }
        }
    }

    // The design draws a title twice, a shade offset under the text.
    static bool shadowOf(const QWidget* a, const QWidget* b)
    {
        // Equal text on two labels is enough to exempt the pair; their distance is not looked at.
        const auto* first = qobject_cast<const QLabel*>(a);
        const auto* second = qobject_cast<const QLabel*>(b);
        return first && second && first->text() == second->text();
    }

    // Starting j after i reports each pair once and never compares a text with itself. Rectangles
    // that merely touch do not intersect and pass.
    void overlaps_()
    {
        for (size_t i = 0; i < texts_.size(); ++i)
            for (size_t j = i + 1; j < texts_.size(); ++j)
                if (texts_[i].rect.intersects(texts_[j].rect) && !shadowOf(texts_[i].widget, texts_[j].widget))
                    faults << QStringLiteral("%1 and %2 lie on top of each other")
                                  .arg(where(texts_[i].widget), where(texts_[j].widget));
    }

    QWidget* window_;
    std::vector<Placed> texts_;
};

} // namespace

// The language is global test data, so each test runs once per row: seven tests in four languages
// make 28 runs. init installs the row's language before the test builds its window.
class TranslatedLayoutsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and resets the globals that aboutBox and selectionDialog change, so
    // the order of the tests does not matter.
    void init()
    {
        shared::ColorDepth = 32;
        shared::GameStarted = false;
        frmOpen::LastTab = 0;
        QFETCH_GLOBAL(QString, language);
        language_ = std::make_unique<translations::Installed>(language);
    }
    // Takes the language out after each test. Left to the assignment in init, the next one would
    // be installed before this one was removed.
    void cleanup() { language_.reset(); }

    void initTestCase_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void theLanguageIsThere();
    void splash();
    void aboutBox();
    void playWindow();
    void selectionDialog();
    void finishedDialog();
    void editor();

private:
    // The part tells apart pictures taken within one test, such as the tabs of the selection
    // dialog.
    void verifyTexts(QWidget* window, const QString& part = {});

    std::unique_ptr<translations::Installed> language_;
};

void TranslatedLayoutsTest::verifyTexts(QWidget* window, const QString& part)
{
    // A failure here returns from this helper and not from the test that called it, so the
    // selection dialog's later tabs are still inspected.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // For looking at: TR_LAYOUT_SHOTS=<folder> keeps a picture of every window in every language.
    if (const QString shots = qEnvironmentVariable("TR_LAYOUT_SHOTS"); !shots.isEmpty())
        window->grab().save(QStringLiteral("%1/%2%3_%4.png")
                                .arg(shots, QString::fromLatin1(QTest::currentTestFunction()), part,
                                     language_->Language()));
    // All faults of the window are joined into one message, so a single run shows everything there
    // is to mend.
    const Inspection inspection(window);
    QVERIFY2(inspection.faults.isEmpty(), qPrintable(inspection.faults.join(QLatin1Char('\n'))));
}


// A language whose file is missing would lay out in English and pass everything below.
void TranslatedLayoutsTest::theLanguageIsThere()
{
    QFETCH_GLOBAL(QString, language);
    if (language == QLatin1String("en"))
        return;
    // Offered this language alone, the choice must fall on it. The two lines below then look up
    // one text of the game and one of Qt's own, which have separate contexts.
    QCOMPARE(translations::ChosenLanguage({language}), language);
    QVERIFY(QCoreApplication::translate("frmOpen", "Cancel") != QLatin1String("Cancel"));
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "&Yes") != QLatin1String("&Yes"));
}

void TranslatedLayoutsTest::splash()
{
    fakes::TestServices t;
    WindowRegistry windows;
    frmSplash splash(t.Services(), windows);
    splash.show();
    verifyTexts(&splash);
}

// Once the game has started the splash comes back as the About box, Play reading Ok.
void TranslatedLayoutsTest::aboutBox()
{
    fakes::TestServices t;
    WindowRegistry windows;
    // Set before the window is built; init sets it back to false for the next test.
    shared::GameStarted = true;
    frmSplash about(t.Services(), windows);
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    verifyTexts(&about);
}

void TranslatedLayoutsTest::playWindow()
{
    PlayRig rig;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    verifyTexts(window);
}

void TranslatedLayoutsTest::selectionDialog()
{
    PlayRig rig;
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(Kind::Play));
    // Widgets on hidden tab pages are not visible to the window and the inspection skips them, so
    // each tab gets a dialog of its own, with LastTab set before it is built.
    for (int tab = 0; tab < 5; ++tab) {
        frmOpen::LastTab = tab;
        frmOpen dialog(*window);
        dialog.show();
        verifyTexts(&dialog, QString::number(tab));
    }
}

void TranslatedLayoutsTest::finishedDialog()
{
    PlayRig rig;
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(Kind::Play));
    frmFinished dialog(*window);
    dialog.show();
    verifyTexts(&dialog);
}

void TranslatedLayoutsTest::editor()
{
    PlayRig rig;
    // The factory has to be in place before Show asks for the editor. Its last argument is a
    // callback that does nothing here.
    rig.windows.SetFactory(Kind::Editor, [&]() -> QWidget* {
        return new frmEdit(rig.services, rig.windows, *rig.tiles, [](QWidget*) {});
    });
    auto* editor = qobject_cast<frmEdit*>(rig.windows.Show(Kind::Editor));
    QVERIFY(editor);
    verifyTexts(editor);
}

QTEST_MAIN(TranslatedLayoutsTest)
#include "test_translated_layouts.moc"
