// QScreen behind the display interface.
#include "display.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

// Can still return null when there is no primary screen either, so each caller keeps a fallback
// value.
const QScreen* screenOf(const QWidget* w)
{
    if (w && w->screen())
        return w->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

int QtDisplay::ColorDepth(const QWidget* w) const
{
    const QScreen* s = screenOf(w);
    return s ? s->depth() : 32;
}

double QtDisplay::TwipsPerPixelX() const
{
    const QScreen* s = screenOf(nullptr);
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    // A DPI of zero or less counts as 96, which keeps the division valid: 120 DPI gives 12 twips,
    // no screen gives 15.
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double QtDisplay::TwipsPerPixelY() const
{
    const QScreen* s = screenOf(nullptr);
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

} // namespace platform
