// The web site and e-mail links: addresses from the settings, handed to the desktop shell as URLs.
#include "basKelvoEMail.h"

#include "tr_version.h"

#include <QCoreApplication>
#include <QStringList>

namespace basKelvoEMail {

namespace {

// Builds the contact addresses and texts and hands web and mail links to the desktop shell. Each
// contact value is read from one section of the settings, with a built-in default passed along.
// VisitWebSite and OpenMailTo give the shell a callback that shows the contact message, which
// names the web site and postal address as other ways to get in touch. EMailSupport goes through
// OpenMailTo.
QString ReadContact(const platform::SettingsStore& settings, const char* key, const char* defaultValue)
{
    return settings.Read(QString::fromLatin1(ContactSection), QString::fromLatin1(key),
                         QString::fromUtf8(defaultValue));
}

QString Title()
{
    return QString::fromLatin1(TR_TITLE);
}

} // namespace

QString WebSiteAddress(const platform::SettingsStore& settings)
{
    return ReadContact(settings, "WebSiteAddress", DefaultWebSiteAddress);
}

QString WebSiteName(const platform::SettingsStore& settings)
{
    return ReadContact(settings, "WebSiteName", DefaultWebSiteName);
}

QString SupportEMailAddress(const platform::SettingsStore& settings)
{
    return ReadContact(settings, "SupportEMailAddress", DefaultSupportEMailAddress);
}

QString PostalAddressLine(const platform::SettingsStore& settings, int line)
{
    QString address = ReadContact(settings, "PostalAddress", DefaultPostalAddress);
    // Without this, an address stored with Windows line breaks would keep a carriage return at the
    // end of its lines.
    address.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = address.split(QLatin1Char('\n'));
    // Lines count from 1. For an address of two lines, 1 and 2 give those lines, while 0 or 3
    // gives an empty string instead of an index out of range.
    return line >= 1 && line <= lines.size() ? lines.at(line - 1) : QString();
}

QString SupportSubject()
{
    // Version 2, 0, 1 gives the title followed by " 2.0.1".
    return Title() + QStringLiteral(" %1.%2.%3").arg(TR_VERSION_MAJOR).arg(TR_VERSION_MINOR).arg(TR_VERSION_PATCH);
}

QString MailToAddress(const QString& address, const QString& subject, const QString& body)
{
    QString result = address;
    // Compared in lower case, so an address that already starts with "MailTo:" does not get a
    // second prefix.
    if (result.left(7).toLower() != QLatin1String("mailto:"))
        result.prepend(QStringLiteral("mailto:"));
    if (!subject.isEmpty())
        result += QStringLiteral("?subject=") + subject;
    // The first parameter needs "?" and a later one "&": subject S and body B give
    // "?subject=S&body=B", a body alone "?body=B".
    if (!body.isEmpty())
        result += (subject.isEmpty() ? QStringLiteral("?") : QStringLiteral("&")) + QStringLiteral("body=") + body;
    return result;
}

QString ContactMessageText(const platform::SettingsStore& settings)
{
    const QString indent(6, QLatin1Char(' '));
    // Joined with line breaks below. A postal address of one line still leaves a last line holding
    // only the indent.
    const QStringList lines{
        QCoreApplication::translate("basKelvoEMail", "%1 was unable to perform the requested function.").arg(Title()),
        QCoreApplication::translate("basKelvoEMail", "You can contact Kelvo Software on the web at: "),
        indent + WebSiteName(settings) + QLatin1Char('.'),
        QString(),
        QCoreApplication::translate("basKelvoEMail", "Or you can write to us at:"),
        indent + QStringLiteral("Kelvo Software"),
        indent + PostalAddressLine(settings, 1),
        indent + PostalAddressLine(settings, 2),
    };
    return lines.join(QLatin1Char('\n'));
}

void VisitWebSite(const platform::Services& services)
{
    // The lambda holds its own copy of services, so it does not refer to the caller's object if
    // the shell runs it after this function has returned.
    services.shell->Open(WebSiteAddress(*services.settings), [services] { ShowContactMessage(services); });
}

void EMailSupport(const platform::Services& services)
{
    // The empty body keeps the "body=" part out of the link.
    OpenMailTo(services, SupportEMailAddress(*services.settings), SupportSubject(), QString());
}

void OpenMailTo(const platform::Services& services, const QString& address, const QString& subject, const QString& body)
{
    // Handed over as a URL only; the desktop shell never builds a command line from it.
    services.shell->Open(MailToAddress(address, subject, body), [services] { ShowContactMessage(services); });
}

void ShowContactMessage(const platform::Services& services)
{
    platform::MessageRequest warning;
    warning.text = ContactMessageText(*services.settings);
    warning.icon = platform::MsgIcon::Warning;
    warning.title = Title();
    services.messages->Show(nullptr, warning);
}

} // namespace basKelvoEMail
