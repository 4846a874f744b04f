// The main window beyond its design, in the room to the right and below:
// the advice pages of the list on their tabs, the buttons under them that
// every page shares, the table of typical forward voltages, and the tab
// chain through them.
#include <QAccessible>
#include <QApplication>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "pages/forward_voltage_reference.h"
#include "widgets/clickable_label.h"
#include "widgets/clickable_line_edit.h"
#include "widgets/screen_reader_tab_stops.h"
#include "windows/advice_page_list.h"
#include "windows/compact_tabs.h"
#include "windows/frm_ohmette.h"
#include "windows/page_scroll_area.h"
#include "windows/paging_keys.h"

namespace {

// A page built when it is first shown: an empty frame in its scroll area
// until then, named as the page's tab.
PageScrollArea *MakeLazyPage(QTabWidget &tabs, const QString &name)
{
    auto *frame = new QWidget;
    new QVBoxLayout(frame);
    frame->layout()->setContentsMargins(0, 0, 0, 0);
    auto *area = new PageScrollArea(frame, &tabs);
    area->setObjectName(name);
    return area;
}

// The pages take the room the page shown needs, not the widest page's: a
// hidden page asks for none.
void FitPagesToCurrent(QTabWidget &tabs)
{
    for (int page = 0; page < tabs.count(); ++page) {
        const auto policy = page == tabs.currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        tabs.widget(page)->setSizePolicy(policy, policy);
    }
}

// The first control of a page that Tab would reach.
QWidget *FirstTabStop(const QList<QWidget *> &order)
{
    for (QWidget *widget : order) {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisibleTo(widget->window())) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

void frmOhmette::CreateExtras()
{
    CreateTabs();
    AddPageShortcuts();
    CreateResultsButtons();
    forwardVoltages_ = new ForwardVoltageReference(pnlPages_->parentWidget());
    LinkTabChainAndStops();
    for (const AdviceTab &tab : pages_) {
        if (tab.page != nullptr) {
            connect(tab.page, &AdvicePage::circuitChanged, this, &frmOhmette::PassCircuitOn);
        }
    }
    chain_.ResultsShown = [this] { ShowResults(); };
}

// A tab for every page of the list, each page in a scroll area of its own;
// the pages built later wait in an empty frame.
void frmOhmette::CreateTabs()
{
    tabAdvice_ = new CompactTabs(pnlPages_);
    tabAdvice_->setObjectName(QStringLiteral("tabAdvice"));
    // The tabs take the focus; the widget around them only hands it on (its
    // policy passes to the tabs, which get theirs back).
    tabAdvice_->setFocusPolicy(Qt::NoFocus);
    tabAdvice_->tabBar()->setFocusPolicy(Qt::TabFocus);
    tabAdvice_->tabBar()->setObjectName(QStringLiteral("tabAdvicePages"));
    tabAdvice_->setUsesScrollButtons(false);
    for (const AdvicePageKind &kind : AdvicePageKinds()) {
        AdviceTab tab{kind};
        if (kind.frameName.isEmpty()) {
            tab.page = kind.build(nullptr);
            tab.tab = new PageScrollArea(tab.page, tabAdvice_);
        } else {
            tab.tab = MakeLazyPage(*tabAdvice_, kind.frameName);
        }
        tabAdvice_->addTab(tab.tab, kind.title);
        pages_.append(tab);
    }
    FitPagesToCurrent(*tabAdvice_);
    PassPagingKeysToShownPage(*pnlPages_, *tabAdvice_);
    connect(tabAdvice_, &QTabWidget::currentChanged, this, &frmOhmette::TurnToPage);
}

// Ctrl+Tab turns the page wherever the focus is, not only inside the pages.
void frmOhmette::AddPageShortcuts()
{
    const auto turnBy = [this](int step) {
        const int pages = tabAdvice_->count();
        tabAdvice_->setCurrentIndex((tabAdvice_->currentIndex() + step + pages) % pages);
    };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
            [turnBy] { turnBy(1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this), &QShortcut::activated,
            this, [turnBy] { turnBy(-1); });
}

// The chain through the design and the pages built with the window; the
// copyright sign, the figures and the table's ranges join it while a
// screen reader is active.
void frmOhmette::LinkTabChainAndStops()
{
    const QList<QWidget *> chain = TabChain();
    LinkTabChain(chain);
    QList<QWidget *> stops{lblCopyRight};
    for (const AdviceTab &tab : pages_) {
        if (tab.page != nullptr) {
            stops += tab.page->ScreenReaderStops();
        }
    }
    tabStops_ = new ScreenReaderTabStops(this, stops + forwardVoltages_->TabOrder(), chain);
}

// The page turned to is built if it was not, and takes the room it needs.
void frmOhmette::TurnToPage(int index)
{
    FitPagesToCurrent(*tabAdvice_);
    ArrangeClientArea();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 names the page turned to only now and then (it may take the
    // focus moving into the page for the news instead); said outright, a
    // reader always hears which page the keys below belong to. Orca 43
    // names the page itself, by its panel.
    if (QAccessible::isActive()) {
        QAccessibleAnnouncementEvent announcement(
            tabAdvice_->tabBar(), QString(tabAdvice_->tabText(index)).remove(QLatin1Char('&')) + tr(" page"));
        QAccessible::updateAccessibility(&announcement);
    }
#endif
    const QList<QWidget *> order = BuildPage(index)->TabOrder();
    // A page turned by its access key or Ctrl+Tab hid the control that had
    // the focus: the focus goes to the new page's first control, not on
    // along the window's chain. The tabs keep it where they have it.
    QWidget *first = FirstTabStop(order);
    if (QApplication::focusWidget() != tabAdvice_->tabBar() && first != nullptr) {
        first->setFocus(Qt::TabFocusReason);
    }
}

// After the designed controls the tabs, the button that starts a
// calculation, the pages' own controls, the button that copies, then the
// table's; the copyright sign, the figures and the table's ranges join
// while a screen reader is active, the sign at its designed place. A hidden
// page's controls are passed over.
QList<QWidget *> frmOhmette::TabChain() const
{
    QList<QWidget *> chain{
        cmdExit,  txtSourceVoltage, txtLoadVoltage,   txtVoltDrop,          txtCurrent,       txtOhms,
        txtAbout, lblCopyRight,     txtResistorWatts, tabAdvice_->tabBar(), cmdNewCalculation};
    for (const AdviceTab &tab : pages_) {
        if (tab.page != nullptr) {
            chain += tab.page->TabOrder();
        }
    }
    chain += cmdCopyResults;
    return chain + forwardVoltages_->TabOrder();
}
