// Scrolling a widget into view through the scroll areas round it, the
// innermost first: a page's own area, then the window's client area.
#pragma once

#include <QRect>

class QScrollArea;
class QWidget;

// Scrolls the area so that that part of its content (in the content's
// terms) shows whole, with that much room round it, as far as the view
// allows. Each bar moves only as far as it must: first so that the far
// edge shows, then, where the part is larger than the view, the near one.
void ScrollIntoView(QScrollArea &area, const QRect &part, int room);

// Scrolls each scroll area that lies round the widget inside the outer
// area's content, the innermost first, so that as much of the widget as
// each view holds shows there; returns the part of it those views leave
// in sight, in the terms of the outer area's content (all of it where
// there is no such area).
QRect ShowInInnerAreas(const QWidget &target, const QScrollArea &outer, int room);
