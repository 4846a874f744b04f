// An option button's round indicator that stays visible on a dark palette.
// Qt's Fusion style outlines the indicator a shade darker than the window
// and fills it with the base colour; on a dark palette both are nearly the
// window's own colour, and the indicator all but vanishes.
#pragma once

#include <QAbstractButton>
#include <QPalette>

// On a dark palette (text lighter than the window), the indicator takes
// its outline from a colour two thirds of the way to the text's, so that
// it stands out; on a light palette nothing changes. The button paints no
// background of its own, so the window colour it is given shows nowhere
// else.
inline void KeepIndicatorVisible(QAbstractButton &button)
{
    QPalette palette = button.palette();
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    if (text.lightness() <= window.lightness()) {
        return;
    }
    // Fusion outlines in the window colour at 140 % darkness: from a colour
    // this light, the outline comes out about midway between the two.
    const QColor lighter =
        QColor::fromRgbF((window.redF() + text.redF() * 2) / 3, (window.greenF() + text.greenF() * 2) / 3,
                         (window.blueF() + text.blueF() * 2) / 3);
    palette.setColor(QPalette::Window, lighter);
    button.setPalette(palette);
}
