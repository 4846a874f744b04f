// Applies a design table: twips to pixels, and the tab order.
#include "windows/control_design.h"

#include <algorithm>
#include <vector>

#include <QWidget>

#include "windows/twips.h"

// Walks a copy of the table sorted by tab index, so the rows themselves may stand in any order.
void ApplyDesign(QWidget &window, std::span<const ControlDesign> design)
{
    std::vector<ControlDesign> byTabIndex(design.begin(), design.end());
    std::ranges::sort(byTabIndex, {}, &ControlDesign::tabIndex);

    QWidget *previous = nullptr;
    for (const ControlDesign &control : byTabIndex) {
        auto *widget = window.findChild<QWidget *>(QString::fromLatin1(control.name));
        if (widget == nullptr) {
            // A name without a widget ends the program, so the controls must exist, object names
            // set, before this call.
            qFatal("The design names a control the window lacks: %s", control.name);
        }
        widget->setGeometry(TwipRect(control.left, control.top, control.width, control.height));
        if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
            if (previous != nullptr) {
                QWidget::setTabOrder(previous, widget);
            }
            // Only Tab stops move this on; a label in between is placed but leaves no gap in the
            // chain.
            previous = widget;
        }
    }
}
