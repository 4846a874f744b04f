// One advice page in a scroll area of its own, as the page of its tab: a
// page longer than the room the window gives it scrolls up and down inside
// its tab, while the tabs and the buttons under them stay where they are.
// It never scrolls sideways: it asks for the page's least width, so that
// a window too narrow for that scrolls as a whole instead. The window's
// client area scrolls it to whatever takes the focus.
#pragma once

#include "windows/fitting_scroll_area.h"

class PageScrollArea : public FittingScrollArea {
    Q_OBJECT
public:
    // Takes the page, or the empty frame a page is built in later.
    PageScrollArea(QWidget *page, QWidget *parent);

    // The whole page, with room for the scroll bar a longer page brings.
    [[nodiscard]] QSize sizeHint() const override;

    // The page's least width beside a scroll bar, and a few lines of it.
    [[nodiscard]] QSize minimumSizeHint() const override;

    // Page Up or Page Down: scrolls the page by a view's height, where it
    // can go that way. False at its top or end, or for another key.
    bool ScrollAPage(const QKeyEvent &key);

protected:
    // Page Up and Page Down at the page's top or end go on to the window,
    // which may scroll further; inside the page they scroll the page.
    void keyPressEvent(QKeyEvent *event) override;

private:
    [[nodiscard]] int ScrollBarWidth() const;
};
