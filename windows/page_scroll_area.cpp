// A page's own scroll area: up and down only, as wide as the page needs.
#include "windows/page_scroll_area.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

namespace {

// The least height in lines of text: enough to read a few of the page's
// lines where the window is as small as it may be.
constexpr int kLeastLines = 6;

} // namespace

PageScrollArea::PageScrollArea(QWidget *page, QWidget *parent) : FittingScrollArea(page, parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int PageScrollArea::ScrollBarWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QSize PageScrollArea::sizeHint() const
{
    return widget()->sizeHint().grownBy(contentsMargins()) + QSize(ScrollBarWidth(), 0);
}

QSize PageScrollArea::minimumSizeHint() const
{
    const int width = widget()->minimumSizeHint().width() + ScrollBarWidth();
    return QSize(width, fontMetrics().height() * kLeastLines).grownBy(contentsMargins());
}

bool PageScrollArea::ScrollAPage(const QKeyEvent &key)
{
    QScrollBar *bar = verticalScrollBar();
    if (key.matches(QKeySequence::MoveToNextPage) && bar->value() < bar->maximum()) {
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    }
    if (key.matches(QKeySequence::MoveToPreviousPage) && bar->value() > bar->minimum()) {
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    }
    return false;
}

void PageScrollArea::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::MoveToNextPage) || event->matches(QKeySequence::MoveToPreviousPage)) {
        event->setAccepted(ScrollAPage(*event));
        return;
    }
    FittingScrollArea::keyPressEvent(event);
}
