// File names as the system has them: bytes, which need not be UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// The name for the program's own use. UTF-8 reads as usual; each byte that is not part of valid
/// UTF-8 becomes the lone surrogate U+DC80 + (byte - 0x80), so that NativeName gives the very same
/// bytes back (Qt itself would turn such a byte into U+FFFD, a name no file has).
QString NameFromNative(const QByteArray& bytes);

/// The bytes the system knows the name by: UTF-8, with the lone surrogates of NameFromNative
/// turned back into their bytes.
QByteArray NativeName(const QString& name);

/// The name as a message shows it: each byte that is not UTF-8 as U+FFFD, as file managers do.
QString DisplayName(const QString& name);

/// The working folder by its own bytes (QDir::currentPath() loses those that are not UTF-8).
QString CurrentFolder();

/// True when Qt's own file classes reach the file of that name (no byte needed escaping).
bool QtCanSpell(const QString& name);

} // namespace platform
