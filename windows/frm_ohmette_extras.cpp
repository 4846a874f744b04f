// The main window beyond its design, in the room to the right and below:
// the standard parts and the worst case on two pages, the table of typical
// forward voltages, and the tab chain through them.
#include <QApplication>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "widgets/clickable_label.h"
#include "widgets/clickable_line_edit.h"

#include "calc/number_text.h"
#include "pages/forward_voltage_reference.h"
#include "pages/standard_parts_panel.h"
#include "pages/worst_case_view.h"
#include "widgets/screen_reader_tab_stops.h"
#include "windows/frm_ohmette.h"
#include "windows/frm_ohmette_design.h"
#include "windows/twips.h"

void frmOhmette::CreateExtras()
{
    tabAdvice_ = new QTabWidget(this);
    tabAdvice_->setObjectName(QStringLiteral("tabAdvice"));
    tabAdvice_->setGeometry(TwipRect(kPartsPanelLeft, kPartsPanelTop, kPartsPanelWidth, kPartsPanelHeight));
    // The tabs take the focus; the widget around them only hands it on (its
    // policy passes to the tabs, which get theirs back).
    tabAdvice_->setFocusPolicy(Qt::NoFocus);
    tabAdvice_->tabBar()->setFocusPolicy(Qt::TabFocus);
    tabAdvice_->tabBar()->setObjectName(QStringLiteral("tabAdvicePages"));
    partsPanel_ = new StandardPartsPanel(tabAdvice_);
    tabAdvice_->addTab(partsPanel_, tr("Standard &Parts"));
    // The worst case is built as its page is first shown, which keeps its
    // inputs out of the program's start.
    worstCasePage_ = new QWidget(tabAdvice_);
    worstCasePage_->setObjectName(QStringLiteral("pgWorstCase"));
    new QVBoxLayout(worstCasePage_);
    worstCasePage_->layout()->setContentsMargins(0, 0, 0, 0);
    tabAdvice_->addTab(worstCasePage_, tr("&Worst case"));
    connect(tabAdvice_, &QTabWidget::currentChanged, this, [this](int page) {
        const bool worstCase = tabAdvice_->widget(page) == worstCasePage_;
        if (worstCase) {
            CreateWorstCase();
        }
        // A page turned by its access key or Ctrl+Tab hid the control that had
        // the focus: the focus goes to the new page's first control, not on
        // along the window's chain. The tabs keep it where they have it.
        if (QApplication::focusWidget() != tabAdvice_->tabBar()) {
            (worstCase ? worstCase_->TabOrder() : partsPanel_->TabOrder())
                .constFirst()
                ->setFocus(Qt::TabFocusReason);
        }
    });
    // Ctrl+Tab turns the page wherever the focus is, not only inside the pages.
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this] { tabAdvice_->setCurrentIndex(1 - tabAdvice_->currentIndex()); });
    }

    forwardVoltages_ = new ForwardVoltageReference(this);
    forwardVoltages_->setGeometry(
        TwipRect(kForwardVoltagesLeft, kForwardVoltagesTop, kForwardVoltagesWidth, kForwardVoltagesHeight));
    const QList<QWidget *> chain = TabChain();
    LinkTabChain(chain);
    tabStops_ = new ScreenReaderTabStops(this,
                                         QList<QWidget *>{lblCopyRight} + partsPanel_->ScreenReaderStops() +
                                             forwardVoltages_->TabOrder(),
                                         chain);

    // The keyboard's way into the chain: the same step a click on the
    // source-voltage box starts.
    connect(partsPanel_, &StandardPartsPanel::newCalculationRequested, this,
            [this] { chain_.EnterSourceVoltage(); });
    connect(partsPanel_, &StandardPartsPanel::recommendationChanged, this, &frmOhmette::ShowTypedDesign);
    // An unbuilt page was never changed, so it adds nothing.
    partsPanel_->SetSummaryAddition(
        [this] { return worstCase_ != nullptr ? worstCase_->SummarySection() : std::string(); });

    chain_.ResultsShown = [this] {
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
        if (answer != nullptr) {
            tabAdvice_->setCurrentWidget(partsPanel_);
        }
        (answer != nullptr ? answer : txtOhms)->setFocus(Qt::OtherFocusReason);
    };
}

void frmOhmette::CreateWorstCase()
{
    if (worstCase_ != nullptr) {
        return;
    }
    worstCase_ = new WorstCaseView(worstCasePage_);
    worstCasePage_->layout()->addWidget(worstCase_);
    worstCase_->show(); // a layout would show it only on the next turn of the event loop
    ShowTypedDesign();
    tabStops_->Extend(worstCase_->ScreenReaderStops(), TabChain());
}

// After the designed controls the pages' own, then the table's; the
// copyright sign, the figures and the table's ranges join while a screen
// reader is active, the sign at its designed place. A hidden page's
// controls are passed over.
QList<QWidget *> frmOhmette::TabChain() const
{
    QList<QWidget *> chain{cmdExit, txtSourceVoltage, txtLoadVoltage, txtVoltDrop,      txtCurrent,
                           txtOhms, txtAbout,         lblCopyRight,   txtResistorWatts, tabAdvice_->tabBar()};
    chain += partsPanel_->TabOrder();
    if (worstCase_ != nullptr) {
        chain += worstCase_->TabOrder();
    }
    return chain + forwardVoltages_->TabOrder();
}

// The worst case follows the typed values and the recommended part.
void frmOhmette::ShowTypedDesign()
{
    if (worstCase_ == nullptr) {
        return;
    }
    const auto &results = partsPanel_->Results();
    std::optional<WorstCaseView::Typed> typed;
    if (results) {
        typed = WorstCaseView::Typed{ledcalc::ReadNumber(results->sourceVolts),
                                     ledcalc::ReadNumber(results->ledVolts),
                                     ledcalc::ReadNumber(results->currentAmps)};
    }
    worstCase_->ShowDesign(typed, partsPanel_->RecommendedOhms(), partsPanel_->Series());
}
