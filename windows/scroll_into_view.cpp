// Each scroll area round a widget moved as little as shows it.
#include "windows/scroll_into_view.h"

#include <QScrollArea>
#include <QScrollBar>

void ScrollIntoView(QScrollArea &area, const QRect &part, int room)
{
    const QRect withRoom = part.marginsAdded(QMargins(room, room, room, room));
    const auto scroll = [](QScrollBar *bar, int nearEdge, int farEdge, int view) {
        int value = bar->value();
        if (farEdge > value + view) {
            value = farEdge - view;
        }
        if (nearEdge < value) {
            value = nearEdge;
        }
        bar->setValue(value);
    };
    const QWidget *view = area.viewport();
    scroll(area.horizontalScrollBar(), withRoom.left(), withRoom.right() + 1, view->width());
    scroll(area.verticalScrollBar(), withRoom.top(), withRoom.bottom() + 1, view->height());
}

QRect ShowInInnerAreas(const QWidget &target, const QScrollArea &outer, int room)
{
    // What shows of the target so far, in the terms of the widget `from`.
    const QWidget *from = &target;
    QRect shown = target.rect();
    for (QWidget *above = target.parentWidget(); above != nullptr && above != outer.widget();
         above = above->parentWidget()) {
        auto *inner = qobject_cast<QScrollArea *>(above);
        if (inner == nullptr || inner->widget() == nullptr || !inner->widget()->isAncestorOf(&target)) {
            continue;
        }
        const QWidget *content = inner->widget();
        ScrollIntoView(*inner, shown.translated(from->mapTo(content, QPoint(0, 0))), room);
        const QWidget *view = inner->viewport();
        shown = shown.translated(from->mapTo(view, QPoint(0, 0))).intersected(view->rect());
        from = view;
    }
    return shown.translated(from->mapTo(outer.widget(), QPoint(0, 0)));
}
