// Window bookkeeping for load/show/unload and the end of the program.
#include "window_registry.h"

#include <QTimer>

// Keeps at most one live window per kind, created on demand by its registered factory. The map
// holds guarded pointers, so a window deleted elsewhere reads as not loaded and the next Load
// creates a new one.
WindowRegistry::WindowRegistry(QObject* parent) : QObject(parent)
{
}

void WindowRegistry::SetFactory(Kind kind, Factory factory)
{
    factories_[kind] = std::move(factory);
}

QWidget* WindowRegistry::Find(Kind kind) const
{
    const auto it = windows_.find(kind);
    return it == windows_.end() ? nullptr : it->second.data();
}

QWidget* WindowRegistry::Load(Kind kind)
{
    if (QWidget* existing = Find(kind))
        return existing;
    const auto factory = factories_.find(kind);
    if (factory == factories_.end() || !factory->second)
        return nullptr;
    QWidget* window = factory->second();
    windows_[kind] = window;
    return window;
}

QWidget* WindowRegistry::Show(Kind kind)
{
    QWidget* window = Load(kind);
    if (window)
        window->show();
    return window;
}

void WindowRegistry::Unload(QWidget* window)
{
    if (!window)
        return;
    // Forgotten before it is deleted, so a Load in the meantime creates a fresh window. Entries
    // whose window has already gone are swept out too.
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (it->second == window || it->second.isNull())
            it = windows_.erase(it);
        else
            ++it;
    }
    window->hide();
    window->deleteLater();
    scheduleQuitCheck();
}

bool WindowRegistry::AnyLoaded() const
{
    for (const auto& [kind, window] : windows_)
        if (!window.isNull())
            return true;
    return false;
}

void WindowRegistry::scheduleQuitCheck()
{
    // Several unloads in one handler share a single check.
    if (checkPending_)
        return;
    checkPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the signal, so a slot that unloads a window can schedule another check.
        checkPending_ = false;
        if (!AnyLoaded())
            emit LastWindowUnloaded();
    });
}
