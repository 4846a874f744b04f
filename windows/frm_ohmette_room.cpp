// The main window's room: the designed controls keep their places on a
// panel of the designed size, with the table of typical forward voltages
// under them; the pages take the rest of the window beside them, or, where
// the window is too narrow for a usable page beside the design, the whole
// width below. The pages with their tabs and buttons are never taller than
// the window: a long page scrolls in its tab. The client area scrolls where
// the window is smaller than the design, or than the design and the pages
// below it.
#include <algorithm>

#include <QBoxLayout>
#include <QResizeEvent>
#include <QStyle>
#include <QTabWidget>

#include "pages/forward_voltage_reference.h"
#include "windows/client_scroll_area.h"
#include "windows/frm_ohmette.h"
#include "windows/frm_ohmette_design.h"
#include "windows/twips.h"

namespace {

// Room between the content and the window's right and bottom edges, and
// round the pages where they stand below the design.
constexpr int kClientEdge = 8;

} // namespace

void frmOhmette::LayOutClientArea()
{
    pnlDesign_->setFixedSize(TwipsToPixels(kPartsPanelLeft), TwipsToPixels(kForwardVoltagesTop));
    forwardVoltages_->setMinimumSize(TwipsToPixels(kForwardVoltagesWidth),
                                     TwipsToPixels(kForwardVoltagesHeight));
    forwardVoltages_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    auto *table = new QHBoxLayout;
    table->addSpacing(TwipsToPixels(kForwardVoltagesLeft));
    table->addWidget(forwardVoltages_);
    table->addStretch();
    auto *design = new QVBoxLayout;
    design->setSpacing(0);
    design->addWidget(pnlDesign_);
    design->addLayout(table);
    design->addStretch();

    auto *pages = new QVBoxLayout(pnlPages_);
    pages->addWidget(tabAdvice_, 1);
    pages->addWidget(cmdCopyResults->parentWidget()); // the buttons under the pages

    clientLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, scrClient_->widget());
    clientLayout_->setSpacing(0);
    clientLayout_->setContentsMargins(0, 0, kClientEdge, kClientEdge);
    clientLayout_->addLayout(design);
    clientLayout_->addWidget(pnlPages_, 1, Qt::AlignTop);

    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(scrClient_);
    // Until the window is placed, the size that shows everything with the
    // pages beside the design.
    resize(sizeHint());
    ArrangeClientArea();
    scrClient_->KeepWhole(pnlPages_);
    connect(scrClient_, &ClientScrollArea::viewResized, this, &frmOhmette::FitPagesToView);
}

bool frmOhmette::PagesFitBeside() const
{
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrClient_);
    return width() >= pnlDesign_->width() + pnlPages_->minimumSizeHint().width() + kClientEdge + scrollBar;
}

// Beside the design the pages run from the design's top to the window's
// bottom; below it they take the whole width.
void frmOhmette::ArrangeClientArea()
{
    const auto direction = PagesFitBeside() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (clientLayout_->direction() != direction) {
        clientLayout_->setDirection(direction);
    }
    if (direction == QBoxLayout::LeftToRight) {
        pnlPages_->layout()->setContentsMargins(0, TwipsToPixels(kPartsPanelTop), 0, 0);
    } else {
        pnlPages_->layout()->setContentsMargins(kClientEdge, kClientEdge, 0, 0);
    }
    FitPagesToView();
}

// The pages run down to the view's bottom edge and no further, beside the
// design however tall the design is, and below it as a view of their own:
// scrolled to them, the window shows the tabs, the page and the buttons
// whole, and the page scrolls in its tab. Only where the view is too small
// even for a few lines of a page do they ask for more.
void frmOhmette::FitPagesToView()
{
    const int least = pnlPages_->layout()->minimumSize().height();
    pnlPages_->setFixedHeight(std::max(scrClient_->viewport()->height() - kClientEdge, least));
}

void frmOhmette::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (clientLayout_ != nullptr) {
        ArrangeClientArea();
    }
}
