// The puzzle selection dialog.
#include "frmOpen.h"

#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "kit/help_requests.h"
#include "platform/focus_mark.h"
#include "platform/twips.h"
#include "platform/window_placement.h"
#include "play/catalogue.h"
#include "play/frmMain.h"
#include "play/solved_badge.h"
#include "progress/puzzle_identity.h"
#include "rules/progress_store.h"

#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int KeyRole = Qt::UserRole;
constexpr int PathRole = Qt::UserRole + 1;
constexpr int PlayerTab = catalogue::OtherTab;

const QString PleaseSelect = QStringLiteral("Please select a puzzle.");
const QString NotValid = QStringLiteral("This is not a valid TessoRumba puzzle.");

template <typename Text>
QString text(const Text& t)
{
    return QString::fromUtf8(t);
}

// Five tabs share one row 249 pixels wide; the platform's roomy tab padding would push the last
// ones out of sight.
class CompactTabs final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return space;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int space = 10;
};

// The design's font is narrow; the faces standing in for it are wider (DejaVu Sans needs some 30
// pixels more for the five captions). Less padding first, then a smaller font, until all five
// tabs show whole.
void fitTabs(QTabWidget* tabs, CompactTabs* style)
{
    QTabBar* bar = tabs->tabBar();
    const int room = tabs->width();
    while (bar->sizeHint().width() > room && style->space > 4) {
        style->space -= 2;
        bar->setStyle(style); // lays the tabs out again with the new padding
    }
    QFont font = bar->font();
    while (bar->sizeHint().width() > room && font.pointSizeF() > 6.0) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        bar->setFont(font);
    }
}

QListWidget* makeIconList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(32, 32));
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setWrapping(true);
    list->setWordWrap(true);
    list->setGridSize(QSize(72, 62));
    list->setSpacing(0);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

} // namespace

const QStringList& frmOpen::PictureKeys()
{
    static const QStringList keys = [] {
        QStringList k;
        for (const auto& key : catalogue::PictureKeys)
            k << text(key);
        return k;
    }();
    return keys;
}

QRect frmOpen::twips(int left, int top, int width, int height) const
{
    return platform::TwipsToPixels(main_.Services().display, left, top, width, height);
}

frmOpen::frmOpen(frmMain& playWindow) : QDialog(&playWindow), main_(playWindow)
{
    setWindowTitle(QStringLiteral("Select TessoRumba Puzzle"));
    // A fixed dialog with a close box and no minimise or maximise boxes.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twips(0, 0, 5412, 3960).size());
    // The design's small dialog font: everything must fit a dialog of 361 x 264 pixels.
    QFont small = font();
    small.setPointSizeF(8.0);
    setFont(small);

    tabGames = new QTabWidget(this);
    tabGames->setObjectName(QStringLiteral("tabGames"));
    tabGames->setGeometry(twips(60, 60, 3740, 3852));
    auto* compact = new CompactTabs;
    compact->setParent(this);
    tabGames->tabBar()->setStyle(compact);
    tabGames->setUsesScrollButtons(false);
    tabGames->tabBar()->setExpanding(false);
    tabGames->tabBar()->setElideMode(Qt::ElideNone);

    // Lists sit 60 twips inside the tab control, as designed; the tab strip's height is the style's.
    const int inset = twips(60, 0, 0, 0).left();
    for (int tab = 0; tab < 5; ++tab) {
        auto* page = new QWidget(tabGames);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(inset / 2, inset / 2, inset / 2, inset / 2);
        layout->setSpacing(twips(0, 0, 0, 48).height());
        if (tab == PlayerTab) {
            cmdCreate = new QPushButton(QStringLiteral("Create puzzles"), page);
            cmdCreate->setObjectName(QStringLiteral("cmdCreate"));
            cmdCreate->setFixedHeight(twips(0, 0, 0, 372).height());
            cmdCreate->setAutoDefault(true);
            layout->addWidget(cmdCreate);
        }
        lvwPuzzles[tab] = makeIconList(page);
        lvwPuzzles[tab]->setObjectName(QStringLiteral("lvwPuzzles%1").arg(tab));
        layout->addWidget(lvwPuzzles[tab], 1);
        if (tab == PlayerTab)
            layout->addStretch(0);
        tabGames->addTab(page, text(catalogue::TabCaptions[tab]));
    }
    fitTabs(tabGames, compact);

    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(twips(4140, 60, 1095, 375));
    // Ok is the default; a button with the focus takes Enter for itself (auto-default), and
    // Ok gets it back when the focus moves on to anything that is not a button.
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twips(4140, 540, 1095, 375));
    cmdCancel->setAutoDefault(true);
    cmdBrowse = new QPushButton(QStringLiteral("Browse"), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setGeometry(twips(4140, 1380, 1095, 375));
    cmdBrowse->setAutoDefault(true);
    chkEasy = new QCheckBox(QStringLiteral("Easy mode"), this);
    chkEasy->setObjectName(QStringLiteral("chkEasy"));
    chkEasy->setGeometry(twips(4140, 1980, 1275, 255));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setGeometry(twips(4140, 3420, 1095, 375));
    cmdHelp->setAutoDefault(true);

    // The etched divider between the tabs and the buttons: shadow, then highlight beside it.
    const int shadowX = twips(3960, 0, 0, 0).left();
    const int highlightX = std::max(twips(3972, 0, 0, 0).left(), shadowX + 1);
    for (const auto& [x, role] : {std::pair{shadowX, QPalette::Dark}, std::pair{highlightX, QPalette::Light}}) {
        auto* line = new QFrame(this);
        line->setGeometry(x, 0, 1, height());
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, palette().color(role));
        line->setPalette(pal);
        line->setAutoFillBackground(true);
    }

    nameForAssistiveTechnology();
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdCreate, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(chkEasy, &QCheckBox::clicked, this, [this](bool checked) { EasyChecked = checked; });
    for (QListWidget* list : lvwPuzzles)
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { cmdOk_Click(); });

    // Opening: from here on every step carries on past a failing one.
    chkEasy->setChecked(EasyChecked);
    if (main_.Services().files)
        progress_ = progress_store::ProgressStore(*main_.Services().files, main_.ProgressFile()).Load().record;
    loadImages();
    fillCatalogue();
    fillPlayerPuzzles();
    for (QListWidget* list : lvwPuzzles)
        if (list->count() > 0)
            list->setCurrentRow(0);
    if (lvwPuzzles[PlayerTab]->count() == 0)
        lvwPuzzles[PlayerTab]->hide();
    connect(tabGames, &QTabWidget::currentChanged, this, [this](int index) { tabChanged(index); });
    tabGames->setCurrentIndex(LastTab);

    new platform::FocusMark(*this);
    platform::CentreOnScreen(*this, main_.screen());
}

void frmOpen::loadImages()
{
    for (const QString& key : PictureKeys()) {
        const QString file = QStringLiteral(":/puzzle_icons/%1.png").arg(key);
        // By name, so that QIcon also takes the picture's @2x version on a screen of scale 2.
        if (!QPixmap(file).isNull())
            images_.insert(key, QIcon(file));
    }
}

void frmOpen::addEntry(QListWidget* list, const QString& key, const QString& title, const QString& picture,
                       const QString& path, const std::string& puzzleKey)
{
    QIcon icon = images_.value(picture);
    QString progressText;
    if (!puzzleKey.empty())
        progressText = progress_store::ProgressText(progress_store::SummaryOf(progress_, puzzleKey));
    if (!progressText.isEmpty() && !icon.isNull()) {
        // Drawn onto the picture as the list shows it, at the screen's pixel ratio and at 1.
        QIcon badged;
        const qreal screenRatio = devicePixelRatioF();
        for (const qreal ratio : {1.0, screenRatio}) {
            badged.addPixmap(solved_badge::WithSolvedBadge(icon.pixmap(list->iconSize(), ratio)));
            if (screenRatio == 1.0)
                break;
        }
        icon = badged;
    }
    auto* item = new QListWidgetItem(icon, title);
    if (!progressText.isEmpty())
        item->setToolTip(progressText);
    item->setData(KeyRole, key);
    item->setData(PathRole, path);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    list->addItem(item);
}

void frmOpen::fillCatalogue()
{
    for (const auto& entry : catalogue::Entries) {
        const int tab = static_cast<int>(entry.Tab);
        if (tab < 0 || tab >= PlayerTab)
            continue;
        const QString key = text(entry.Key);
        addEntry(lvwPuzzles[tab], key, text(entry.Title), text(entry.Picture),
                 shared::ProgramFolder + QStringLiteral("/puzzles/") + key + QStringLiteral(".pzl"),
                 progress_store::ShippedPuzzleKey(std::string(entry.Key)));
    }
}

void frmOpen::fillPlayerPuzzles()
{
    // A folder that cannot be listed lists empty.
    const QStringList files = main_.Services().files->ListFiles(shared::UserFolder, QStringLiteral("*.pzl"));
    for (const QString& file : files) {
        if (file.size() <= 4)
            continue;
        const QString key = file.left(file.size() - 4);
        // The listing matches ".pzl" in any case; read the file by the name it really has.
        const QString path = shared::UserFolder + QLatin1Char('/') + key + file.right(4);
        addEntry(lvwPuzzles[PlayerTab], key, key, text(catalogue::OwnPuzzlePicture), path, puzzleKeyOfFile(path));
    }
}

std::string frmOpen::puzzleKeyOfFile(const QString& path) const
{
    // Only a solved record makes reading worth it.
    if (progress_.Solves().empty())
        return {};
    QByteArray bytes;
    QString error;
    if (!main_.Services().files->ReadStart(path, static_cast<qint64>(puzzle_format::MaxFileSize), bytes, error))
        return {};
    const puzzle_format::DecodeResult file = puzzle_format::Decode(std::span<const uint8_t>(
        reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())));
    if (file.Error != puzzle_format::DecodeError::None)
        return {};
    return progress::PuzzleKeyOf(file.Data);
}

void frmOpen::tabChanged(int index)
{
    cmdOk->setEnabled(true);
    cmdOk->setDefault(true);
    cmdOk->setFocus();
    LastTab = static_cast<int16_t>(index);
}

QString frmOpen::SelectedPath() const
{
    const int tab = tabGames->currentIndex();
    if (tab < 0 || tab > PlayerTab)
        return {};
    const QList<QListWidgetItem*> selected = lvwPuzzles[tab]->selectedItems();
    if (selected.isEmpty())
        return {};
    return selected.first()->data(PathRole).toString();
}

void frmOpen::warn(const QString& message)
{
    platform::MessageRequest request;
    request.text = message;
    request.buttons = platform::MsgButtons::Ok;
    request.icon = platform::MsgIcon::Warning;
    main_.Services().messages->Show(this, request);
}

// Before every read: pieces come turned the right way in easy mode, and the board asks first.
void frmOpen::applyEasyMode()
{
    const bool easy = chkEasy->isChecked();
    shared::RandomRotation = !easy;
    shared::RandomFlip = !easy;
    main_.SetEasyMode(easy);
}

void frmOpen::cmdOk_Click()
{
    applyEasyMode();

    if (tabGames->currentIndex() == PlayerTab && lvwPuzzles[PlayerTab]->isHidden()) {
        warn(PleaseSelect);
        return;
    }
    const QString path = SelectedPath();
    if (path.isEmpty()) {
        warn(PleaseSelect);
        return;
    }
    if (main_.LoadPuzzleFile(path)) {
        accept();
        return;
    }
    warn(NotValid);
}

void frmOpen::cmdBrowse_Click()
{
    applyEasyMode();
    if (main_.OpenFile())
        accept();
}

void frmOpen::cmdCreate_Click()
{
    reject();
    main_.CancelLoad();
    main_.SwitchToEditor();
}

void frmOpen::cmdHelp_Click()
{
    help_requests::ShowHelp(main_.Services(), this, platform::HelpCommand::HelpContext,
                            help_requests::SelectPuzzleContext);
}
