// The settings a host keeps for a board: a small key -> value store that skips defaults on write.
#pragma once

#include <QImage>
#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>

/// Values live as QVariant: images as QImage (a null image means none), numbers and Booleans as
/// themselves. A host may fill it in code (e.g. with its background texture) or persist it as it likes.
struct BoardProperties {
    QMap<QString, QVariant> values;

    bool Contains(const QString& key) const { return values.contains(key); }

    /// The stored value, or defaultValue when the key is missing or holds something of another kind.
    QImage ReadImage(const QString& key) const;
    int16_t ReadInt16(const QString& key, int16_t defaultValue) const;
    bool ReadBool(const QString& key, bool defaultValue) const;

    /// Stores the value unless it equals the default; a default value leaves no entry behind, so a
    /// reused store never keeps an older value that would come back on the next read.
    void WriteImage(const QString& key, const QImage& value);
    void WriteInt16(const QString& key, int16_t value, int16_t defaultValue);
    void WriteBool(const QString& key, bool value, bool defaultValue);
};
