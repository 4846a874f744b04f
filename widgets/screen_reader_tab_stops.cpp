// Follows Qt's accessibility activation and gives the stops the focus
// policy, the place in the chain and the visible focus mark that suit it.
#include "widgets/screen_reader_tab_stops.h"

#include <QLabel>

namespace {

// A label shows no focus of its own; a sighted keyboard user sees where the
// focus is by the highlight.
const char *const kFocusMark =
    "QLabel:focus { background: palette(highlight); color: palette(highlighted-text); }";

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
    Follow(QAccessible::isActive());
}

void ScreenReaderTabStops::accessibilityActiveChanged(bool active)
{
    Follow(active);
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
            // Set only while a tool is active: a style sheet costs time at start.
            widget->setStyleSheet(active ? QString::fromLatin1(kFocusMark) : QString());
        }
    }
    QList<QWidget *> chain;
    for (const QPointer<QWidget> &widget : std::as_const(chain_)) {
        chain.append(widget.data());
    }
    LinkTabChain(chain);
}
