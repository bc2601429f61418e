// The editor's names for assistive technology: its picture buttons and its field show no text.
#include "board/pentowindow.h"
#include "editor/frmEdit.h"
#include "model/solution_key.h"

#include <QPushButton>

// Gives the piece, direction and trash buttons and the field spoken names; button descriptions
// copy the tooltips as they stand, so those must be set before this runs.
void frmEdit::nameForAssistiveTechnology()
{
    for (size_t i = 0; i < cmdPento.size(); ++i) {
        // The index in cmdPento doubles as the piece type, so buttons out of type order would
        // announce another piece's letter.
        const QChar letter = QLatin1Char(solution_key::TypeLetter(static_cast<int16_t>(i)));
        cmdPento[i]->setAccessibleName(tr("%1 piece").arg(letter));
        cmdPento[i]->setAccessibleDescription(cmdPento[i]->toolTip());
    }
    for (auto [button, name] : {std::pair{cmdUp, tr("Up")},
                                {cmdLeft, tr("Left")},
                                {cmdRight, tr("Right")},
                                {cmdDown, tr("Down")},
                                {cmdTrash, tr("Trash")}}) {
        button->setAccessibleName(name);
        button->setAccessibleDescription(button->toolTip());
    }
    Grid->setAccessibleName(tr("Puzzle field"));
}
