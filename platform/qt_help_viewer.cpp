// The help window behind the help viewer interface: a text browser over the shipped HTML book.
#include "qt_help_viewer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextStream>
#include <QToolBar>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWindow>

#include <stdexcept>
#include <string>

namespace platform {

namespace {

// Requests the book cannot answer lead here, so they sit in the history like any other page.
const QString MissingScheme = QStringLiteral("tessorumba-help");
const QString MissingPath = QStringLiteral("topic-not-found");

/// Without a context number the page says that no help book was named at all.
QUrl MissingTopicUrl(const QString& context)
{
    // For context 12 the address reads tessorumba-help:topic-not-found?context=12, from which
    // MissingDetail later takes the number back.
    QUrl url;
    url.setScheme(MissingScheme);
    url.setPath(MissingPath);
    if (!context.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("context"), context);
        url.setQuery(query);
    }
    return url;
}

// The detail goes into the page as HTML, so the caller must already have escaped whatever in it
// comes from a file name or an address.
QString MissingPage(const QString& detail)
{
    const QString title = HelpWindow::tr("Topic not found");
    // One arg call with all the texts fills the markers in a single pass, so a "%1" inside a file
    // name is not taken for a marker.
    return QStringLiteral(
               "<html><head><title>%1</title></head>"
               "<body style=\"margin: 8px; font-family: 'Liberation Sans', Arial, sans-serif; font-size: 11pt\">"
               "<h2 style=\"color: #000040\">%1</h2>"
               "<p>%2</p>"
               "<p>%3</p>"
               "<p>%4</p>"
               "</body></html>")
        .arg(title, HelpWindow::tr("The help topic you asked for could not be found."), detail,
             HelpWindow::tr("The Contents button leads to the start page of the help; if that is missing "
                            "too, the help book was not installed with the game."));
}

QString MissingDetail(const QUrl& url)
{
    if (url.scheme() == MissingScheme) {
        const QString context = QUrlQuery(url).queryItemValue(QStringLiteral("context"));
        if (context.isEmpty())
            return HelpWindow::tr("No help book was named.");
        return HelpWindow::tr("There is no help topic number %1.").arg(context.toHtmlEscaped());
    }
    // Reached for a file address that HelpBrowser::loadResource found no file behind.
    return HelpWindow::tr("The page <code>%1</code> does not exist.").arg(url.toLocalFile().toHtmlEscaped());
}

} // namespace

QMap<int, QString> ReadHelpContexts(const QString& mapFile)
{
    QMap<int, QString> contexts;
    QFile file(mapFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return contexts;
    // The page is the whole rest of the line and may hold spaces: "12 play rules.html" gives 12
    // and "play rules.html".
    static const QRegularExpression entry(QStringLiteral("^(\\d+)\\s+(\\S.*)$"));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch m = entry.match(line);
        if (!m.hasMatch())
            continue;
        bool ok = false;
        const int number = m.captured(1).toInt(&ok);
        // toInt fails on digits too large for an int, and such a line is dropped like a malformed
        // one.
        if (ok && !contexts.contains(number))
            contexts.insert(number, m.captured(2).trimmed());
    }
    return contexts;
}

QUrl HelpTopicUrl(const QString& helpFile, HelpCommand command, int number)
{
    if (helpFile.isEmpty())
        return MissingTopicUrl(QString());
    // The default topic is the book's main page whatever the number.
    if (command == HelpCommand::DisplayTopic)
        return QUrl::fromLocalFile(helpFile);
    const QFileInfo book(helpFile);
    // The map is read anew for each numbered request, so an edited map takes effect without a
    // restart. A missing map is empty, which makes every number a missing topic.
    const QMap<int, QString> contexts = ReadHelpContexts(book.dir().filePath(QString::fromLatin1(HelpContextMapName)));
    const auto page = contexts.constFind(number);
    if (page == contexts.constEnd())
        return MissingTopicUrl(QString::number(number));
    // Whether the page exists is not checked here; HelpBrowser::loadResource does that when the
    // address is opened.
    return QUrl::fromLocalFile(book.dir().filePath(*page));
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // The book has no web links; any that creep in belong in the user's browser.
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // Only pages are replaced; a missing picture or style sheet takes the base class's usual path,
    // since an HTML page would be no use in its place.
    if (type == QTextDocument::HtmlResource) {
        if (name.scheme() == MissingScheme)
            return MissingPage(MissingDetail(name));
        // isFile is also false for a folder, so an address that names one gets the missing page as
        // well.
        if (name.isLocalFile() && !QFileInfo(name.toLocalFile()).isFile())
            return MissingPage(MissingDetail(name));
    }
    return QTextBrowser::loadResource(type, name);
}

// The browser and the actions are children of the window, which deletes them. Each icon comes from
// the desktop theme, with the style's own as the fallback.
HelpWindow::HelpWindow()
    : browser_(new HelpBrowser(this)),
      contents_(new QAction(QIcon::fromTheme(QStringLiteral("go-home"), style()->standardIcon(QStyle::SP_DirHomeIcon)),
                            tr("Contents"), this)),
      back_(new QAction(QIcon::fromTheme(QStringLiteral("go-previous"), style()->standardIcon(QStyle::SP_ArrowBack)),
                        tr("Back"), this)),
      forward_(new QAction(QIcon::fromTheme(QStringLiteral("go-next"), style()->standardIcon(QStyle::SP_ArrowForward)),
                           tr("Forward"), this))
{
    setWindowTitle(tr("Help"));
    setObjectName(QStringLiteral("HelpWindow"));

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(contents_);
    bar->addAction(back_);
    bar->addAction(forward_);
    back_->setShortcut(QKeySequence::Back);
    forward_->setShortcut(QKeySequence::Forward);
    // Both start disabled because there is no history yet; from then on the browser's availability
    // signals below switch them.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);

    // The address is read at the click, not when connecting, so the button follows the contents
    // page of the latest ShowPage.
    connect(contents_, &QAction::triggered, this, [this] { browser_->setSource(contentsUrl_); });
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::UpdateTitle);
}

void HelpWindow::ShowPage(const QUrl& page, const QUrl& contents)
{
    contentsUrl_ = contents;
    // setSource ignores a request for the page already shown; a reload keeps it fresh.
    if (browser_->source() == page)
        browser_->reload();
    else
        browser_->setSource(page);
    // Sets the title whichever branch ran; moves made inside the browser reach UpdateTitle through
    // sourceChanged.
    UpdateTitle();
}

void HelpWindow::UpdateTitle()
{
    // The title is the page's own <title>, so the built-in missing page shows its heading here
    // too.
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Help") : title);
}

QtHelpViewer::~QtHelpViewer()
{
    // The window has no parent widget to delete it. The QPointer is null if no window was opened
    // or it is already gone, and deleting null does nothing.
    delete window_.data();
}

void QtHelpViewer::Show(QWidget* owner, const QString& helpFile, HelpCommand command, int number)
{
    // Both checks come before the window is touched, so a refused request leaves an open help
    // window and its history as they were.
    if (command != HelpCommand::DisplayTopic && command != HelpCommand::HelpContext)
        throw std::runtime_error(
            HelpWindow::tr("Unknown help command %1.").arg(static_cast<int>(command)).toStdString());
    // The cast also turns down a plain QCoreApplication or QGuiApplication, under which widgets
    // cannot be created.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::runtime_error(
            HelpWindow::tr("The help window needs the program's window system, which is not running.").toStdString());

    const bool first = window_.isNull();
    if (first) {
        window_ = new HelpWindow;
        window_->resize(760, 620);
    }
    // The second address is the book's main page for the Contents button; its number 0 is ignored
    // for DisplayTopic.
    window_->ShowPage(HelpTopicUrl(helpFile, command, number), HelpTopicUrl(helpFile, HelpCommand::DisplayTopic, 0));

    // Owned by the caller's window, as a help window is: it stays usable while that window is a
    // modal dialog, which would otherwise block it.
    QWidget* ownerWindow = owner ? owner->window() : nullptr;
    // Null while the owner has no native window yet; the help window then has no transient parent.
    QWindow* parent = ownerWindow ? ownerWindow->windowHandle() : nullptr;
    // Asking for the id creates the native window; before that windowHandle() would be null on the
    // first request. The parent is set on every request, so the window follows whichever owner
    // asked last.
    window_->winId();
    QWindow* handle = window_->windowHandle();
    if (handle)
        handle->setTransientParent(parent);

    // Placed only once, so later requests leave the window where the user has put it.
    if (first) {
        QScreen* screen = ownerWindow ? ownerWindow->screen() : QGuiApplication::primaryScreen();
        QRect area = screen ? screen->availableGeometry() : QRect();
        if (area.isValid()) {
            // Shrinks only what does not fit: 760 by 620 on an area 600 high becomes 760 by 600.
            // Without this the upper limits given to qBound below could fall under the lower ones.
            window_->resize(window_->size().boundedTo(area.size()));
            QRect place(QPoint(), window_->size());
            place.moveCenter(ownerWindow ? ownerWindow->frameGeometry().center() : area.center());
            // QRect::right() is left + width - 1, hence the + 1: in an area from 0 to 1919 a
            // window 760 wide may start at 1160 at most, and then ends on 1919.
            place.moveLeft(qBound(area.left(), place.left(), area.right() - place.width() + 1));
            place.moveTop(qBound(area.top(), place.top(), area.bottom() - place.height() + 1));
            window_->move(place.topLeft());
        }
    }

    // Clears the minimized bit alone, so a maximized window stays maximized; show() by itself
    // would not restore a minimized one.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace platform
