// The splash window's names for assistive technology: its pictures, and links that say where they lead.
#include "frmSplash.h"

#include "core/shared_values.h"
#include "platform/clickable_label.h"

#include <QLabel>
#include <QPushButton>

void frmSplash::nameForAssistiveTechnology()
{
    Image1->setAccessibleName(tr("A tower of pentominoes under a starry sky"));
    // Each picture is a link of its own, named as its caption.
    const std::pair<ClickableLabel*, ClickableLabel*> links[]
        = {{imgVisit, lblVisit}, {imgEMail, lblEMail}, {imgEdit, lblEdit}, {imgPlay, Play}};
    for (auto [picture, caption] : links)
        picture->setAccessibleName(caption->text());
    const QString visit = tr("Opens the TessoRumba web site in your browser.");
    const QString email = tr("Writes an email to TessoRumba's support.");
    const QString edit = tr("Opens the puzzle editor.");
    // Once the game has started, the splash is the About box and Play is its Ok.
    const QString play = shared::GameStarted ? tr("Closes this window.") : tr("Starts the game.");
    for (auto [link, text] : {std::pair{imgVisit, visit}, {lblVisit, visit}, {imgEMail, email}, {lblEMail, email},
                              {imgEdit, edit}, {lblEdit, edit}, {imgPlay, play}, {Play, play}})
        link->setAccessibleDescription(text);
    cmdPlay->setAccessibleName(Play->text());
}
