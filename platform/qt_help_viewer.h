// The program's own help window: shows the HTML help book at its contents or at a numbered context.
#pragma once

#include "platform/help_viewer.h"

#include <QMap>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QAction;

namespace platform {

/// The name of the map beside the book's main page: one "number page" pair a line, '#' starts a
/// comment. It plays the part of a compiled help file's context table.
inline constexpr char HelpContextMapName[] = "contexts.txt";

/// Reads a context map; lines that do not start with a number and a page are skipped, and the
/// first line for a number wins. A missing file gives an empty map.
QMap<int, QString> ReadHelpContexts(const QString& mapFile);

/// Where a request leads: the book's page for it, or the viewer's own "topic not found" page.
QUrl HelpTopicUrl(const QString& helpFile, HelpCommand command, int number);

/// A text browser that answers a page it cannot find with its own short page instead of a blank.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

/// The help window: Contents, Back and Forward over a text browser.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    HelpWindow();
    /// Goes to page, and remembers contents as the page the Contents button opens.
    void ShowPage(const QUrl& page, const QUrl& contents);
    HelpBrowser* Browser() const { return browser_; }
    QAction* ContentsAction() const { return contents_; }
    QAction* BackAction() const { return back_; }
    QAction* ForwardAction() const { return forward_; }

private:
    void UpdateTitle();

    HelpBrowser* browser_;
    QAction* contents_;
    QAction* back_;
    QAction* forward_;
    QUrl contentsUrl_;
};

/// One help window per run, created at the first request and reused (and raised) by later ones.
class QtHelpViewer final : public HelpViewer {
public:
    QtHelpViewer() = default;
    ~QtHelpViewer() override;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;

    /// Throws std::runtime_error for a command it does not know or when there is no application
    /// to show a window in; everything about the book itself is shown in the window.
    void Show(QWidget* owner, const QString& helpFile, HelpCommand command, int number) override;

    /// The help window once a request has opened it; closing it only hides it, history and all.
    HelpWindow* Window() const { return window_; }

private:
    QPointer<HelpWindow> window_;
};

} // namespace platform
