// The main window's pages at work: the pages after the first are built
// with the first calculation, or as they are first shown before one, each
// with the pages before it, and follow the calculation and each other
// through the circuit the window hands from page to page; a new calculation
// starts them afresh as a new circuit. The buttons under the pages start a
// calculation and copy what every page shows.
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTabWidget>

#include "widgets/clickable_line_edit.h"
#include "widgets/screen_reader_tab_stops.h"
#include "widgets/spoken_note.h"
#include "windows/client_scroll_area.h"
#include "windows/frm_ohmette.h"
#include "windows/page_scroll_area.h"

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
    newCircuit_ = calculation_.has_value(); // no circuit before the first
    const auto finished = qScopeGuard([this] { newCircuit_ = false; });
    chain_.EnterSourceVoltage();
}

// New results: every page is built, starts afresh if they begin a new
// circuit, and follows them.
void frmOhmette::ShowResults()
{
    // Built now, hidden, the pages have their boxes filled long before
    // they are turned to: a screen reader then meets a page whose boxes
    // are settled, and names the one the focus goes to.
    BuildPage(pages_.size() - 1);
    if (newCircuit_) {
        StartNewCircuit();
    }
    calculation_ =
        Circuit::Calculation{txtSourceVoltage->text().toStdString(), txtLoadVoltage->text().toStdString(),
                             txtVoltDrop->text().toStdString(),      txtCurrent->text().toStdString(),
                             txtOhms->text().toStdString(),          txtResistorWatts->text().toStdString()};
    PassCircuitOn();
    FocusAnswer();
}

// The focus goes to the answer, so that a stray Space no longer lands on
// Exit Program: for a screen reader to the first page's answer (the result
// line, which it speaks with its label; a box whose text is written just as
// it takes the focus is read without its label); otherwise to the
// resistance box, where a focus by keyboard neither opens a prompt nor
// selects.
void frmOhmette::FocusAnswer()
{
    // Back to the top, where the results are and, beside them, each page's
    // first line (the part checked, or a message about the new values),
    // wherever the window and the pages were scrolled before.
    scrClient_->verticalScrollBar()->setValue(0);
    for (const AdviceTab &tab : pages_) {
        tab.tab->verticalScrollBar()->setValue(0);
    }
    QWidget *answer = txtOhms;
    for (const AdviceTab &tab : pages_) {
        if (QWidget *pageAnswer = tab.page->AnswerFocus(); pageAnswer != nullptr) {
            answer = pageAnswer;
            tabAdvice_->setCurrentWidget(tab.tab);
            break;
        }
    }
    answer->setFocus(Qt::OtherFocusReason);
}

// What belonged to the last circuit returns to how each page starts; the
// supply and the ambient temperature stay, which the worst case says. The
// pages refresh with the new typed values that follow.
void frmOhmette::StartNewCircuit()
{
    newCircuit_ = false;
    for (const AdviceTab &tab : pages_) {
        tab.page->StartNewCircuit();
    }
}

// The copied results start with the first page's section, the results
// themselves, and add each other page's; a page not yet built was never
// changed, so it adds nothing.
void frmOhmette::CopyResults()
{
    std::string text = pages_.front().page->SummarySection();
    if (text.empty()) {
        return;
    }
    for (qsizetype page = 1; page < pages_.size(); ++page) {
        const AdvicePage *built = pages_.at(page).page;
        const std::string section = built != nullptr ? built->SummarySection() : std::string();
        if (!section.empty()) {
            text += "\n" + section;
        }
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    lblCopied->ShowFor(tr("Copied"), kCopiedNoteMilliseconds);
}

// A page is built with the pages before it, whose output it follows, and
// joins the circuit, the tab chain and the reader's stops.
AdvicePage *frmOhmette::BuildPage(qsizetype index)
{
    for (qsizetype earlier = 0; earlier <= index; ++earlier) {
        AdviceTab &tab = pages_[earlier];
        if (tab.page != nullptr) {
            continue;
        }
        QWidget *frame = tab.tab->widget();
        tab.page = tab.kind.build(frame);
        frame->layout()->addWidget(tab.page);
        tab.page->show(); // a layout would show it only on the next turn of the event loop
        PassCircuitOn();
        connect(tab.page, &AdvicePage::circuitChanged, this, &frmOhmette::PassCircuitOn);
        tabStops_->Extend(tab.page->ScreenReaderStops(), TabChain());
    }
    return pages_.at(index).page;
}

// Every built page shows the circuit as the pages before it left it. What a
// page gives the pages before it is gathered first, as it stands; a page's
// news while it follows reaches the pages after it as it adds to the
// circuit.
void frmOhmette::PassCircuitOn()
{
    if (passingCircuit_) {
        return;
    }
    const QScopedValueRollback<bool> passing(passingCircuit_, true);
    Circuit circuit;
    circuit.calculation = calculation_;
    for (const AdviceTab &tab : pages_) {
        if (tab.page != nullptr) {
            tab.page->AddTo(circuit);
        }
    }
    for (const AdviceTab &tab : pages_) {
        if (tab.page != nullptr) {
            tab.page->ShowCircuit(circuit);
            tab.page->AddTo(circuit);
        }
    }
    cmdCopyResults->setEnabled(calculation_.has_value());
}
