// What the program needs to know of the display: colour depth and twips per pixel.
#pragma once

class QWidget;

namespace platform {

class Display {
public:
    virtual ~Display() = default;
    /// Bits per pixel of the screen showing w (or the primary screen).
    virtual int ColorDepth(const QWidget* w) const = 0;
    /// Twips per pixel across and down: 1440 / logical DPI (15 at 96 DPI).
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
};

class QtDisplay final : public Display {
public:
    int ColorDepth(const QWidget* w) const override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
};

} // namespace platform
