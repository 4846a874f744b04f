// The main window beyond its design, in the room to the right and below:
// the standard parts, the worst case, the LED strings and the driver on four
// pages,
// the buttons under them that every page shares, the table of typical
// forward voltages, and the tab chain through them.
#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "pages/driver_view.h"
#include "pages/forward_voltage_reference.h"
#include "pages/led_strings_view.h"
#include "pages/standard_parts_panel.h"
#include "pages/worst_case_view.h"
#include "widgets/clickable_label.h"
#include "widgets/clickable_line_edit.h"
#include "widgets/screen_reader_tab_stops.h"
#include "widgets/spoken_note.h"
#include "windows/client_scroll_area.h"
#include "windows/compact_tabs.h"
#include "windows/frm_ohmette.h"
#include "windows/frm_ohmette_design.h"
#include "windows/twips.h"

namespace {

// A page built when it is first shown: an empty frame until then. A page
// not shown asks for no height: the tabs' stack would otherwise give every
// page the height the tallest wants at the width.
class LazyPage : public QWidget {
public:
    using QWidget::QWidget;
    [[nodiscard]] int heightForWidth(int width) const override
    {
        return sizePolicy().verticalPolicy() == QSizePolicy::Ignored ? 0 : QWidget::heightForWidth(width);
    }
};

QWidget *AddLazyPage(QTabWidget &tabs, const char *name, const QString &title)
{
    auto *page = new LazyPage(&tabs);
    page->setObjectName(QString::fromLatin1(name));
    new QVBoxLayout(page);
    page->layout()->setContentsMargins(0, 0, 0, 0);
    tabs.addTab(page, title);
    return page;
}

// The pages take the room the page shown needs, not the longest page's: a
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
    tabAdvice_ = new CompactTabs(pnlPages_);
    tabAdvice_->setObjectName(QStringLiteral("tabAdvice"));
    // The tabs take the focus; the widget around them only hands it on (its
    // policy passes to the tabs, which get theirs back).
    tabAdvice_->setFocusPolicy(Qt::NoFocus);
    tabAdvice_->tabBar()->setFocusPolicy(Qt::TabFocus);
    tabAdvice_->tabBar()->setObjectName(QStringLiteral("tabAdvicePages"));
    tabAdvice_->setUsesScrollButtons(false);
    partsPanel_ = new StandardPartsPanel(tabAdvice_);
    tabAdvice_->addTab(partsPanel_, tr("Standard &Parts"));
    // The other pages are built with the first calculation, or as they are
    // first shown before one, which keeps their inputs out of the program's
    // start.
    worstCasePage_ = AddLazyPage(*tabAdvice_, "pgWorstCase", tr("&Worst case"));
    ledStringsPage_ = AddLazyPage(*tabAdvice_, "pgLedStrings", tr("&LED strings"));
    driverPage_ = AddLazyPage(*tabAdvice_, "pgDriver", tr("Dri&ver"));
    FitPagesToCurrent(*tabAdvice_);
    connect(tabAdvice_, &QTabWidget::currentChanged, this, [this](int page) {
        QWidget *shown = tabAdvice_->widget(page);
        FitPagesToCurrent(*tabAdvice_);
        ArrangeClientArea();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Orca 48 names the page turned to only now and then (it may take the
        // focus moving into the page for the news instead); said outright, a
        // reader always hears which page the keys below belong to. Orca 43
        // names the page itself, by its panel.
        if (QAccessible::isActive()) {
            QAccessibleAnnouncementEvent announcement(
                tabAdvice_->tabBar(),
                QString(tabAdvice_->tabText(page)).remove(QLatin1Char('&')) + tr(" page"));
            QAccessible::updateAccessibility(&announcement);
        }
#endif
        QList<QWidget *> order = partsPanel_->TabOrder();
        if (shown == worstCasePage_) {
            CreateWorstCase();
            order = worstCase_->TabOrder();
        } else if (shown == ledStringsPage_) {
            CreateLedStrings();
            order = ledStrings_->TabOrder();
        } else if (shown == driverPage_) {
            CreateDriver();
            order = driver_->TabOrder();
        }
        // A page turned by its access key or Ctrl+Tab hid the control that had
        // the focus: the focus goes to the new page's first control, not on
        // along the window's chain. The tabs keep it where they have it.
        QWidget *first = FirstTabStop(order);
        if (QApplication::focusWidget() != tabAdvice_->tabBar() && first != nullptr) {
            first->setFocus(Qt::TabFocusReason);
        }
    });
    // Ctrl+Tab turns the page wherever the focus is, not only inside the pages.
    const auto turnBy = [this](int step) {
        const int pages = tabAdvice_->count();
        tabAdvice_->setCurrentIndex((tabAdvice_->currentIndex() + step + pages) % pages);
    };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
            [turnBy] { turnBy(1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this), &QShortcut::activated,
            this, [turnBy] { turnBy(-1); });
    CreateResultsButtons();

    forwardVoltages_ = new ForwardVoltageReference(pnlPages_->parentWidget());
    const QList<QWidget *> chain = TabChain();
    LinkTabChain(chain);
    tabStops_ = new ScreenReaderTabStops(this,
                                         QList<QWidget *>{lblCopyRight} + partsPanel_->ScreenReaderStops() +
                                             forwardVoltages_->TabOrder(),
                                         chain);

    connect(partsPanel_, &StandardPartsPanel::recommendationChanged, this, &frmOhmette::ShowTypedDesign);
    chain_.ResultsShown = [this] {
        // Built now, hidden, the pages have their boxes filled long before
        // they are turned to: a screen reader then meets a page whose boxes
        // are settled, and names the one the focus goes to.
        CreateLedStrings();
        CreateDriver();
        if (newCircuit_) {
            StartNewCircuit();
        }
        partsPanel_->ShowResults({txtSourceVoltage->text().toStdString(),
                                  txtLoadVoltage->text().toStdString(), txtVoltDrop->text().toStdString(),
                                  txtCurrent->text().toStdString(), txtOhms->text().toStdString(),
                                  txtResistorWatts->text().toStdString()});
        // The focus goes to the answer, so that a stray Space no longer
        // lands on Exit Program: for a screen reader to the result line,
        // which it speaks with its label (a box whose text is written just
        // as it takes the focus is read without its label); otherwise to the
        // resistance box, where a focus by keyboard neither opens a prompt
        // nor selects.
        QWidget *answer = partsPanel_->AnswerFocus();
        // Back to the top, where the results are and, beside them, each
        // page's first line (the part checked, or a message about the new
        // values), wherever the window was scrolled before.
        scrClient_->verticalScrollBar()->setValue(0);
        if (answer != nullptr) {
            tabAdvice_->setCurrentWidget(partsPanel_);
        }
        (answer != nullptr ? answer : txtOhms)->setFocus(Qt::OtherFocusReason);
    };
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
    chain += partsPanel_->TabOrder();
    if (worstCase_ != nullptr) {
        chain += worstCase_->TabOrder();
    }
    if (ledStrings_ != nullptr) {
        chain += ledStrings_->TabOrder();
    }
    if (driver_ != nullptr) {
        chain += driver_->TabOrder();
    }
    chain += cmdCopyResults;
    return chain + forwardVoltages_->TabOrder();
}
