// The main window beyond its design, in the room to the right and below:
// the standard parts and the worst case on two pages, the table of typical
// forward voltages, and the tab chain through them.
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include "clickable_label.h"
#include "clickable_line_edit.h"

#include "forward_voltage_reference.h"
#include "frm_ohmette.h"
#include "frm_ohmette_design.h"
#include "number_text.h"
#include "screen_reader_tab_stops.h"
#include "standard_parts_panel.h"
#include "twips.h"
#include "worst_case_view.h"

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
    worstCase_ = new WorstCaseView(tabAdvice_);
    tabAdvice_->addTab(partsPanel_, tr("Standard &Parts"));
    tabAdvice_->addTab(worstCase_, tr("&Worst case"));
    // Ctrl+Tab turns the page wherever the focus is, not only inside the pages.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this] { tabAdvice_->setCurrentIndex(1 - tabAdvice_->currentIndex()); });
    }

    forwardVoltages_ = new ForwardVoltageReference(this);
    forwardVoltages_->setGeometry(
        TwipRect(kForwardVoltagesLeft, kForwardVoltagesTop, kForwardVoltagesWidth, kForwardVoltagesHeight));
    // After the designed controls the pages' own, then the table's; the
    // copyright sign, the figures and the table's ranges join while a
    // screen reader is active, the sign at its designed place. A hidden
    // page's controls are passed over.
    const QList<QWidget *> chain =
        QList<QWidget *>{cmdExit, txtSourceVoltage, txtLoadVoltage, txtVoltDrop,     txtCurrent,
                         txtOhms, txtAbout,         lblCopyRight,   txtResistorWatts, tabAdvice_->tabBar()} +
        partsPanel_->TabOrder() + worstCase_->TabOrder() + forwardVoltages_->TabOrder();
    LinkTabChain(chain);
    new ScreenReaderTabStops(this,
                             QList<QWidget *>{lblCopyRight} + partsPanel_->ScreenReaderStops() +
                                 worstCase_->ScreenReaderStops() + forwardVoltages_->TabOrder(),
                             chain);

    // The keyboard's way into the chain: the same step a click on the
    // source-voltage box starts.
    connect(partsPanel_, &StandardPartsPanel::newCalculationRequested, this,
            [this] { chain_.EnterSourceVoltage(); });
    connect(partsPanel_, &StandardPartsPanel::recommendationChanged, this, &frmOhmette::ShowTypedDesign);
    partsPanel_->SetSummaryAddition([this] { return worstCase_->SummarySection(); });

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

// The worst case follows the typed values and the recommended part.
void frmOhmette::ShowTypedDesign()
{
    const auto &results = partsPanel_->Results();
    std::optional<WorstCaseView::Typed> typed;
    if (results) {
        typed = WorstCaseView::Typed{ledcalc::ReadNumber(results->sourceVolts), ledcalc::ReadNumber(results->ledVolts),
                                     ledcalc::ReadNumber(results->currentAmps)};
    }
    worstCase_->ShowDesign(typed, partsPanel_->RecommendedOhms(), partsPanel_->Series());
}
