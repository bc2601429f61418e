// Loading the game's .qm files from its resources and Qt's from Qt's translations folder.
#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>

namespace translations {

namespace {

const QString GameFolder = QStringLiteral(":/i18n");
const QRegularExpression Separators(QStringLiteral("[-_.@]"));

QString gameFile(const QString& language)
{
    return GameFolder + QStringLiteral("/tessorumba_") + language + QStringLiteral(".qm");
}

} // namespace

QString ChosenLanguage(const QStringList& preferred)
{
    for (const QString& wanted : preferred) {
        // "de-AT", "de_AT.UTF-8" and "de" all mean "de": the game's texts are by language alone.
        const QString language = wanted.section(Separators, 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
            return QStringLiteral("en");
        if (language.isEmpty())
            continue;
        if (QFile::exists(gameFile(language)))
            return language;
    }
    return QStringLiteral("en");
}

QString SystemLanguage()
{
    return ChosenLanguage(QLocale::system().uiLanguages());
}

Installed::Installed(const QString& language) : language_(language)
{
    if (language == QLatin1String("en"))
        return;
    // Qt's own dialogs (Yes, No, the file dialog) in the same language as the game's texts.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const std::pair<QString, QString> files[] = {
        {QStringLiteral("qtbase_") + language, qtFolder},
        {QStringLiteral("tessorumba_") + language, GameFolder},
    };
    for (const auto& [name, folder] : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get()))
            translators_.push_back(std::move(translator));
    }
}

Installed::~Installed()
{
    for (const auto& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
}

} // namespace translations
