// The byte-preserving file names: valid UTF-8 decoded, every other byte kept as a lone surrogate.
#include "native_name.h"

#include <QDir>

#include <cerrno>
#include <cstdint>
#include <vector>

#include <unistd.h>

namespace platform {

namespace {

constexpr char16_t kEscapeBase = 0xDC00; // U+DC80 to U+DCFF carry the bytes 0x80 to 0xFF

// The length of the valid UTF-8 sequence at bytes[i] with its code point, or 0 when it is not one
// (overlong forms, surrogates and values past U+10FFFF are not).
int validSequence(const QByteArray& bytes, qsizetype i, char32_t& code)
{
    const auto at = [&](qsizetype k) { return static_cast<uint8_t>(bytes[k]); };
    const uint8_t lead = at(i);
    int length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const uint8_t next = at(i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool isEscape(char16_t unit)
{
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF;
}

} // namespace

QString NameFromNative(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t code = 0;
        const int length = validSequence(bytes, i, code);
        if (length == 0) {
            name.append(QChar(static_cast<char16_t>(kEscapeBase + static_cast<uint8_t>(bytes[i]))));
            ++i;
            continue;
        }
        name.append(QString::fromUcs4(&code, 1));
        i += length;
    }
    return name;
}

QByteArray NativeName(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype plainFrom = 0;
    const auto flush = [&](qsizetype to) {
        if (to > plainFrom)
            bytes.append(name.mid(plainFrom, to - plainFrom).toUtf8());
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        // A low surrogate that ends a pair is part of an ordinary character.
        const bool paired = i > 0 && QChar::isHighSurrogate(name[i - 1].unicode());
        if (isEscape(unit) && !paired) {
            flush(i);
            bytes.append(static_cast<char>(unit - kEscapeBase));
            plainFrom = i + 1;
        }
    }
    flush(name.size());
    return bytes;
}

QString DisplayName(const QString& name)
{
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const bool paired = i > 0 && QChar::isHighSurrogate(shown[i - 1].unicode());
        if (isEscape(shown[i].unicode()) && !paired)
            shown[i] = QChar(QChar::ReplacementCharacter);
    }
    return shown;
}

QString CurrentFolder()
{
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return QDir::currentPath();
        buffer.resize(buffer.size() * 2);
    }
    return NameFromNative(QByteArray(buffer.data()));
}

bool QtCanSpell(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const bool paired = i > 0 && QChar::isHighSurrogate(name[i - 1].unicode());
        if (isEscape(name[i].unicode()) && !paired)
            return false;
    }
    return true;
}

} // namespace platform
