// The content sized anew whenever its layout settles.
#include "windows/fitting_scroll_area.h"

#include <QEvent>

FittingScrollArea::FittingScrollArea(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The area is no stop of its own: Tab goes to the controls inside, and
    // the keys nobody else takes (Page Up, Page Down) reach it from them.
    setFocusPolicy(Qt::NoFocus);
    setWidget(content);
    // The content lies on what holds the area, not on a panel of its own.
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    content->installEventFilter(this);
}

// The content's height follows its height for its width (text wrapped at
// the view's width). A page whose figures or chart appear changes that
// height without changing the content's size hints, so the area would keep
// the old height and squeeze the page; it sizes the content again whenever
// the content's layout is asked to settle, and tells its own layout that
// what it needs may have changed with it. A page's layouts may settle over
// more than one round (one whose columns follow its width arranges them
// anew once it is resized, and a scroll bar that appears narrows it), so
// the content is sized once more when the rounds are over, at the height
// they settled at.
bool FittingScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        setWidgetResizable(true); // sizes the content anew
        updateGeometry();
        if (!refitDue_) {
            refitDue_ = true;
            QMetaObject::invokeMethod(this, "RefitWhenSettled", Qt::QueuedConnection);
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void FittingScrollArea::RefitWhenSettled()
{
    refitDue_ = false;
    setWidgetResizable(true);
}
