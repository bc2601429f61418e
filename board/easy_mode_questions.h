// The easy mode's questions before a piece is turned or mirrored, asked by the pointer and the keys.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace easy_mode {

inline QString RotateQuestion()
{
    return QCoreApplication::translate(
        "PENTOWINDOW",
        "In easy mode, the pentominoes don't need to be rotated or flipped.  Are you sure you want to rotate?");
}

inline QString FlipQuestion()
{
    return QCoreApplication::translate(
        "PENTOWINDOW",
        "In easy mode, the pentominoes don't need to be rotated or flipped.  Are you sure you want to flip?");
}

} // namespace easy_mode
