// The main window's whole client area in one scroll area: where the window
// is smaller than its content (a 7-inch display, a large font, 200 %), it
// scrolls both ways instead of cutting controls off, and whatever takes the
// keyboard focus, by Tab, an access key or the program itself, is scrolled
// into full view.
#pragma once

#include <QScrollArea>

class ClientScrollArea : public QScrollArea {
    Q_OBJECT
public:
    // Takes the content; the content's minimum size decides when the
    // scroll bars appear.
    ClientScrollArea(QWidget *content, QWidget *parent);

    // The whole content, so that a window asks for the room that shows all
    // of it without scrolling, and for a scroll bar's width beside it.
    [[nodiscard]] QSize sizeHint() const override;

    // Room for a value box with its label and the scroll bars, on any
    // screen from 800 x 480 up: smaller than that, nothing reads well.
    [[nodiscard]] QSize minimumSizeHint() const override { return {320, 240}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where a widget inside the content lies, in the content's terms.
    [[nodiscard]] QRect PlaceOf(const QWidget *target) const;
    // Scrolls that part of the content wholly into view, with a little
    // room round it, as far as the view allows.
    void ShowWhole(const QRect &area);
    void FocusChanged(QWidget *now);
};
