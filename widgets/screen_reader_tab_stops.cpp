// Follows Qt's accessibility activation and gives the stops the focus
// policy, the place in the chain and the visible focus mark that suit it.
#include "widgets/screen_reader_tab_stops.h"

#include <QLabel>

namespace {

QList<QPointer<QWidget>> Guarded(const QList<QWidget *> &widgets)
{
    return {widgets.begin(), widgets.end()};
}

} // namespace

void LinkTabChain(const QList<QWidget *> &chain)
{
    // Qt's setTabOrder with a widget that takes no focus would tear the
    // chain apart, so those are skipped.
    QWidget *previous = nullptr;
    for (QWidget *widget : chain) {
        if (widget == nullptr || (widget->focusPolicy() & Qt::TabFocus) == 0) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

ScreenReaderTabStops::ScreenReaderTabStops(QWidget *owner, const QList<QWidget *> &stops,
                                           const QList<QWidget *> &chain)
    : QObject(owner), stops_(Guarded(stops)), chain_(Guarded(chain))
{
    for (const QWidget *stop : stops) {
        policies_.append(stop->focusPolicy());
    }
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive()) {
        active_ = true;
        Follow(true);
    }
}

ScreenReaderTabStops::~ScreenReaderTabStops()
{
    QAccessible::removeActivationObserver(this);
}

void ScreenReaderTabStops::Extend(const QList<QWidget *> &stops, const QList<QWidget *> &chain)
{
    for (QWidget *stop : stops) {
        stops_.append(stop);
        policies_.append(stop->focusPolicy());
    }
    chain_ = Guarded(chain);
    Follow(active_);
}

void ScreenReaderTabStops::accessibilityActiveChanged(bool active)
{
    active_ = active;
    Follow(active);
}

// A label shows no focus of its own; a sighted keyboard user sees where the
// focus is by the highlight. Drawn through the label's colour roles, not a
// style sheet, which would also have set the label's font back to the
// application's, in another face and size than the labels beside it.
void ScreenReaderTabStops::MarkFocus(QWidget &label, bool focused)
{
    label.setAutoFillBackground(focused);
    label.setBackgroundRole(focused ? QPalette::Highlight : QPalette::Window);
    label.setForegroundRole(focused ? QPalette::HighlightedText : QPalette::WindowText);
}

bool ScreenReaderTabStops::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (auto *label = qobject_cast<QLabel *>(watched)) {
            MarkFocus(*label, event->type() == QEvent::FocusIn);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScreenReaderTabStops::Follow(bool active)
{
    for (qsizetype i = 0; i < stops_.size(); ++i) {
        QWidget *widget = stops_.at(i);
        if (widget == nullptr) {
            continue;
        }
        widget->setFocusPolicy(active ? Qt::StrongFocus : policies_.at(i));
        if (qobject_cast<QLabel *>(widget) != nullptr) {
            // Watched only while a tool is active, for the focus mark.
            active ? widget->installEventFilter(this) : widget->removeEventFilter(this);
            MarkFocus(*widget, active && widget->hasFocus());
        }
    }
    QList<QWidget *> chain;
    for (const QPointer<QWidget> &widget : std::as_const(chain_)) {
        chain.append(widget.data());
    }
    LinkTabChain(chain);
}
