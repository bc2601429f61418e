// The windows' pictures on a screen of device pixel ratio 2: each shows its @2x source at twice
// the device pixels, not the 1x picture blown up, in the same place in device-independent pixels.
#include "play_rig.h"

#include "board/board_cursors.h"
#include "core/shared_values.h"
#include "editor/frmEdit.h"
#include "platform/clickable_label.h"
#include "play/catalogue.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"
#include "shell/frmSplash.h"
#include "tests/support/children.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

using namespace play_test;
using Kind = WindowRegistry::Kind;

namespace {

QString atTwo(const QString& resource)
{
    QString name = resource;
    return name.insert(name.lastIndexOf('.'), QStringLiteral("@2x"));
}

QImage argb(const QImage& image)
{
    QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    plain.setDevicePixelRatio(1);
    return plain;
}

int largestChannelStep(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

/// How a picture shown at `shown` device pixels compares with the sharp source scaled to that
/// size and with the 1x source blown up to it: the largest step from the first, and the share of
/// pixels that stand clearly apart from the second.
struct Likeness {
    int fromSharp = 0;
    double apartFromBlownUp = 0;
};

Likeness compare(const QImage& shown, const QString& resource)
{
    const QImage got = argb(shown);
    const QImage sharp
        = argb(QImage(atTwo(resource)).scaled(got.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QImage blownUp = argb(QImage(resource).scaled(got.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    Likeness l;
    int apart = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            l.fromSharp = std::max(l.fromSharp, largestChannelStep(got.pixel(x, y), sharp.pixel(x, y)));
            apart += largestChannelStep(got.pixel(x, y), blownUp.pixel(x, y)) > 24;
        }
    l.apartFromBlownUp = double(apart) / (got.width() * got.height());
    return l;
}

/// A pixmap a window shows for `resource`: twice its pixels at a device pixel ratio of 2, those
/// of the @2x file, and clearly more detailed than the 1x file blown up.
void verifyCrisp(const QPixmap& shown, const QString& resource, QSize logical)
{
    QVERIFY2(!QImage(atTwo(resource)).isNull(), qPrintable(atTwo(resource)));
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.size(), logical * 2);
    const Likeness l = compare(shown.toImage(), resource);
    QVERIFY2(l.fromSharp <= 2, qPrintable(QStringLiteral("%1: %2 from its @2x source").arg(resource).arg(l.fromSharp)));
    QVERIFY2(
        l.apartFromBlownUp > 0.02,
        qPrintable(QStringLiteral("%1: only %2 apart from the 1x blown up").arg(resource).arg(l.apartFromBlownUp)));
}

/// What a label puts on the screen, at device pixels.
QImage shownBy(QLabel* label)
{
    return label->grab(label->contentsRect()).toImage();
}

} // namespace

class PicturesHiDpiTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        shared::ColorDepth = 32;
        shared::GameStarted = false;
        frmOpen::LastTab = 0;
    }

    void splashPictureAndLinks();
    void finishedPictureIconsAndCursor();
    void selectionListPictures();
    void editorButtons();
    void lowColourPicturesToo();
    void handCursorDrawnAtTheRatio();
};

void PicturesHiDpiTest::splashPictureAndLinks()
{
    fakes::TestServices t;
    t.display.depth = 32;
    WindowRegistry windows;
    frmSplash splash(t.Services(), windows);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCOMPARE(splash.devicePixelRatioF(), 2.0);

    auto* picture = support::Child<QLabel>(splash, "Image1");
    verifyCrisp(picture->pixmap(), QStringLiteral(":/images/splash.png"), QSize(203, 284));
    // The label scales the picture into its frame; at device pixels, from the sharp source.
    const QImage shown = shownBy(picture);
    QCOMPARE(shown.size(), picture->contentsRect().size() * 2);
    const Likeness l = compare(shown, QStringLiteral(":/images/splash.png"));
    QVERIFY2(l.fromSharp <= 2, qPrintable(QString::number(l.fromSharp)));
    QVERIFY(l.apartFromBlownUp > 0.05);

    for (const auto& [name, resource] : {std::pair{"imgVisit", ":/images/link_visit.png"},
                                         {"imgEMail", ":/images/link_email.png"},
                                         {"imgEdit", ":/images/link_edit.png"},
                                         {"imgPlay", ":/images/link_play.png"}}) {
        auto* link = support::Child<QLabel>(splash, QLatin1String(name));
        verifyCrisp(link->pixmap(), QLatin1String(resource), QSize(32, 32));
    }
}

void PicturesHiDpiTest::finishedPictureIconsAndCursor()
{
    PlayRig rig;
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(Kind::Play));
    frmFinished dialog(*window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(399, 284)); // as at scale 1, in device-independent pixels

    auto* picture = support::Child<QLabel>(dialog, "imgWayToGo");
    QCOMPARE(picture->geometry(), QRect(0, 0, 400, 200));
    verifyCrisp(picture->pixmap(), QStringLiteral(":/images/waytogo.png"), QSize(400, 200));
    // Shown one to one: the label's 400 x 200 are the picture's 800 x 400 device pixels.
    const QImage shown = argb(shownBy(picture));
    QCOMPARE(shown.size(), QSize(800, 400));
    QCOMPARE(shown, argb(QImage(QStringLiteral(":/images/waytogo@2x.png"))));

    for (const auto& [name, resource] : {std::pair{"imgRetry", ":/images/icon_redo.png"},
                                         {"imgOpen", ":/images/icon_open.png"},
                                         {"imgEdit", ":/images/icon_edit.png"},
                                         {"imgQuit", ":/images/icon_exit.png"}}) {
        auto* icon = support::Child<ClickableLabel>(dialog, QLatin1String(name));
        QCOMPARE(icon->size(), QSize(32, 32));
        verifyCrisp(icon->pixmap(), QLatin1String(resource), QSize(32, 32));
        const QCursor hand = icon->cursor();
        QCOMPARE(hand.shape(), Qt::BitmapCursor);
        QCOMPARE(hand.pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(hand.pixmap().size(), QSize(64, 64));
        QCOMPARE(hand.hotSpot(), QPoint(12, 1)); // device-independent off X11
    }
}

void PicturesHiDpiTest::selectionListPictures()
{
    PlayRig rig;
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(Kind::Play));
    frmOpen dialog(*window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    int checked = 0;
    for (QListWidget* list : dialog.findChildren<QListWidget*>()) {
        QCOMPARE(list->iconSize(), QSize(32, 32));
        for (int i = 0; i < list->count(); ++i) {
            const QString key = list->item(i)->data(Qt::UserRole).toString();
            const auto entry = std::find_if(catalogue::Entries.begin(), catalogue::Entries.end(), [&](const auto& e) {
                return QLatin1String(e.Key.data(), e.Key.size()) == key;
            });
            if (entry == catalogue::Entries.end())
                continue;
            const QString resource = QStringLiteral(":/puzzle_icons/%1.png")
                                         .arg(QLatin1String(entry->Picture.data(), entry->Picture.size()));
            // What the list's delegate asks of the item's icon when it paints it.
            const QPixmap shown = list->item(i)->icon().pixmap(list->iconSize(), list->devicePixelRatioF());
            verifyCrisp(shown, resource, QSize(32, 32));
            ++checked;
        }
    }
    QCOMPARE(checked, static_cast<int>(catalogue::Entries.size()));
}

void PicturesHiDpiTest::editorButtons()
{
    PlayRig rig;
    rig.windows.SetFactory(Kind::Editor, [&]() -> QWidget* {
        return new frmEdit(rig.services, rig.windows, *rig.tiles, [](QWidget*) {});
    });
    auto* editor = qobject_cast<frmEdit*>(rig.windows.Show(Kind::Editor));
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    for (const auto& [name, resource] : {std::pair{"cmdUp", ":/images/arrow_up.png"},
                                         {"cmdLeft", ":/images/arrow_left.png"},
                                         {"cmdRight", ":/images/arrow_right.png"},
                                         {"cmdDown", ":/images/arrow_down.png"},
                                         {"cmdTrash", ":/images/trash.png"}}) {
        auto* button = support::Child<QPushButton>(editor, QLatin1String(name));
        // The picture's own size, as at scale 1; the button asks its icon for that at its own
        // ratio when it paints.
        QCOMPARE(button->iconSize(), QSize(32, 32));
        const QPixmap shown = button->icon().pixmap(button->iconSize(), button->devicePixelRatioF());
        verifyCrisp(shown, QLatin1String(resource), QSize(32, 32));
    }
    editor->close();
}

void PicturesHiDpiTest::lowColourPicturesToo()
{
    // Below 16 bits per pixel the windows take the 256-colour pictures, which have @2x versions too.
    PlayRig rig;
    shared::ColorDepth = 8;
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(Kind::Play));
    frmFinished dialog(*window);
    QCOMPARE(dialog.PictureResource(), QStringLiteral(":/images/waytogo256.bmp"));
    verifyCrisp(support::Child<QLabel>(dialog, "imgWayToGo")->pixmap(), QStringLiteral(":/images/waytogo256.bmp"),
                QSize(400, 200));

    fakes::TestServices t;
    t.display.depth = 8;
    WindowRegistry windows;
    frmSplash splash(t.Services(), windows);
    QCOMPARE(splash.PictureResource(), QStringLiteral(":/images/About256.bmp"));
    verifyCrisp(support::Child<QLabel>(splash, "Image1")->pixmap(), QStringLiteral(":/images/About256.bmp"),
                QSize(203, 284));
}

void PicturesHiDpiTest::handCursorDrawnAtTheRatio()
{
    const QImage one = board::HandImage(1);
    const QImage two = board::HandImage(2);
    QCOMPARE(one.size(), QSize(32, 32));
    QCOMPARE(two.size(), QSize(64, 64));
    QCOMPARE(two.devicePixelRatio(), 2.0);
    // The outline stays one pixel of the design wide: drawn anew, not the 1x hand blown up.
    const QImage blownUp = argb(one.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QImage sharp = argb(two);
    int apart = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            apart += largestChannelStep(sharp.pixel(x, y), blownUp.pixel(x, y)) > 24;
    QVERIFY2(apart > 64 * 64 / 50, qPrintable(QString::number(apart)));
    // The fingertip, where the hot spot lies, is drawn at both sizes.
    QVERIFY(qAlpha(one.pixel(12, 1)) > 0);
    QVERIFY(qAlpha(two.pixel(24, 2)) > 0 || qAlpha(two.pixel(24, 3)) > 0);
    const QCursor cursor = board::HandCursor(2);
    QCOMPARE(cursor.pixmap().size(), QSize(64, 64));
    QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
}

int main(int argc, char** argv)
{
    // Before the application exists, or the screens keep a ratio of 1.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    PicturesHiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pictures_hidpi.moc"
