// The Pulsed page at work: asks advice/pulsed/ for its report whenever an
// input, the typed current, the series or the worst case change, and shows
// it; the inputs that do not apply to the way the LED is driven stand
// hidden; a new circuit starts every input afresh.
#include "pages/pulsed_view.h"

#include <algorithm>
#include <cmath>

#include <QFormLayout>
#include <QGridLayout>
#include <QSignalBlocker>

#include "pages/readable_figure.h"
#include "widgets/form_rows.h"
#include "widgets/plain_number_box.h"
#include "widgets/spoken_combo_box.h"
#include "widgets/spoken_note.h"

using ledcalc::DriveMode;
using ledcalc::kDriveParts;

namespace {

// Between the two columns of inputs, a few of the grid's spacings.
constexpr int kColumnGapSpacings = 4;

// The part a list of kDriveParts stands on.
ledcalc::DrivePart PartAt(int index)
{
    const int last = static_cast<int>(kDriveParts.size()) - 1;
    return kDriveParts.at(static_cast<std::size_t>(std::clamp(index, 0, last)));
}

} // namespace

PulsedView::PulsedView(QWidget *parent) : AdvicePage(tr("Pulsed"), parent)
{
    setObjectName(QStringLiteral("grpPulsed"));
    CreateControls();
    LayOutControls();
    ResetInputs();
    ShowRowsOfMode();
    ConnectInputs();
    Refresh();
}

AdvicePageKind PulsedView::Kind()
{
    return {tr("Puls&ed"), QStringLiteral("pgPulsed"), &BuildAdvicePage<PulsedView>};
}

void PulsedView::ConnectInputs()
{
    for (SpokenComboBox *list : {cboPulsedMode, cboSegmentPart, cboCommonPart}) {
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            ShowRowsOfMode();
            Refresh();
        });
    }
    for (PlainNumberBox *box : {txtPulsedBrightness, txtPulsedDuty, txtPulsedFrequency, txtPulsedDigits,
                                txtPulsedSegments, txtPulsedPins, txtPulsedDigitTime, txtOwnPinLimit,
                                txtOwnPinDrop, txtPulseSteady, txtPulsePeak, txtPulseDuty, txtPulseWidth}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &PulsedView::Refresh);
    }
    connect(txtPulsedBrightness, &QDoubleSpinBox::valueChanged, this, [this] { brightnessTyped_ = true; });
    connect(txtPulseSteady, &QDoubleSpinBox::valueChanged, this, [this] { steadyTyped_ = true; });
}

void PulsedView::ShowCircuit(const Circuit &circuit)
{
    // The same circuit passed on again asks for no new report.
    if (shown_ && circuit.series == series_ && circuit.worst == worst_ && circuit.typed == typed_) {
        return;
    }
    shown_ = true;
    series_ = circuit.series;
    worst_ = circuit.worst;
    typed_ = circuit.typed;
    FollowCircuit();
    Refresh();
}

// Quietly, as the page's own writing: the typed current as the brightness
// and the worst case's limit as the LED's steady one.
void PulsedView::FollowCircuit()
{
    constexpr double kStartSteadyMilliamps = 30;
    if (!brightnessTyped_ && typed_.has_value()) {
        const QSignalBlocker quiet(txtPulsedBrightness);
        txtPulsedBrightness->setValue(typed_->currentAmps * 1000);
    }
    if (!steadyTyped_) {
        const QSignalBlocker quiet(txtPulseSteady);
        txtPulseSteady->setValue(worst_.limitAmps > 0 ? worst_.limitAmps * 1000 : kStartSteadyMilliamps);
    }
}

// Quietly: the next ShowCircuit reports once on the new circuit, rather
// than each box on the last one.
void PulsedView::StartNewCircuit()
{
    ResetInputs();
    ShowRowsOfMode();
    brightnessTyped_ = false;
    steadyTyped_ = false;
    seen_ = isVisible();
    shown_ = false; // the boxes reset quietly: the next circuit is shown whatever it is
}

std::string PulsedView::SummarySection() const
{
    if (!seen_) {
        return {};
    }
    return ledcalc::PulsedSummary(Question(), report_);
}

QList<QWidget *> PulsedView::TabOrder() const
{
    return QList<QWidget *>{cboPulsedMode,   txtPulsedBrightness, txtPulsedDuty,  txtPulsedFrequency,
                            txtPulsedDigits, txtPulsedSegments,   txtPulsedPins,  txtPulsedDigitTime,
                            cboSegmentPart,  cboCommonPart,       txtOwnPinLimit, txtOwnPinDrop,
                            txtPulseSteady,  txtPulsePeak,        txtPulseDuty,   txtPulseWidth} +
           ScreenReaderStops();
}

QList<QWidget *> PulsedView::ScreenReaderStops() const
{
    QList<QWidget *> stops{lblPulsedProblem, lblPulsedQuestion, lblPulsedVerdict};
    for (const FigureRow &row : figures_) {
        stops << row.label;
    }
    return stops;
}

DriveMode PulsedView::Mode() const
{
    // The list holds the ways in DriveMode's order.
    constexpr int kLast = static_cast<int>(DriveMode::Charlieplexed);
    return static_cast<DriveMode>(std::clamp(cboPulsedMode->currentIndex(), 0, kLast));
}

ledcalc::PulsedQuestion PulsedView::Question() const
{
    constexpr double kMilli = 1e-3;
    constexpr double kPercent = 1e-2;
    ledcalc::PulsedQuestion question;
    question.worst = worst_;
    question.series = series_;
    question.mode = Mode();
    question.brightnessAmps = txtPulsedBrightness->value() * kMilli;
    question.pwmDuty = txtPulsedDuty->value() * kPercent;
    question.pwmHertz = txtPulsedFrequency->value();
    question.digits = static_cast<int>(std::lround(txtPulsedDigits->value()));
    question.segments = static_cast<int>(std::lround(txtPulsedSegments->value()));
    question.pins = static_cast<int>(std::lround(txtPulsedPins->value()));
    question.digitSeconds = txtPulsedDigitTime->value() * kMilli;
    question.rating = {txtPulseSteady->value() * kMilli, txtPulsePeak->value() * kMilli,
                       txtPulseDuty->value() * kPercent, txtPulseWidth->value() * kMilli};
    question.segmentPart = PartAt(cboSegmentPart->currentIndex());
    question.commonPart = PartAt(cboCommonPart->currentIndex());
    question.own = {txtOwnPinLimit->value() * kMilli, txtOwnPinDrop->value()};
    return question;
}

void PulsedView::Refresh()
{
    const ledcalc::PulsedReport before = report_;
    report_ = ledcalc::ReportPulsed(Question());
    // A message, and a new verdict, are spoken once as they come; the
    // figures change silently.
    AnnounceNote(*lblPulsedProblem, report_.problem, before.problem);
    AnnounceNote(*lblPulsedQuestion, report_.currentQuestion, before.currentQuestion);
    AnnounceNote(*lblPulsedVerdict, report_.verdict, before.verdict);
    for (const FigureRow &row : figures_) {
        const std::string &text = report_.*row.text;
        ShowFigureOrNone(*row.label, text);
        figureForm_->setRowVisible(row.label, !text.empty());
    }
    // The first input says what the page concludes, so that a reader
    // turning to the page hears it with the list the focus lands in.
    const std::string question = report_.currentQuestion.empty() ? "" : " " + report_.currentQuestion;
    cboPulsedMode->setAccessibleDescription(
        QString::fromStdString(ledcalc::SpokenText(report_.problem + report_.verdict + question)));
}

// Only the inputs of the way the LED is driven stand, each with its
// caption; a pin of the user's own asks for its figures wherever it drives.
void PulsedView::ShowRowsOfMode()
{
    const DriveMode mode = Mode();
    const bool pwm = mode == DriveMode::Pwm;
    const bool multiplexed = mode == DriveMode::Multiplexed;
    const bool charlieplexed = mode == DriveMode::Charlieplexed;
    const bool ownPin = PartAt(cboSegmentPart->currentIndex()) == ledcalc::DrivePart::OwnPin ||
                        (multiplexed && PartAt(cboCommonPart->currentIndex()) == ledcalc::DrivePart::OwnPin);
    driveForm_->setRowVisible(txtPulsedDuty, pwm);
    driveForm_->setRowVisible(txtPulsedFrequency, pwm);
    driveForm_->setRowVisible(txtPulsedDigits, multiplexed);
    driveForm_->setRowVisible(txtPulsedSegments, multiplexed);
    driveForm_->setRowVisible(txtPulsedPins, charlieplexed);
    driveForm_->setRowVisible(txtPulsedDigitTime, multiplexed || charlieplexed);
    driveForm_->setRowVisible(cboCommonPart, multiplexed);
    driveForm_->setRowVisible(txtOwnPinLimit, ownPin);
    driveForm_->setRowVisible(txtOwnPinDrop, ownPin);
    // Multiplexed, the first part drives the segments.
    const QString partCaption = multiplexed ? tr("Segments driven &by:") : tr("LED driven &by:");
    if (auto *caption = qobject_cast<QLabel *>(driveForm_->labelForField(cboSegmentPart))) {
        caption->setText(partCaption);
        caption->setAccessibleName(SpokenCaption(partCaption));
    }
    cboSegmentPart->setAccessibleName(SpokenCaption(partCaption));
    ArrangeInputs(); // the drive's form grows or shrinks with its rows
}

void PulsedView::showEvent(QShowEvent *event)
{
    AdvicePage::showEvent(event);
    seen_ = true;
}

void PulsedView::resizeEvent(QResizeEvent *event)
{
    AdvicePage::resizeEvent(event);
    ArrangeInputs();
}

// The pulse rating beside the drive where the page has room for both
// forms as wide as they would be; under it where not.
void PulsedView::ArrangeInputs()
{
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    const int both = driveBox_->sizeHint().width() + inputsGrid_->horizontalSpacing() * kColumnGapSpacings +
                     ratingBox_->sizeHint().width();
    const int columns = room >= both ? 2 : 1;
    if (columns == inputColumns_) {
        return;
    }
    inputColumns_ = columns;
    inputsGrid_->removeWidget(ratingBox_);
    if (columns == 2) {
        inputsGrid_->addWidget(ratingBox_, 0, 1, Qt::AlignTop | Qt::AlignLeft);
    } else {
        inputsGrid_->addWidget(ratingBox_, 1, 0, Qt::AlignTop | Qt::AlignLeft);
    }
    inputsGrid_->setColumnStretch(1, columns == 2 ? 1 : 0);
}
