// The play window's status line: the puzzle's title, the time taken (the solve clock, paused as it
// is), the hints used and the pieces left. It sits at the foot of the figure board, below the
// figure's cells, where the board shows only its background: the boards keep their places and
// sizes whether it is shown or not. The View menu hides it; the choice is kept in the settings.
#include "frmMain.h"

#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "play/puzzle_order.h"
#include "rules/progress_store.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

const QString SettingsSection = QStringLiteral("Options");
const QString StatusKey = QStringLiteral("StatusLine");
const QString Separator = QStringLiteral("   \u00b7   ");
// Often enough that the seconds never seem to stick.
constexpr int TickMs = 250;

} // namespace

void frmMain::buildStatusLine()
{
    lblStatus = new QLabel(client_);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    // The pointer and the pieces belong to the board underneath.
    lblStatus->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblStatus->setAutoFillBackground(true);
    lblStatus->setContentsMargins(6, 1, 6, 1);
    lblStatus->setTextFormat(Qt::PlainText);
    statusTimer_ = new QTimer(this);
    statusTimer_->setInterval(TickMs);
    connect(statusTimer_, &QTimer::timeout, this, [this] { updateStatus(); });

    mnuView = new QMenu(tr("&View"), this);
    mnuView->setObjectName(QStringLiteral("mnuView"));
    menuBar()->insertMenu(mnuHelp->menuAction(), mnuView);
    mnuViewStatus = mnuView->addAction(tr("&Status line"));
    mnuViewStatus->setObjectName(QStringLiteral("mnuViewStatus"));
    mnuViewStatus->setCheckable(true);
    connect(mnuViewStatus, &QAction::triggered, this, [this](bool on) {
        if (services_.settings)
            services_.settings->Write(SettingsSection, StatusKey, on ? QStringLiteral("True") : QStringLiteral("False"));
        showStatusLine(on);
    });
    const bool on = !services_.settings
        || services_.settings->Read(SettingsSection, StatusKey, QStringLiteral("True")) != QStringLiteral("False");
    mnuViewStatus->setChecked(on);
    showStatusLine(on);
}

QWidget* frmMain::StatusLine() const
{
    return lblStatus;
}

bool frmMain::StatusLineShown() const
{
    return mnuViewStatus->isChecked();
}

void frmMain::showStatusLine(bool on)
{
    mnuViewStatus->setChecked(on);
    lblStatus->setVisible(on);
    if (on) {
        updateStatus();
        placeStatusLine();
        statusTimer_->start();
    } else {
        statusTimer_->stop();
    }
}

void frmMain::placeStatusLine()
{
    if (!lblStatus)
        return;
    const int height = lblStatus->sizeHint().height();
    lblStatus->setGeometry(Grid->x(), client_->height() - height, Grid->width(), height);
    // Over the board, under the cover that hides the boards while they are laid out.
    lblStatus->stackUnder(fraCover);
}

int frmMain::PiecesLeft() const
{
    return static_cast<int>(panelGrid_.PentoCollection().size()) + (carry_.Floating() ? 1 : 0);
}

QString frmMain::StatusText() const
{
    if (shared::LastReadPuzzleFile.isEmpty())
        return {};
    const int left = PiecesLeft();
    return puzzle_order::TitleOf(shared::LastReadPuzzleFile) + Separator
        + progress_store::DurationText(clock_.ElapsedMillis()) + Separator
        + (hintCount_ == 1 ? tr("1 hint") : tr("%1 hints").arg(hintCount_)) + Separator
        + (left == 1 ? tr("1 piece left") : tr("%1 pieces left").arg(left));
}

void frmMain::updateStatus()
{
    if (!lblStatus || lblStatus->isHidden())
        return;
    const QString text = StatusText();
    if (lblStatus->text() != text)
        lblStatus->setText(text);
}
