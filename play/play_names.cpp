// The play window's and its dialogs' names for assistive technology: the boards, the lists and
// the pictures, which show no text of their own.
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "platform/clickable_label.h"
#include "play/catalogue.h"
#include "play/frmFinished.h"
#include "play/frmMain.h"
#include "play/frmOpen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QListWidget>
#include <QTabWidget>

#include <string>

void frmMain::nameForAssistiveTechnology()
{
    PentoPanel->setAccessibleName(tr("Pieces"));
    nameFigureBoard();
}

void frmMain::nameFigureBoard()
{
    // The catalogue's title for its puzzles, the file's name for the player's own.
    const QString key = QFileInfo(shared::LastReadPuzzleFile).completeBaseName();
    QString title = key;
    for (const catalogue::Entry& e : catalogue::Entries)
        if (QString::fromUtf8(e.Key.data(), static_cast<qsizetype>(e.Key.size())) == key)
            title = QCoreApplication::translate("catalogue", std::string(e.Title).c_str()); // as the list shows it
    Grid->setAccessibleName(title.isEmpty() ? tr("Figure") : tr("Figure: %1").arg(title));
}

void frmOpen::nameForAssistiveTechnology()
{
    tabGames->setAccessibleName(tr("Puzzle levels"));
    for (int tab = 0; tab < tabGames->count(); ++tab)
        lvwPuzzles[static_cast<size_t>(tab)]->setAccessibleName(
            tr("%1 puzzles").arg(tabGames->tabText(tab).remove(QLatin1Char('&'))));
    chkEasy->setAccessibleDescription(tr("The pieces come turned the right way."));
    cmdBrowse->setAccessibleDescription(tr("Opens a puzzle file from anywhere."));
}

void frmFinished::nameForAssistiveTechnology()
{
    imgWayToGo->setAccessibleName(tr("Well done!"));
    // The pictures are choices of their own, as their captions are.
    for (auto [picture, caption] :
         {std::pair{imgRetry, lblRetry}, {imgOpen, lblOpen}, {imgEdit, lblEdit}, {imgQuit, lblQuit}})
        picture->setAccessibleName(caption->text());
}
