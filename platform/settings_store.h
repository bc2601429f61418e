// The per-user settings store: text entries addressed by section and key.
#pragma once

#include <QString>

namespace platform {

/// Entries of the application "Kelvo Software\TessoRumba"; reads give a default when missing,
/// writes take effect at once.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString Read(const QString& section, const QString& key, const QString& defaultValue) const = 0;
    virtual void Write(const QString& section, const QString& key, const QString& value) = 0;
};

/// QSettings in its native INI form on Linux: ~/.config/Kelvo Software/TessoRumba.conf.
class QtSettingsStore final : public SettingsStore {
public:
    QString Read(const QString& section, const QString& key, const QString& defaultValue) const override;
    void Write(const QString& section, const QString& key, const QString& value) override;
};

} // namespace platform
