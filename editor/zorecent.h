// The list of recently used puzzle files: kept in the settings store, shown as numbered File menu entries.
#pragma once

#include "platform/settings_store.h"

#include <QString>
#include <QStringList>

#include <cstdint>

/// The window side of the recent list: a row of menu entries addressed by index, entries
/// 0 to MenuCount - 1 for files and entry MenuCount a separator. The list sets captions and
/// visibility only; clicks are the window's business.
class RecentMenuForm {
public:
    virtual ~RecentMenuForm() = default;
    virtual void SetRecentCaption(int index, const QString& caption) = 0;
    virtual void SetRecentVisible(int index, bool visible) = 0;
};

/// Newest first; an entry leaves only by falling off the end, and AddRecent never makes a second
/// entry for a path already held. Paths are plain text: nothing here knows about puzzles.
class ZoRecent {
public:
    explicit ZoRecent(platform::SettingsStore& settings) : settings_(settings) { }

    /// Entries already held stay (as far as they fit).
    void SetMenuCount(int16_t count);
    int16_t MenuCount() const { return static_cast<int16_t>(files_.size()); }

    /// Until a menu window is set the list works but shows nothing. Non-owning.
    void SetMenuForm(RecentMenuForm* form);

    /// The settings section; setting it reads every entry and updates the menu.
    void SetName(const QString& section);
    QString Name() const { return name_; }

    /// The full path of entry index; empty for an empty entry or an index out of range.
    QString FileName(int index) const;

    /// The shortened form used in menu captions: at most 30 characters, counted as the reader sees
    /// them (an emoji or a letter with its accents is one), and never a character cut in half.
    static QString Abbreviate(const QString& path);

    /// Puts path at the top (moving it up if it is held already), saves the list and updates the menu.
    void AddRecent(const QString& path);

    void SaveList();
    void UpdateMenu();

private:
    static QString keyOf(int index);

    platform::SettingsStore& settings_;
    RecentMenuForm* menuForm_ = nullptr;
    bool fHasMenu_ = false;
    QString name_;
    QStringList files_;
};
