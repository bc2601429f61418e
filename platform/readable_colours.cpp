// Fixed text colours and readable selections.
#include "readable_colours.h"

#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// 4.5:1 with room to spare: small glyphs on screen seldom reach their colour whole.
constexpr double ReadableRatio = 5.0;

double luminance(const QColor& c)
{
    auto channel = [](double s) { return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

/// back moved towards black or white, whichever parts it from text, until the two are readable.
QColor readableBehind(QColor back, const QColor& text)
{
    const bool darken = luminance(text) > luminance(back) || luminance(text) > 0.5;
    for (int step = 0; step < 100 && ContrastRatio(back, text) < ReadableRatio; ++step)
        back = darken ? back.darker(102) : back.lighter(102);
    return back;
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void FixTextColour(QWidget& window, const QColor& text)
{
    QPalette p = window.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(group, role, text);
    window.setPalette(p);
}

void MakeSelectionReadable(QWidget& widget)
{
    QPalette p = widget.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Highlight,
                   readableBehind(p.color(group, QPalette::Highlight), p.color(group, QPalette::HighlightedText)));
    widget.setPalette(p);
}

void MakeMenusReadable(QMenuBar& bar)
{
    for (QMenu* menu : bar.findChildren<QMenu*>())
        MakeSelectionReadable(*menu);
}

} // namespace platform
