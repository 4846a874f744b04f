// The main window's pages at work: the worst case, the LED strings and the
// driver are built with the first calculation, or as they are first shown
// before one, and follow the typed values, the series and each other; a new
// calculation starts them afresh as a new circuit. The buttons under the
// pages start a calculation and copy what every page shows.
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QScopeGuard>

#include "calc/number_text.h"
#include "pages/driver_view.h"
#include "pages/led_strings_view.h"
#include "pages/standard_parts_panel.h"
#include "pages/worst_case_view.h"
#include "widgets/screen_reader_tab_stops.h"
#include "widgets/spoken_note.h"
#include "windows/frm_ohmette.h"
#include "windows/frm_ohmette_design.h"
#include "windows/twips.h"

namespace {

// How long the note that the results were copied stays.
constexpr int kCopiedNoteMilliseconds = 4000;

} // namespace

void frmOhmette::CreateResultsButtons()
{
    auto *row = new QWidget(pnlPages_);
    row->setObjectName(QStringLiteral("pnlResultsButtons"));
    cmdNewCalculation = new QPushButton(tr("&New calculation..."), row);
    cmdNewCalculation->setObjectName(QStringLiteral("cmdNewCalculation"));
    cmdNewCalculation->setAutoDefault(true); // Enter presses it while it has the focus
    cmdNewCalculation->setToolTip(tr("Asks for the source voltage, the LED voltage and the current, "
                                     "as a click on the source-voltage box does"));
    cmdCopyResults = new QPushButton(tr("&Copy Results"), row);
    cmdCopyResults->setObjectName(QStringLiteral("cmdCopyResults"));
    cmdCopyResults->setAutoDefault(true);
    cmdCopyResults->setEnabled(false);
    lblCopied = new SpokenNote(row);
    lblCopied->setObjectName(QStringLiteral("lblCopied"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(9, 4, 9, 0);
    layout->addWidget(cmdNewCalculation);
    layout->addStretch();
    layout->addWidget(lblCopied);
    layout->addWidget(cmdCopyResults);

    // The keyboard's way into the chain: the same step a click on the
    // source-voltage box starts.
    connect(cmdNewCalculation, &QPushButton::clicked, this, &frmOhmette::StartNewCalculation);
    connect(cmdCopyResults, &QPushButton::clicked, this, &frmOhmette::CopyResults);
}

// Asked anew for the source voltage, the LED voltage and the current, the
// user describes another circuit. Its pages start afresh only once the
// results are in: until then the last circuit stands, and an answer that
// ends the program instead changes nothing on the way. A click on the LED
// voltage or the current corrects the same circuit and keeps it.
void frmOhmette::StartNewCalculation()
{
    newCircuit_ = partsPanel_->Results().has_value(); // no circuit before the first
    const auto finished = qScopeGuard([this] { newCircuit_ = false; });
    chain_.EnterSourceVoltage();
}

// What belonged to the last circuit returns to how each page starts; the
// supply and the ambient temperature stay, which the worst case says. The
// pages refresh with the new typed values that follow.
void frmOhmette::StartNewCircuit()
{
    newCircuit_ = false;
    worstCase_->StartNewCircuit();
    ledStrings_->StartNewCircuit();
    driver_->StartNewCircuit();
}

// Each page's section after the standard parts'; a page not yet built was
// never changed, so it adds nothing.
void frmOhmette::CopyResults()
{
    std::string text = partsPanel_->Summary();
    if (text.empty()) {
        return;
    }
    for (const std::string &section : {worstCase_ != nullptr ? worstCase_->SummarySection() : std::string(),
                                       ledStrings_ != nullptr ? ledStrings_->SummarySection() : std::string(),
                                       driver_ != nullptr ? driver_->SummarySection() : std::string()}) {
        if (!section.empty()) {
            text += "\n" + section;
        }
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    lblCopied->ShowFor(tr("Copied"), kCopiedNoteMilliseconds);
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
    connect(worstCase_, &WorstCaseView::questionChanged, this, &frmOhmette::ShowStringsDesign);
    connect(worstCase_, &WorstCaseView::questionChanged, this, &frmOhmette::ShowDriverDesign);
    tabStops_->Extend(worstCase_->ScreenReaderStops(), TabChain());
}

// The strings follow the worst case's ranges, so that page is built first.
void frmOhmette::CreateLedStrings()
{
    if (ledStrings_ != nullptr) {
        return;
    }
    CreateWorstCase();
    ledStrings_ = new LedStringsView(ledStringsPage_);
    ledStringsPage_->layout()->addWidget(ledStrings_);
    ledStrings_->show();
    ShowStringsDesign();
    // The worst-case chart marks the same lowest acceptable current.
    connect(ledStrings_, &LedStringsView::lowestShareChanged, worstCase_, &WorstCaseView::SetLowestShare);
    tabStops_->Extend(ledStrings_->ScreenReaderStops(), TabChain());
}

// The driver follows the worst case too, so that page is built first.
void frmOhmette::CreateDriver()
{
    if (driver_ != nullptr) {
        return;
    }
    CreateWorstCase();
    driver_ = new DriverView(driverPage_);
    driverPage_->layout()->addWidget(driver_);
    driver_->show();
    ShowDriverDesign();
    tabStops_->Extend(driver_->ScreenReaderStops(), TabChain());
}

// The values the latest calculation was typed with, none before one.
std::optional<WorstCaseView::Typed> frmOhmette::TypedValues() const
{
    const auto &results = partsPanel_->Results();
    if (!results) {
        return std::nullopt;
    }
    return WorstCaseView::Typed{ledcalc::ReadNumber(results->sourceVolts),
                                ledcalc::ReadNumber(results->ledVolts),
                                ledcalc::ReadNumber(results->currentAmps)};
}

// The worst case follows the typed values and the recommended part; the
// strings follow the worst case.
void frmOhmette::ShowTypedDesign()
{
    cmdCopyResults->setEnabled(partsPanel_->Results().has_value());
    if (worstCase_ == nullptr) {
        return;
    }
    worstCase_->ShowDesign(TypedValues(), partsPanel_->RecommendedOhms(), partsPanel_->Series());
    ShowStringsDesign();
    ShowDriverDesign();
}

void frmOhmette::ShowStringsDesign()
{
    if (ledStrings_ == nullptr || worstCase_ == nullptr) {
        return;
    }
    ledStrings_->ShowDesign(TypedValues(), partsPanel_->Series(), worstCase_->Question());
}

void frmOhmette::ShowDriverDesign()
{
    if (driver_ == nullptr || worstCase_ == nullptr) {
        return;
    }
    driver_->ShowDesign(worstCase_->CheckedOhms(), partsPanel_->Series(), worstCase_->Question(),
                        worstCase_->Cells());
}
