// QSettings-backed settings store.
#include "settings_store.h"

#include <QSettings>

namespace platform {

namespace {

// Stores entries as text under one joined name, so section "A" with key "b" becomes "A/b"; reading
// and writing build it the same way.
QString path(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QString QtSettingsStore::Read(const QString& section, const QString& key, const QString& defaultValue) const
{
    QSettings s(QStringLiteral("Kelvo Software"), QStringLiteral("TessoRumba"));
    return s.value(path(section, key), defaultValue).toString();
}

void QtSettingsStore::Write(const QString& section, const QString& key, const QString& value)
{
    QSettings s(QStringLiteral("Kelvo Software"), QStringLiteral("TessoRumba"));
    s.setValue(path(section, key), value);
    // Writes the value out now instead of leaving it to a later event-loop pass.
    s.sync();
}

} // namespace platform
