// The main window's whole client area in one scroll area, the last resort
// where the window is smaller than its fixed parts (a 7-inch display, a
// large font, 200 %): it scrolls both ways instead of cutting controls off.
// A long page scrolls in its own area inside it. Whatever takes the
// keyboard focus, by Tab, an access key or the program itself, is scrolled
// into full view, in the page's area and in this one.
#pragma once

#include <QPointer>

#include "windows/fitting_scroll_area.h"

class ClientScrollArea : public FittingScrollArea {
    Q_OBJECT
public:
    ClientScrollArea(QWidget *content, QWidget *parent);

    // A part of the content that shows whole with whatever inside it takes
    // the focus, where the view is tall enough: the pages with their tabs
    // and their buttons.
    void KeepWhole(QWidget *part) { keptWhole_ = part; }

    // The whole content, so that a window asks for the room that shows all
    // of it without scrolling, and for a scroll bar's width beside it.
    [[nodiscard]] QSize sizeHint() const override;

    // Room for a value box with its label and the scroll bars, on any
    // screen from 800 x 480 up: smaller than that, nothing reads well.
    [[nodiscard]] QSize minimumSizeHint() const override { return {320, 240}; }

signals:
    // The view's size changed, and with it the room the content may take.
    void viewResized();

protected:
    bool viewportEvent(QEvent *event) override;

private:
    // Where a widget inside the content lies, in the content's terms.
    [[nodiscard]] QRect PlaceOf(const QWidget *target) const;
    // What to show with the part of the focus in sight: the part kept
    // whole, or else the page's tabs, where the view holds them.
    [[nodiscard]] QRect WithItsFrame(const QRect &shown, const QWidget *focus) const;
    [[nodiscard]] bool Holds(const QRect &area) const;
    void FocusChanged(QWidget *now);

    QPointer<QWidget> keptWhole_;
};
