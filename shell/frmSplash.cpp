// The splash and About window.
#include "frmSplash.h"

#include "basKelvoEMail.h"
#include "platform/clickable_label.h"
#include "platform/focus_mark.h"
#include "platform/readable_colours.h"
#include "tr_version.h"

#include "core/shared_values.h"
#include "kit/help_requests.h"
#include "kit/window_registry.h"
#include "platform/twips.h"
#include "platform/window_placement.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <utility>

namespace {

constexpr int kDesignWidth = 7008;
constexpr int kDesignHeight = 4476;
// The dialog grey of the standard light palette.
const QColor SplashBackground(239, 239, 239);

QFont titleFont()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(36);
    f.setBold(true);
    return f;
}

QFont linkFont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(7.8);
    f.setBold(true);
    return f;
}

QString versionLine()
{
    return frmSplash::tr("Version %1.%2.%3").arg(TR_VERSION_MAJOR).arg(TR_VERSION_MINOR).arg(TR_VERSION_PATCH);
}

} // namespace

frmSplash::frmSplash(const platform::Services& services, WindowRegistry& windows, QWidget* parent)
    : QDialog(parent), services_(services), windows_(windows)
{
    setWindowTitle(QStringLiteral(TR_TITLE));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The design size is the client area: every control of the design lies inside it.
    setFixedSize(twips(0, 0, kDesignWidth, kDesignHeight).size());
    // The title, version, notice and links have fixed dark colours: the light dialog grey behind
    // them is fixed too, so that a dark desktop palette does not swallow them.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, SplashBackground);
    setPalette(pal);
    platform::FixTextColour(*this, Qt::black);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips(120, 60, 2484, 3456));
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);

    // The dark title lies one step right and down behind the blue one: a two-tone title.
    Label1 = new QLabel(QStringLiteral(TR_TITLE), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips(2832, 12, 4032, 792));
    Label1->setFont(titleFont());
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 64); background: transparent;"));
    lblTitle1 = new QLabel(QStringLiteral(TR_TITLE), this);
    lblTitle1->setObjectName(QStringLiteral("lblTitle1"));
    lblTitle1->setGeometry(twips(2820, 0, 4032, 792));
    lblTitle1->setFont(titleFont());
    lblTitle1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblTitle1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); background: transparent;"));

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(twips(5640 - 600, 840, 1212 + 600, 252));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

    lblNotice = new QLabel(tr("Copyright © 2026 Kelvo Software"), this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->setGeometry(twips(4380 - 1200, 1140, 2472 + 1200, 312));
    QFont notice(QStringLiteral("Arial"));
    notice.setPointSizeF(7.8);
    lblNotice->setFont(notice);
    lblNotice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNotice->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

    imgVisit = linkImage(QStringLiteral(":/images/link_visit.png"), 1212, 3660, 384);
    lblVisit = linkLabel(tr("Visit us"), 1080, 4140);
    imgEMail = linkImage(QStringLiteral(":/images/link_email.png"), 2220, 3660, 384);
    lblEMail = linkLabel(tr("Email us"), 2040, 4140);
    imgEdit = linkImage(QStringLiteral(":/images/link_edit.png"), 5376, 3600, 384);
    lblEdit = linkLabel(tr("Edit"), 5160, 4140, 912, 192);
    imgPlay = linkImage(QStringLiteral(":/images/link_play.png"), 6360, 3600, 384);
    Play = linkLabel(tr("Play"), 6120, 4140, 912, 192);
    for (auto [link, name] : {std::pair<QLabel*, const char*>{imgVisit, "imgVisit"},
                              {lblVisit, "lblVisit"},
                              {imgEMail, "imgEMail"},
                              {lblEMail, "lblEMail"},
                              {imgEdit, "imgEdit"},
                              {lblEdit, "lblEdit"},
                              {imgPlay, "imgPlay"},
                              {Play, "Play"}})
        link->setObjectName(QLatin1String(name));

    // Lies below the visible part of the window; as the default button it makes Enter act as Play.
    // Out of sight, it never takes the focus: the keys go from link to link.
    cmdPlay = new QPushButton(tr("Play"), this);
    cmdPlay->setObjectName(QStringLiteral("cmdPlay"));
    cmdPlay->setGeometry(twips(4560, 5940, 615, 255));
    cmdPlay->setDefault(true);
    cmdPlay->setAutoDefault(true);
    cmdPlay->setFocusPolicy(Qt::NoFocus);
    platform::TakeKeysFor(*lblVisit, imgVisit);
    platform::TakeKeysFor(*lblEMail, imgEMail);
    platform::TakeKeysFor(*lblEdit, imgEdit);
    platform::TakeKeysFor(*Play, imgPlay);
    new platform::FocusMark(*this);
    Play->setFocus(Qt::OtherFocusReason);

    connect(imgPlay, &ClickableLabel::clicked, this, &frmSplash::PlayClicked);
    connect(Play, &ClickableLabel::clicked, this, &frmSplash::PlayClicked);
    connect(cmdPlay, &QPushButton::clicked, this, &frmSplash::PlayClicked);
    connect(imgEdit, &ClickableLabel::clicked, this, &frmSplash::EditClicked);
    connect(lblEdit, &ClickableLabel::clicked, this, &frmSplash::EditClicked);
    auto visit = [this] { basKelvoEMail::VisitWebSite(services_); };
    auto email = [this] { basKelvoEMail::EMailSupport(services_); };
    connect(imgVisit, &ClickableLabel::clicked, this, visit);
    connect(lblVisit, &ClickableLabel::clicked, this, visit);
    connect(imgEMail, &ClickableLabel::clicked, this, email);
    connect(lblEMail, &ClickableLabel::clicked, this, email);

    // F1: the help book at its contents, the start window having no page of its own.
    auto* helpKey = new QAction(this);
    helpKey->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpKey, &QAction::triggered, this,
            [this] { help_requests::ShowHelp(services_, this, platform::HelpCommand::DisplayTopic, 0); });
    addAction(helpKey);

    load();
    centreLinkLabels();
    nameForAssistiveTechnology();

    platform::CentreOnScreen(*this, QGuiApplication::primaryScreen());
}

// Every position and size of the design passes through here, so the whole layout follows the
// display's scale together.
QRect frmSplash::twips(int left, int top, int width, int height) const
{
    return platform::TwipsToPixels(services_.display, left, top, width, height);
}

ClickableLabel* frmSplash::linkImage(const QString& resource, int left, int top, int size)
{
    auto* image = new ClickableLabel(this);
    image->setGeometry(twips(left, top, size, size));
    // Through QIcon, which takes the picture's @2x version on a screen of scale 2.
    image->setPixmap(QIcon(resource).pixmap(QPixmap(resource).size()));
    // The picture is stretched to the square set above, whatever its own pixel size.
    image->setScaledContents(true);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

// A negative width asks for a label as large as its text. A fixed box is used for Edit and Play
// instead.
ClickableLabel* frmSplash::linkLabel(const QString& text, int left, int top, int width, int height)
{
    auto* label = new ClickableLabel(text, this);
    label->setFont(linkFont());
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    label->setCursor(Qt::PointingHandCursor);
    // Negative sizes become 0 for the conversion; in that case only the top left corner of the
    // result is used.
    const QRect r = twips(left, top, width < 0 ? 0 : width, height < 0 ? 0 : height);
    if (width < 0) {
        label->adjustSize(); // "Visit us" and "Email us" take the size of their text
        label->move(r.topLeft());
    } else {
        label->setGeometry(r);
    }
    return label;
}

void frmSplash::load()
{
    lblVersion->setText(versionLine());
    shared::ColorDepth = services_.display->ColorDepth(this);
    // A depth of 8 bits takes the bitmap; 16, 24 and 32 take the PNG.
    pictureResource_
        = shared::ColorDepth < 16 ? QStringLiteral(":/images/About256.bmp") : QStringLiteral(":/images/splash.png");
    // Through QIcon, which takes the picture's @2x version on a screen of scale 2.
    Image1->setPixmap(QIcon(pictureResource_).pixmap(QPixmap(pictureResource_).size(), devicePixelRatioF()));
}

void frmSplash::becameActive()
{
    if (!shared::GameStarted)
        return;
    imgEdit->hide();
    lblEdit->hide();
    Play->setText(tr("Ok"));
    nameForAssistiveTechnology();
}

bool frmSplash::event(QEvent* e)
{
    // Show is handled as well as WindowActivate, so the links are right even if the window appears
    // without becoming active. The event still goes on to QDialog.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        becameActive();
    return QDialog::event(e);
}

// A widget that is not yet shown gets its resize event when it is shown, so setFixedSize in the
// constructor does not lead here before the labels exist.
void frmSplash::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    centreLinkLabels();
}

void frmSplash::centreLinkLabels()
{
    const std::pair<QLabel*, QLabel*> pairs[]
        = {{imgVisit, lblVisit}, {imgEMail, lblEMail}, {imgEdit, lblEdit}, {imgPlay, Play}};
    // Dividing by 2.0 keeps the half pixel for the rounding. An image at x 101, 32 wide, with a
    // label 61 wide gives 101 - 14.5 = 86.5, which rounds to the even 86.
    for (auto [image, label] : pairs)
        label->move(platform::RoundHalfEven(image->x() + (image->width() - label->width()) / 2.0), label->y());
}

// The single way out of the window. The flag is set before anything closes, so a close event
// raised on the way, which calls this again through closeEvent, returns at once.
void frmSplash::unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    // A modal box is running in exec, which returns only after done; it lives on the stack of
    // ShowAboutBox, so it is not handed to the registry.
    if (isModal())
        done(QDialog::Accepted);
    else
        windows_.Unload(this);
}

void frmSplash::PlayClicked()
{
    // In the About box this is the Ok link, which closes the box and opens no window.
    if (shared::GameStarted) {
        unload();
        return;
    }
    shared::GameStarted = true;
    unload();
    windows_.Show(WindowRegistry::Kind::Play);
}

// Needs no test of GameStarted like the one in PlayClicked, because becameActive hides both Edit
// links once a game has started.
void frmSplash::EditClicked()
{
    shared::GameStarted = true;
    unload();
    windows_.Show(WindowRegistry::Kind::Editor);
}

// Ignoring the event keeps Qt from closing the window by itself, so that unload alone decides how
// it goes.
void frmSplash::closeEvent(QCloseEvent* e)
{
    // At start-up the close box leaves no window and the program ends; as About box it just closes.
    e->ignore();
    unload();
}

void frmSplash::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Escape closes the About box like its close box; on the start-up window it is ignored,
        // so a stray key never ends the game.
        if (isModal())
            unload();
        // Escape must not reach QDialog, whose own handling would reject the dialog and so close
        // the start-up window too.
        return;
    }
    // Enter has to get through to QDialog, which turns it into a click on cmdPlay.
    QDialog::keyPressEvent(e);
}

void ShowAboutBox(const platform::Services& services, WindowRegistry& windows, QWidget* owner)
{
    frmSplash about(services, windows, owner);
    // Must be set before exec, since unload and keyPressEvent tell the About box from the start-up
    // window by isModal.
    about.setWindowModality(Qt::ApplicationModal);
    about.exec();
}
