// Typed reads with defaults and default-skipping writes of a board's stored settings.
#include "board_properties.h"

#include <limits>

// No conversion is tried: anything stored that is not a QImage reads as a null image.
QImage BoardProperties::ReadImage(const QString& key) const
{
    const auto it = values.constFind(key);
    if (it == values.constEnd() || it->typeId() != QMetaType::QImage)
        return {};
    return it->value<QImage>();
}

int16_t BoardProperties::ReadInt16(const QString& key, int16_t defaultValue) const
{
    const auto it = values.constFind(key);
    if (it == values.constEnd())
        return defaultValue;
    bool ok = false;
    // Text such as "12" converts too. A number beyond 16 bits gives the default instead of
    // wrapping, as 40000 would to -25536.
    const int v = it->toInt(&ok);
    if (!ok || v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        return defaultValue;
    return static_cast<int16_t>(v);
}

bool BoardProperties::ReadBool(const QString& key, bool defaultValue) const
{
    const auto it = values.constFind(key);
    if (it == values.constEnd())
        return defaultValue;
    // Whole numbers count as true unless zero. Text is trimmed and lowered first, so " True " is
    // true, while "yes" gives the default.
    switch (it->typeId()) {
    case QMetaType::Bool:
        return it->toBool();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong:
        return it->toLongLong() != 0;
    case QMetaType::QString: {
        const QString s = it->toString().trimmed().toLower();
        if (s == QLatin1String("true") || s == QLatin1String("1"))
            return true;
        if (s == QLatin1String("false") || s == QLatin1String("0"))
            return false;
        return defaultValue;
    }
    default:
        return defaultValue;
    }
}

// A null image is the default here, so writing one removes the entry.
void BoardProperties::WriteImage(const QString& key, const QImage& value)
{
    if (value.isNull())
        values.remove(key);
    else
        values.insert(key, value);
}

// Reads must pass the same default as writes: 5 written with default 5 leaves no entry, and a read
// with default 3 then returns 3.
void BoardProperties::WriteInt16(const QString& key, int16_t value, int16_t defaultValue)
{
    if (value == defaultValue)
        values.remove(key);
    else
        values.insert(key, static_cast<int>(value));
}

void BoardProperties::WriteBool(const QString& key, bool value, bool defaultValue)
{
    if (value == defaultValue)
        values.remove(key);
    else
        values.insert(key, value);
}
