// The program's texts and Qt's own in the player's language.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace translations {

/// The language the program shows for the player's preferred languages (most wanted first, as
/// QLocale::uiLanguages gives them): the first one it has texts for, where English, the language
/// of its source texts, counts as had. "en" when none is had.
QString ChosenLanguage(const QStringList& preferred);

/// Installs the program's translation and Qt's for one language into the running application
/// for as long as it lives; English installs nothing.
class Installed {
public:
    explicit Installed(const QString& language);
    ~Installed();
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    QString Language() const { return language_; }

private:
    QString language_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

/// ChosenLanguage for the system's languages (LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as Qt reads them).
QString SystemLanguage();

} // namespace translations
