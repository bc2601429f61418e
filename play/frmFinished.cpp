// The finished dialog.
#include "frmFinished.h"

#include "board/board_cursors.h"
#include "core/shared_values.h"
#include "kit/help_requests.h"
#include "platform/clickable_label.h"
#include "platform/focus_mark.h"
#include "platform/readable_colours.h"
#include "platform/twips.h"
#include "platform/window_placement.h"
#include "play/frmMain.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QScreen>
#include <QKeyEvent>

#include <algorithm>

namespace {

// Builds a fixed-size modal dialog in the constructor and turns a click on one of four
// icon-and-caption pairs into calls on the play window. Design places are given in twips and
// converted with the play window's display. The four choices end the dialog through finish,
// because reject and closeEvent are overridden to keep it open. A choice runs while the dialog's
// own loop is still on the stack, so the order of finish and the play window calls matters in each
// handler.
const QString WayToGo = QStringLiteral(":/images/waytogo.png");
const QString WayToGo256 = QStringLiteral(":/images/waytogo256.bmp");

QFont textFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.6);
    font.setBold(true);
    return font;
}

QFont captionFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(7.8);
    font.setBold(true);
    return font;
}

// A picture at its own size in device-independent pixels; through QIcon, which takes the @2x
// version of the file at a device pixel ratio of 2.
QPixmap pictureAt(const QString& resource, qreal ratio)
{
    // The size is read from the plain file: a 32 x 32 picture at ratio 2 is asked for as 64 x 64
    // device pixels and still takes 32 x 32 in the layout.
    return QIcon(resource).pixmap(QPixmap(resource).size(), ratio);
}

void makeTransparentText(QLabel* label, const QFont& font)
{
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    // The three texts lie on top of the picture, which must show through between the letters.
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
}

} // namespace

// A null display is allowed here and gives 15 twips per pixel.
QRect frmFinished::twips(int left, int top, int width, int height) const
{
    return platform::TwipsToPixels(main_.Services().display, left, top, width, height);
}

frmFinished::frmFinished(frmMain& playWindow) : QDialog(&playWindow), main_(playWindow)
{
    setWindowTitle(tr("Congratulations!"));
    // A title bar and nothing else: no close box, no system menu, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(twips(0, 0, 5988, 4260).size());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, frmMain::BackgroundColour());
    setPalette(pal);
    // The texts lie on the lavender and on the picture, both fixed.
    platform::FixTextColour(*this, Qt::black);
    setAutoFillBackground(true);

    pictureResource_ = shared::ColorDepth < 16 ? WayToGo256 : WayToGo;
    // Linux displays have no palette, so taking the low-colour picture's palette needs no step.
    imgWayToGo = new QLabel(this);
    imgWayToGo->setObjectName(QStringLiteral("imgWayToGo"));
    imgWayToGo->setGeometry(twips(0, 0, 6000, 3000));
    imgWayToGo->setScaledContents(true);
    imgWayToGo->setPixmap(pictureAt(pictureResource_, devicePixelRatioF()));

    lblSolve = new QLabel(tr("Congratulations!  You have solved the puzzle! "), this);
    lblSolve->setObjectName(QStringLiteral("lblSolve"));
    lblSolve->setGeometry(twips(1380, 1500, 3495, 615));
    makeTransparentText(lblSolve, textFont());
    Label1 = new QLabel(tr("Please choose an option below."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips(1320, 2340, 3495, 615));
    makeTransparentText(Label1, textFont());
    // The etched divider under the picture.
    addDivider(twips(-60, 3000, 8060, 15), twips(-60, 3015, 8060, 15));

    imgRetry = addChoiceIcon(QStringLiteral(":/images/icon_redo.png"), 480, 3180);
    lblRetry = addChoiceCaption(tr("Redo this puzzle"), twips(180, 3660, 1215, 495));
    imgOpen = addChoiceIcon(QStringLiteral(":/images/icon_open.png"), 1980, 3180);
    lblOpen = addChoiceCaption(tr("Another puzzle"), twips(1620, 3660, 1215, 435));
    imgEdit = addChoiceIcon(QStringLiteral(":/images/icon_edit.png"), 3420, 3180);
    lblEdit = addChoiceCaption(tr("Create/edit puzzles"), twips(3120, 3660, 1215, 435));
    imgQuit = addChoiceIcon(QStringLiteral(":/images/icon_exit.png"), 4980, 3180);
    lblQuit = addChoiceCaption(tr("Exit TessoRumba"), twips(4620, 3660, 1215, 435));
    imgRetry->setObjectName(QStringLiteral("imgRetry"));
    lblRetry->setObjectName(QStringLiteral("lblRetry"));
    imgOpen->setObjectName(QStringLiteral("imgOpen"));
    lblOpen->setObjectName(QStringLiteral("lblOpen"));
    imgEdit->setObjectName(QStringLiteral("imgEdit"));
    lblEdit->setObjectName(QStringLiteral("lblEdit"));
    imgQuit->setObjectName(QStringLiteral("imgQuit"));
    lblQuit->setObjectName(QStringLiteral("lblQuit"));

    platform::TakeKeysFor(*lblRetry, imgRetry);
    platform::TakeKeysFor(*lblOpen, imgOpen);
    platform::TakeKeysFor(*lblEdit, imgEdit);
    platform::TakeKeysFor(*lblQuit, imgQuit);
    new platform::FocusMark(*this);
    lblRetry->setFocus(Qt::OtherFocusReason);

    for (ClickableLabel* choice : {imgRetry, lblRetry})
        connect(choice, &ClickableLabel::clicked, this, [this] { Retry(); });
    for (ClickableLabel* choice : {imgOpen, lblOpen})
        connect(choice, &ClickableLabel::clicked, this, [this] { AnotherPuzzle(); });
    for (ClickableLabel* choice : {imgEdit, lblEdit})
        connect(choice, &ClickableLabel::clicked, this, [this] { EditPuzzles(); });
    for (ClickableLabel* choice : {imgQuit, lblQuit})
        connect(choice, &ClickableLabel::clicked, this, [this] { Quit(); });

    // As in the play window: F1 the page on solving, Ctrl+Q the choice that ends the game.
    auto* helpKey = new QAction(this);
    helpKey->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpKey, &QAction::triggered, this, [this] {
        help_requests::ShowHelp(main_.Services(), this, platform::HelpCommand::HelpContext,
                                help_requests::SolvingContext);
    });
    auto* quitKey = new QAction(this);
    quitKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quitKey, &QAction::triggered, this, [this] { Quit(); });
    addActions({helpKey, quitKey});

    placeNote(main_.SolveNote());
    nameForAssistiveTechnology();
    placeKeyLine();
    platform::CentreOnScreen(*this, main_.screen());
}

void frmFinished::addDivider(QRect line1, QRect line2)
{
    const int y2 = std::max(line2.top(), line1.top() + 1);
    for (const auto& [y, colour] : {std::pair{line1.top(), QColor(128, 128, 255)}, std::pair{y2, QColor(Qt::white)}}) {
        auto* line = new QFrame(this);
        line->setGeometry(line1.left(), y, line1.width(), 1);
        QPalette linePalette = line->palette();
        linePalette.setColor(QPalette::Window, colour);
        line->setPalette(linePalette);
        line->setAutoFillBackground(true);
    }
}

void frmFinished::placeNote(const QString& note)
{
    lblProgress = new QLabel(note, this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    makeTransparentText(lblProgress, captionFont());
    lblProgress->setVisible(!note.isEmpty());
    if (note.isEmpty())
        return;
    // One line between the two texts, centred under them, when it fits there, if need be a little
    // smaller; the picture leaves room for no more.
    lblProgress->setGeometry(twips(1027, 2115, 4200, 225));
    lblProgress->setWordWrap(false);
    QFont lineFont = lblProgress->font();
    while (QFontMetrics(lineFont).horizontalAdvance(note) > lblProgress->width()
           && lineFont.pointSizeF() - 0.25 >= MinLinePoints)
        lineFont.setPointSizeF(lineFont.pointSizeF() - 0.25);
    if (QFontMetrics(lineFont).horizontalAdvance(note) <= lblProgress->width()) {
        lblProgress->setFont(lineFont);
        return;
    }
    // Longer, such as why the progress could not be saved: whole, wrapped, at the captions' size,
    // in a band of its own under the choices that the dialog grows by; the designed part stays.
    const QRect designed = rect();
    const QRect band = twips(120, 0, 5748, 0).adjusted(0, designed.height() + 8, 0, designed.height() + 8);
    addDivider(QRect(0, designed.height(), designed.width(), 1), QRect(0, designed.height() + 1, designed.width(), 1));
    lblProgress->setWordWrap(true);
    const int height = lblProgress->heightForWidth(band.width());
    lblProgress->setGeometry(band.left(), band.top(), band.width(), height);
    setFixedSize(designed.width(), band.top() + height + 8);
}

void frmFinished::placeKeyLine()
{
    lblNextKey = new QLabel(tr("Press N for the next unsolved puzzle."), this);
    lblNextKey->setObjectName(QStringLiteral("lblNextKey"));
    QFont font = captionFont();
    font.setBold(false);
    makeTransparentText(lblNextKey, font);
    // In the picture under the designed texts, where it leaves room above the divider; else in a
    // band of its own under everything designed (and under a long note's band).
    const int textBottom = Label1->y() + Label1->heightForWidth(Label1->width());
    const int divider = twips(0, 3000, 0, 0).top();
    const int height = lblNextKey->heightForWidth(Label1->width());
    if (textBottom + height <= divider) {
        lblNextKey->setGeometry(Label1->x(), divider - height, Label1->width(), height);
        return;
    }
    const QRect above = rect();
    addDivider(QRect(0, above.height(), above.width(), 1), QRect(0, above.height() + 1, above.width(), 1));
    const QRect band = twips(120, 0, 5748, 0);
    const int bandHeight = lblNextKey->heightForWidth(band.width());
    lblNextKey->setGeometry(band.left(), above.height() + 4, band.width(), bandHeight);
    setFixedSize(above.width(), above.height() + bandHeight + 8);
}

ClickableLabel* frmFinished::addChoiceIcon(const QString& resource, int left, int top)
{
    auto* icon = new ClickableLabel(this);
    // Just the corner follows the display: 480, 3180 gives 32, 212 at 15 twips per pixel. The
    // icon's size stays 32 x 32 pixels at any twips value.
    QRect place = twips(left, top, 0, 0);
    place.setSize(QSize(32, 32));
    icon->setGeometry(place);
    icon->setScaledContents(true);
    icon->setPixmap(pictureAt(resource, devicePixelRatioF()));
    icon->setCursor(board::HandCursor(devicePixelRatioF()));
    icon->setAttribute(Qt::WA_TranslucentBackground);
    return icon;
}

ClickableLabel* frmFinished::addChoiceCaption(const QString& caption, QRect place)
{
    auto* label = new ClickableLabel(caption, this);
    label->setGeometry(place);
    makeTransparentText(label, captionFont());
    label->setCursor(board::HandCursor(devicePixelRatioF()));
    return label;
}

// Goes to done directly: reject does nothing in this class and would leave exec running.
void frmFinished::finish()
{
    QDialog::done(QDialog::Accepted);
}

// Lays the puzzle out afresh while the dialog still covers the window, then lets exec return.
void frmFinished::Retry()
{
    main_.ReloadPuzzle();
    finish();
}

// The reload comes first, so a player who picks nothing in the selection dialog has a fresh
// puzzle. That dialog runs inside this handler, hence still inside the play window's waitInModal,
// and the solve clock stays paused throughout.
void frmFinished::AnotherPuzzle()
{
    main_.ReloadPuzzle();
    finish();
    main_.RunSelectionDialog();
}

// Closes the play window, this dialog's parent, from inside the dialog's handler. That works
// because frmMain::event holds the window's deletion back until the modal call has returned.
void frmFinished::EditPuzzles()
{
    finish();
    main_.CancelLoad();
    main_.SwitchToEditor();
}

void frmFinished::keyPressEvent(QKeyEvent* event)
{
    // The choices pass on what they do not take, so N works whichever has the focus.
    if (event->key() == Qt::Key_N && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            NextPuzzle();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmFinished::NextPuzzle()
{
    if (!main_.NextUnsolvedPath()) {
        main_.NoUnsolvedLeft(this);
        return;
    }
    finish();
    main_.NextUnsolvedPuzzle();
}

// Relies on the same held-back deletion as EditPuzzles.
void frmFinished::Quit()
{
    finish();
    main_.CancelLoad();
    main_.close();
}
