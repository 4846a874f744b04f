// The scrolling client area, and the focus it keeps in view.
#include "windows/client_scroll_area.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Room left round a widget scrolled into view, so that a box shows with
// the edge of what lies next to it.
constexpr int kRoundFocus = 8;

} // namespace

ClientScrollArea::ClientScrollArea(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("scrClient"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The area is no stop of its own: Tab goes to the controls inside, and
    // the keys nobody else takes (Page Up, Page Down) reach it from them.
    setFocusPolicy(Qt::NoFocus);
    setWidget(content);
    // The content lies on the window itself, not on a panel of its own.
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget * /*old*/, QWidget *now) { FocusChanged(now); });
    content->installEventFilter(this);
}

// The content's height follows its height for its width (text wrapped at
// the window's width). A page whose figures or chart appear changes that
// height without changing the content's size hints, so the area would keep
// the old height and squeeze the page; it sizes the content again whenever
// the content's layout is asked to settle.
bool ClientScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        setWidgetResizable(true); // sizes the content anew
    }
    return QScrollArea::eventFilter(watched, event);
}

QSize ClientScrollArea::sizeHint() const
{
    // With room for an upright scroll bar, which a page that grows longer
    // may bring.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return widget()->minimumSizeHint().grownBy(contentsMargins()) + QSize(scrollBar, 0);
}

QRect ClientScrollArea::PlaceOf(const QWidget *target) const
{
    return {target->mapTo(widget(), QPoint(0, 0)), target->size()};
}

void ClientScrollArea::ShowWhole(const QRect &area)
{
    const QRect room = area.marginsAdded(QMargins(kRoundFocus, kRoundFocus, kRoundFocus, kRoundFocus));
    // Each bar moves only as far as it must: first so that the far edge
    // shows, then, where the room is larger than the view, the near one.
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
    scroll(horizontalScrollBar(), room.left(), room.right() + 1, viewport()->width());
    scroll(verticalScrollBar(), room.top(), room.bottom() + 1, viewport()->height());
}

void ClientScrollArea::FocusChanged(QWidget *now)
{
    if (now == nullptr || !isAncestorOf(now)) {
        return;
    }
    // A page built just now, or a page turned to, has layouts still to
    // settle: the focused widget's place is known only once they have.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QRect area = PlaceOf(now);
    // On a page, the page's tabs show with it where the view is tall
    // enough, so that the user sees which page the focus is on.
    for (QWidget *above = now->parentWidget(); above != widget(); above = above->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(above)) {
            const QRect withTabs = area.united(PlaceOf(tabs->tabBar()));
            if (withTabs.height() + 2 * kRoundFocus <= viewport()->height()) {
                area = withTabs;
            }
            break;
        }
    }
    ShowWhole(area);
}
