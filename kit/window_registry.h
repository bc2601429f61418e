// The program's top-level windows: loading on first show, unloading on close, and ending the
// program when the last one has gone.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

/// Windows are created by factories the program registers, so that lower layers can ask for
/// "the play window" without depending on it. Unloading hides the window and deletes it later,
/// never while one of its handlers is still on the stack; the program quits only after the handler
/// that unloaded the last window has returned, so "close the play window, then show the editor"
/// never ends the program in between.
class WindowRegistry : public QObject {
    Q_OBJECT
public:
    enum class Kind { Splash, Play, Editor };
    using Factory = std::function<QWidget*()>;

    explicit WindowRegistry(QObject* parent = nullptr);

    void SetFactory(Kind kind, Factory factory);
    /// The loaded window of that kind, or null.
    QWidget* Find(Kind kind) const;
    /// The window of that kind, created (loaded) first when it does not exist; not shown.
    QWidget* Load(Kind kind);
    /// Loads when needed and shows the window (maximised windows decide that in their own code).
    QWidget* Show(Kind kind);
    /// Hides the window, forgets it and deletes it later. Safe to call from its own handlers.
    void Unload(QWidget* window);
    /// True when a window of any kind is loaded.
    bool AnyLoaded() const;

signals:
    /// Emitted once, from the event loop, after the last window has been unloaded.
    void LastWindowUnloaded();

private:
    void scheduleQuitCheck();

    std::map<Kind, Factory> factories_;
    std::map<Kind, QPointer<QWidget>> windows_;
    bool checkPending_ = false;
};
