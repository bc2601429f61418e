// The puzzle selection dialog.
#include "frmOpen.h"

#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "generator/daily.h"
#include "generator/generator.h"
#include "kit/help_requests.h"
#include "platform/focus_mark.h"
#include "platform/readable_colours.h"
#include "platform/twips.h"
#include "platform/window_placement.h"
#include "play/catalogue.h"
#include "play/frmMain.h"
#include "play/puzzle_maker.h"
#include "play/solved_badge.h"
#include "progress/puzzle_identity.h"
#include "rules/new_puzzle_file.h"
#include "rules/progress_store.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

constexpr int KeyRole = Qt::UserRole;
constexpr int PathRole = Qt::UserRole + 1;
constexpr int PlayerTab = catalogue::OtherTab;

const char* const PleaseSelect = QT_TRANSLATE_NOOP("frmOpen", "Please select a puzzle.");
const char* const NotValid = QT_TRANSLATE_NOOP("frmOpen", "This is not a valid TessoRumba puzzle.");

// The designed dialog, in twips; the strip of made puzzles lies below it.
constexpr int DesignWidth = 5412;
constexpr int DesignHeight = 3960;
constexpr int StripHeight = 1080;
// The seeds of new puzzles: small enough for a title to read well, and apart from the days' seeds.
constexpr uint64_t MaxNewSeed = 999999;

template <typename Text>
QString text(const Text& t)
{
    return QString::fromUtf8(t);
}

// The catalogue's captions and titles, in the player's language.
QString caption(std::string_view t)
{
    return QCoreApplication::translate("catalogue", std::string(t).c_str());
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

// A fresh copy of the style a widget draws with, under the proxies a platform theme may wrap round
// it (qt6ct's does). A style lays out a tab's label with the padding of its nearest proxy only, so
// CompactTabs must sit right on it to reach the label as well as the tab's size; else the label
// keeps the roomy padding inside a compact tab and loses letters on both sides.
QStyle* plainStyle(const QStyle* style)
{
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return QStyleFactory::create(style->name());
}

// The design's font is narrow; the faces standing in for it are wider (DejaVu Sans needs some 30
// pixels more for the five captions). Less padding first, then a smaller font, until all five
// tabs show whole; again whenever the font or the style the tabs inherit changes.
class TabFit final : public QObject {
public:
    explicit TabFit(QTabWidget& tabs) : QObject(&tabs), tabs_(tabs), style_(new CompactTabs)
    {
        style_->setParent(this);
        tabs.installEventFilter(this);
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &tabs_ && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
            fit();
        return false;
    }

private:
    void fit()
    {
        if (QStyle* base = plainStyle(tabs_.style()))
            style_->setBaseStyle(base);
        QTabBar* bar = tabs_.tabBar();
        bar->setFont(QFont()); // the dialog's again
        style_->space = 10;
        bar->setStyle(style_); // lays the tabs out again with the new padding
        const int room = tabs_.width();
        while (bar->sizeHint().width() > room && style_->space > 4) {
            style_->space -= 2;
            bar->setStyle(style_);
        }
        QFont font = bar->font();
        while (bar->sizeHint().width() > room && font.pointSizeF() > 6.0) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
            bar->setFont(font);
        }
    }

    QTabWidget& tabs_;
    CompactTabs* style_;
};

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
    platform::MakeSelectionReadable(*list);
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
    setWindowTitle(tr("Select TessoRumba Puzzle"));
    // A fixed dialog with a close box and no minimise or maximise boxes.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twips(0, 0, DesignWidth, DesignHeight + StripHeight).size());
    // The design's small dialog font: everything must fit a dialog of 361 x 264 pixels.
    QFont small = font();
    small.setPointSizeF(8.0);
    setFont(small);

    tabGames = new QTabWidget(this);
    tabGames->setObjectName(QStringLiteral("tabGames"));
    tabGames->setGeometry(twips(60, 60, 3740, 3852));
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
            cmdCreate = new QPushButton(tr("Create puzzles"), page);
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
        tabGames->addTab(page, caption(catalogue::TabCaptions[tab]));
    }
    new TabFit(*tabGames);

    cmdOk = new QPushButton(tr("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(twips(4140, 60, 1095, 375));
    // Ok is the default; a button with the focus takes Enter for itself (auto-default), and
    // Ok gets it back when the focus moves on to anything that is not a button.
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twips(4140, 540, 1095, 375));
    cmdCancel->setAutoDefault(true);
    cmdBrowse = new QPushButton(tr("Browse"), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setGeometry(twips(4140, 1380, 1095, 375));
    cmdBrowse->setAutoDefault(true);
    chkEasy = new QCheckBox(tr("Easy mode"), this);
    chkEasy->setObjectName(QStringLiteral("chkEasy"));
    chkEasy->setGeometry(twips(4140, 1980, 1275, 255));
    cmdHelp = new QPushButton(tr("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setGeometry(twips(4140, 3420, 1095, 375));
    cmdHelp->setAutoDefault(true);

    // The etched divider between the tabs and the buttons: shadow, then highlight beside it.
    const int shadowX = twips(3960, 0, 0, 0).left();
    const int highlightX = std::max(twips(3972, 0, 0, 0).left(), shadowX + 1);
    for (const auto& [x, role] : {std::pair{shadowX, QPalette::Dark}, std::pair{highlightX, QPalette::Light}}) {
        auto* line = new QFrame(this);
        line->setGeometry(x, 0, 1, twips(0, 0, 0, DesignHeight).height());
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, palette().color(role));
        line->setPalette(pal);
        line->setAutoFillBackground(true);
    }

    addMadeStrip();
    nameForAssistiveTechnology();

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdCreate, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    auto* helpKey = new QAction(this);
    helpKey->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpKey, &QAction::triggered, this, [this] { cmdHelp_Click(); });
    addAction(helpKey);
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

// Below the designed dialog, behind an etched line across it: the grade, the day's puzzle and a
// new one on one row (New puzzle... under the column of buttons), what is being made on the next.
void frmOpen::addMadeStrip()
{
    const int top = twips(0, DesignHeight, 0, 0).top();
    for (const auto& [y, role] : {std::pair{top, QPalette::Dark}, std::pair{top + 1, QPalette::Light}}) {
        auto* line = new QFrame(this);
        line->setObjectName(y == top ? QStringLiteral("linStrip") : QString());
        line->setGeometry(0, y, width(), 1);
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, palette().color(role));
        line->setPalette(pal);
        line->setAutoFillBackground(true);
    }
    const int row1 = DesignHeight + 120;
    const int row2 = DesignHeight + 600;

    cboGrade = new QComboBox(this);
    cboGrade->setObjectName(QStringLiteral("cboGrade"));
    for (int g = 0; g < generator::GradeCount; ++g)
        cboGrade->addItem(PuzzleMaker::GradeText(static_cast<generator::Grade>(g)));
    // The grade of the tab last shown, Easy from the "Other" tab.
    cboGrade->setCurrentIndex(LastTab >= 0 && LastTab < generator::GradeCount ? LastTab : 1);
    lblGrade = new QLabel(tr("&Grade:"), this);
    lblGrade->setObjectName(QStringLiteral("lblGrade"));
    lblGrade->setBuddy(cboGrade);
    lblGrade->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    cmdToday = new QPushButton(tr("Puzzle of the &day"), this);
    cmdToday->setObjectName(QStringLiteral("cmdToday"));
    cmdToday->setAutoDefault(true);
    cmdToday->setToolTip(tr("Today's puzzle of this grade, the same for every player"));
    cmdNew = new QPushButton(tr("&New puzzle..."), this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdNew->setAutoDefault(true);
    cmdNew->setToolTip(tr("A puzzle made for you now, of this grade"));
    lblMaking = new QLabel(this);
    lblMaking->setObjectName(QStringLiteral("lblMaking"));
    prgMaking = new QProgressBar(this);
    prgMaking->setObjectName(QStringLiteral("prgMaking"));
    prgMaking->setRange(0, 0); // busy: how many figures a puzzle takes is not known before
    prgMaking->setTextVisible(false);
    cmdStop = new QPushButton(tr("&Stop"), this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdStop->setAutoDefault(true);
    layOutMadeStrip(row1, row2);

    maker_ = new PuzzleMaker(this);
    connect(maker_, &PuzzleMaker::Finished, this, [this](const generator::Result& result) { made(result); });
    connect(cmdToday, &QPushButton::clicked, this, [this] { cmdToday_Click(); });
    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
    setMaking(false);
}

// The strip is not part of the designed dialog, so its controls take the room their texts need
// in the player's language: New puzzle... and Stop end where the column of buttons ends, the
// day's puzzle and the busy bar sit left of them, the grade at the left edge.
void frmOpen::layOutMadeStrip(int row1, int row2)
{
    const int gap = twips(90, 0, 0, 0).left();
    const int left = twips(120, 0, 0, 0).left();
    const int right = twips(4140 + 1095, 0, 0, 0).left();
    const QRect button1 = twips(0, row1, 0, 375), button2 = twips(0, row2, 0, 375);
    const QRect line1 = twips(0, row1 + 30, 0, 315), line2 = twips(0, row2 + 30, 0, 315);

    const int newWidth = std::max({cmdNew->sizeHint().width(), cmdStop->sizeHint().width(),
                                   twips(0, 0, 1095, 0).width()});
    const int newLeft = right - newWidth;
    cmdNew->setGeometry(newLeft, button1.top(), newWidth, button1.height());
    cmdStop->setGeometry(newLeft, button2.top(), newWidth, button2.height());

    const int labelWidth = lblGrade->sizeHint().width();
    lblGrade->setGeometry(left, line1.top(), labelWidth, line1.height());
    const int comboLeft = left + labelWidth + gap / 2;
    cboGrade->setGeometry(comboLeft, line1.top(), cboGrade->sizeHint().width(), line1.height());

    const int todayRight = newLeft - gap;
    const int todayWidth = std::min(std::max(cmdToday->sizeHint().width(), twips(0, 0, 1560, 0).width()),
                                    todayRight - (cboGrade->geometry().right() + 1 + gap));
    cmdToday->setGeometry(todayRight - todayWidth, button1.top(), todayWidth, button1.height());
    prgMaking->setGeometry(todayRight - todayWidth, twips(0, row2 + 60, 0, 255).top(), todayWidth,
                           twips(0, row2 + 60, 0, 255).height());
    lblMaking->setGeometry(left, line2.top(), todayRight - todayWidth - gap - left, line2.height());
}

bool frmOpen::Making() const
{
    return maker_->Busy();
}

void frmOpen::setMaking(bool making)
{
    cboGrade->setEnabled(!making);
    cmdToday->setEnabled(!making);
    cmdNew->setEnabled(!making);
    prgMaking->setVisible(making);
    cmdStop->setVisible(making);
    if (making) {
        cmdStop->setFocus();
        lblMaking->setText(tr("Making a puzzle..."));
    } else {
        if (cmdStop->hasFocus())
            cmdOk->setFocus();
        lblMaking->clear();
    }
}

void frmOpen::startMaking(const generator::Options& options, const QString& dayTitle)
{
    makingDayTitle_ = dayTitle;
    makingSeed_ = options.Seed;
    maker_->Start(options);
    setMaking(true);
}

void frmOpen::cmdToday_Click()
{
    // The player's own calendar date: a player's day changes at their midnight.
    const QDate today = QDate::currentDate();
    const auto grade = static_cast<generator::Grade>(cboGrade->currentIndex());
    startMaking(generator::DayOptions(today.year(), today.month(), today.day(), grade),
                PuzzleMaker::DayTitle(today, grade));
}

void frmOpen::cmdNew_Click()
{
    generator::Options options;
    options.Grade = static_cast<generator::Grade>(cboGrade->currentIndex());
    const double draw = main_.Services().random ? main_.Services().random->Next() : 0.0;
    options.Seed = 1 + std::min(static_cast<uint64_t>(draw * static_cast<double>(MaxNewSeed)), MaxNewSeed - 1);
    startMaking(options, {});
}

void frmOpen::cmdStop_Click()
{
    maker_->Cancel();
    setMaking(false);
}

void frmOpen::made(const generator::Result& result)
{
    setMaking(false);
    if (result.Status == generator::Outcome::Cancelled)
        return;
    if (!result.Puzzle) {
        warn(result.Status == generator::Outcome::GaveUp
                 ? tr("No puzzle of this grade turned up this time. Please try again.")
                 : tr("The puzzle could not be made: %1").arg(QString::fromStdString(result.Error)));
        return;
    }
    const std::vector<uint8_t> encoded = puzzle_format::Encode(generator::ToPuzzleData(*result.Puzzle));
    const QByteArray bytes(reinterpret_cast<const char*>(encoded.data()), static_cast<qsizetype>(encoded.size()));
    const QString title
        = makingDayTitle_.isEmpty() ? PuzzleMaker::NewTitle(*result.Puzzle, makingSeed_) : makingDayTitle_;
    const new_puzzle_file::Saved saved
        = new_puzzle_file::Save(*main_.Services().files, shared::UserFolder, title, bytes);
    if (!saved.ok) {
        warn(tr("The puzzle could not be kept in your puzzle folder, so it was not opened.\n\n%1").arg(saved.error));
        return;
    }
    if (!saved.found) {
        fillPlayerPuzzles();
        lvwPuzzles[PlayerTab]->setVisible(lvwPuzzles[PlayerTab]->count() > 0);
    }
    applyEasyMode();
    if (main_.LoadPuzzleFile(saved.path)) {
        accept();
        return;
    }
    warn(NotValid);
}

void frmOpen::done(int result)
{
    // Closed while a puzzle is being made: the work stops, and the maker waits for it as it goes.
    maker_->Cancel();
    QDialog::done(result);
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
        addEntry(lvwPuzzles[tab], key, caption(entry.Title), text(entry.Picture),
                 shared::ProgramFolder + QStringLiteral("/puzzles/") + key + QStringLiteral(".pzl"),
                 progress_store::ShippedPuzzleKey(std::string(entry.Key)));
    }
}

void frmOpen::fillPlayerPuzzles()
{
    lvwPuzzles[PlayerTab]->clear();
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
        warn(tr(PleaseSelect));
        return;
    }
    const QString path = SelectedPath();
    if (path.isEmpty()) {
        warn(tr(PleaseSelect));
        return;
    }
    if (main_.LoadPuzzleFile(path)) {
        accept();
        return;
    }
    warn(tr(NotValid));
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
