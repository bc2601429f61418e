// The web site and e-mail links, with the contact message shown when the desktop cannot open them.
#pragma once

#include "platform/services.h"

#include <QString>

namespace basKelvoEMail {

/// The maker's contact data are settings of this section, so a distributor can point the links
/// elsewhere without a rebuild.
inline constexpr char ContactSection[] = "Contact";

inline constexpr char DefaultWebSiteAddress[] = "https://www.example.org/tessorumba";
inline constexpr char DefaultWebSiteName[] = "www.example.org";
inline constexpr char DefaultSupportEMailAddress[] = "support@example.org";
/// Two lines, separated by a line break.
inline constexpr char DefaultPostalAddress[] = "17 Example Lane\nSpringfield, EX 01234";

QString WebSiteAddress(const platform::SettingsStore& settings);
QString WebSiteName(const platform::SettingsStore& settings);
QString SupportEMailAddress(const platform::SettingsStore& settings);
/// The first and second line of the postal address; a missing second line is empty.
QString PostalAddressLine(const platform::SettingsStore& settings, int line);

/// The program's title and version, e.g. "TessoRumba 1.1.7".
QString SupportSubject();

/// "mailto:" + address (unless it starts with it, in any case) + "?subject=" + subject and
/// "?body=" or "&body=" + body, each only when not empty. Nothing is percent-encoded here.
QString MailToAddress(const QString& address, const QString& subject, const QString& body);

/// The eight lines of the contact message, joined by "\n", the line break of text on Linux and
/// in Qt's message boxes; no break after the last line.
QString ContactMessageText(const platform::SettingsStore& settings);

/// The contact message comes when the desktop reports that it could not open the address, which
/// may be after these have returned; services must outlive the desktop shell's openers.
void VisitWebSite(const platform::Services& services);
void EMailSupport(const platform::Services& services);
void OpenMailTo(const platform::Services& services, const QString& address, const QString& subject,
                const QString& body);
void ShowContactMessage(const platform::Services& services);

} // namespace basKelvoEMail
