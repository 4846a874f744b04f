// The scrolling client area, and the focus it keeps in view.
#include "windows/client_scroll_area.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "windows/scroll_into_view.h"

namespace {

// Room left round a widget scrolled into view, so that a box shows with
// the edge of what lies next to it.
constexpr int kRoundFocus = 8;

} // namespace

ClientScrollArea::ClientScrollArea(QWidget *content, QWidget *parent) : FittingScrollArea(content, parent)
{
    setObjectName(QStringLiteral("scrClient"));
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget * /*old*/, QWidget *now) { FocusChanged(now); });
}

QSize ClientScrollArea::sizeHint() const
{
    // With room for an upright scroll bar, which a page that grows longer
    // may bring.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return widget()->minimumSizeHint().grownBy(contentsMargins()) + QSize(scrollBar, 0);
}

bool ClientScrollArea::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        emit viewResized();
    }
    return FittingScrollArea::viewportEvent(event);
}

QRect ClientScrollArea::PlaceOf(const QWidget *target) const
{
    return {target->mapTo(widget(), QPoint(0, 0)), target->size()};
}

bool ClientScrollArea::Holds(const QRect &area) const
{
    return area.height() + 2 * kRoundFocus <= viewport()->height();
}

QRect ClientScrollArea::WithItsFrame(const QRect &shown, const QWidget *focus) const
{
    if (keptWhole_ != nullptr && keptWhole_->isAncestorOf(focus)) {
        // Its own margins are the room round it.
        const QRect whole =
            PlaceOf(keptWhole_).marginsRemoved(QMargins(kRoundFocus, kRoundFocus, kRoundFocus, kRoundFocus));
        if (Holds(whole)) {
            return shown.united(whole);
        }
    }
    // On a page, the page's tabs show with it, so that the user sees which
    // page the focus is on.
    for (QWidget *above = focus->parentWidget(); above != widget(); above = above->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(above)) {
            const QRect withTabs = shown.united(PlaceOf(tabs->tabBar()));
            return Holds(withTabs) ? withTabs : shown;
        }
    }
    return shown;
}

void ClientScrollArea::FocusChanged(QWidget *now)
{
    if (now == nullptr || !isAncestorOf(now) || !widget()->isAncestorOf(now)) {
        return;
    }
    // A page built just now, or a page turned to, has layouts still to
    // settle: the focused widget's place is known only once they have.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect shown = ShowInInnerAreas(*now, *this, kRoundFocus);
    ScrollIntoView(*this, WithItsFrame(shown, now), kRoundFocus);
}
