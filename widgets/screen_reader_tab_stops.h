// Widgets that carry information but take no focus (the figures, the
// notice, the copyright sign) join the tab chain whenever an assistive tool
// is active, so that a screen-reader user who tabs through the window meets
// each of them. A tool may connect before or after the window is built, or
// go away again: the stops follow it. For everyone else the tab chain stays
// the designed one.
#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Links the widgets of the list that take the focus with Tab, in the
// list's order; the others are left out of the links.
void LinkTabChain(const QList<QWidget *> &chain);

class ScreenReaderTabStops : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    // The stops, and the whole chain they take their places in, live as
    // long as the owner.
    ScreenReaderTabStops(QWidget *owner, const QList<QWidget *> &stops, const QList<QWidget *> &chain);
    ~ScreenReaderTabStops() override;
    Q_DISABLE_COPY_MOVE(ScreenReaderTabStops)

    void accessibilityActiveChanged(bool active) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Widgets built later (a page on its first showing): more stops, and the
    // whole chain with them, relinked at once.
    void Extend(const QList<QWidget *> &stops, const QList<QWidget *> &chain);

private:
    void Follow(bool active);
    static void MarkFocus(QWidget &label, bool focused);

    QList<QPointer<QWidget>> stops_;
    QList<Qt::FocusPolicy> policies_; // each stop's own, while no tool is active
    QList<QPointer<QWidget>> chain_;
    // As last told: Qt tells its observers of a change that its own
    // isActive() may not yet (or, offscreen, never) report.
    bool active_ = false;
};
