// The Pulsed page's controls and how they sit: how the LED is driven and by
// what, in one form, the LED's pulse rating in another beside or under it;
// then a message, a hint about the typed current, the verdict and each
// figure of the report on a labelled row, shown only where it has a text.
// The inputs start as the page starts, and only those of the way the LED
// is driven stand.
#include <array>
#include <string>
#include <utility>

#include <QFormLayout>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "pages/page_forms.h"
#include "pages/pulsed_view.h"
#include "pages/readable_figure.h"
#include "widgets/form_rows.h"
#include "widgets/plain_number_box.h"
#include "widgets/spoken_combo_box.h"
#include "widgets/spoken_note.h"

namespace {

// A number box's start, and what it may hold.
struct BoxStart {
    double start;
    double minimum;
    double maximum;
    int decimals;
};

constexpr BoxStart kBrightness{20, 0, 10000, 2};
constexpr BoxStart kPwmDuty{25, 0.1, 100, 1};
constexpr BoxStart kPwmFrequency{490, 1, 100000, 0};
constexpr BoxStart kDigits{4, 1, 64, 0};
constexpr BoxStart kSegments{8, 1, 64, 0};
constexpr BoxStart kPins{4, 2, 32, 0};
constexpr BoxStart kDigitTime{1, 0.001, 1000, 3};
constexpr BoxStart kOwnLimit{20, 0.1, 10000, 1};
constexpr BoxStart kOwnDrop{0.5, 0, 10, 2};
constexpr BoxStart kPulseSteady{30, 0.1, 100000, 2};
constexpr BoxStart kPulsePeak{100, 0.1, 100000, 1};
constexpr BoxStart kPulseDuty{10, 0.1, 100, 1};
constexpr BoxStart kPulseWidth{0.1, 0.001, 1000, 3};

// The report's figures on their rows, in the order they are read.
struct FigureName {
    const char *name;
    const char *caption;
    std::string ledcalc::PulsedReport::*text;
};

const std::array<FigureName, 13> kFigureNames{{
    {"lblPulsedCircuit", QT_TRANSLATE_NOOP("PulsedView", "Circuit:"), &ledcalc::PulsedReport::circuit},
    {"lblPulsedPeak", QT_TRANSLATE_NOOP("PulsedView", "Peak:"), &ledcalc::PulsedReport::peak},
    {"lblPulsedAverage", QT_TRANSLATE_NOOP("PulsedView", "Average:"), &ledcalc::PulsedReport::average},
    {"lblPulsedLedVolts", QT_TRANSLATE_NOOP("PulsedView", "LED at the peak:"),
     &ledcalc::PulsedReport::ledVolts},
    {"lblPulsedResistor", QT_TRANSLATE_NOOP("PulsedView", "Resistor:"), &ledcalc::PulsedReport::resistor},
    {"lblPulsedRange", QT_TRANSLATE_NOOP("PulsedView", "Current range:"),
     &ledcalc::PulsedReport::currentRange},
    {"lblPulsedRating", QT_TRANSLATE_NOOP("PulsedView", "Rating:"), &ledcalc::PulsedReport::rating},
    {"lblPulsedLine", QT_TRANSLATE_NOOP("PulsedView", "Common line:"), &ledcalc::PulsedReport::line},
    {"lblPulsedTransistor", QT_TRANSLATE_NOOP("PulsedView", "Transistor:"),
     &ledcalc::PulsedReport::transistor},
    {"lblPulsedLimits", QT_TRANSLATE_NOOP("PulsedView", "Limits:"), &ledcalc::PulsedReport::limits},
    {"lblPulsedPulseRating", QT_TRANSLATE_NOOP("PulsedView", "LED's rating:"),
     &ledcalc::PulsedReport::pulseRating},
    {"lblPulsedRefresh", QT_TRANSLATE_NOOP("PulsedView", "Refresh:"), &ledcalc::PulsedReport::refresh},
    {"lblPulsedAssumptions", QT_TRANSLATE_NOOP("PulsedView", "Assumes:"),
     &ledcalc::PulsedReport::assumptions},
}};

PlainNumberBox *MakeBox(QWidget *parent, const char *name, const BoxStart &box, const QString &tip)
{
    auto *input = new PlainNumberBox(parent, name, box.minimum, box.maximum, box.decimals);
    input->setToolTip(tip);
    return input;
}

SpokenComboBox *MakePartList(QWidget *parent, const char *name, const QString &tip)
{
    auto *list = new SpokenComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    for (const ledcalc::DrivePart part : ledcalc::kDriveParts) {
        list->addItem(QString::fromUtf8(ledcalc::FiguresOf(part).name));
    }
    list->setToolTip(tip);
    return list;
}

void SetStart(PlainNumberBox &box, const BoxStart &start)
{
    const QSignalBlocker quiet(box);
    box.setValue(start.start);
}

void SetStart(QComboBox &list, int index)
{
    const QSignalBlocker quiet(list);
    list.setCurrentIndex(index);
}

} // namespace

void PulsedView::CreateControls()
{
    CreateInputs();
    CreateFigures();
}

void PulsedView::CreateInputs()
{
    cboPulsedMode = new SpokenComboBox(this);
    cboPulsedMode->setObjectName(QStringLiteral("cboPulsedMode"));
    for (const ledcalc::DriveMode mode :
         {ledcalc::DriveMode::Steady, ledcalc::DriveMode::Pwm, ledcalc::DriveMode::Multiplexed,
          ledcalc::DriveMode::Charlieplexed}) {
        cboPulsedMode->addItem(QString::fromUtf8(ledcalc::DriveModeName(mode)));
    }
    cboPulsedMode->setToolTip(tr("Lit steadily, dimmed by PWM, one digit or row of several at a time, "
                                 "or one LED of those between a few pins at a time"));
    txtPulsedBrightness = MakeBox(this, "txtPulsedBrightness", kBrightness,
                                  tr("The current a steady LED would take for the brightness wanted; with "
                                     "PWM, the current while it is on"));
    txtPulsedDuty = MakeBox(this, "txtPulsedDuty", kPwmDuty, tr("The share of the time the LED is on"));
    txtPulsedFrequency = MakeBox(this, "txtPulsedFrequency", kPwmFrequency,
                                 tr("How often the PWM turns the LED on: 490 Hz is a common board's "
                                    "default"));
    txtPulsedDigits = MakeBox(this, "txtPulsedDigits", kDigits,
                              tr("The digits or rows lit one after another, each on a common line"));
    txtPulsedSegments = MakeBox(this, "txtPulsedSegments", kSegments,
                                tr("The segments or columns of each digit, lit at once at most (8 with "
                                   "the decimal point)"));
    txtPulsedPins = MakeBox(this, "txtPulsedPins", kPins,
                            tr("The pins the LEDs are charlieplexed over: N pins drive N \u00D7 (N - 1) "
                               "LEDs"));
    txtPulsedDigitTime = MakeBox(this, "txtPulsedDigitTime", kDigitTime,
                                 tr("How long each digit is lit in turn; charlieplexed, each LED"));
    cboSegmentPart =
        MakePartList(this, "cboSegmentPart", tr("What switches each LED's or segment's current"));
    cboCommonPart = MakePartList(this, "cboCommonPart",
                                 tr("What switches each digit's or row's common line, which carries every "
                                    "segment lit"));
    txtOwnPinLimit =
        MakeBox(this, "txtOwnPinLimit", kOwnLimit, tr("The most your pin may carry, from its datasheet"));
    txtOwnPinDrop = MakeBox(this, "txtOwnPinDrop", kOwnDrop,
                            tr("The voltage your pin loses at that current, from its datasheet"));
    txtPulseSteady = MakeBox(this, "txtPulseSteady", kPulseSteady,
                             tr("The LED's maximum continuous current, from its datasheet"));
    txtPulsePeak =
        MakeBox(this, "txtPulsePeak", kPulsePeak, tr("The LED's peak pulse current, from its datasheet"));
    txtPulseDuty =
        MakeBox(this, "txtPulseDuty", kPulseDuty, tr("The most share of the time the peak rating allows"));
    txtPulseWidth =
        MakeBox(this, "txtPulseWidth", kPulseWidth, tr("The longest pulse the peak rating allows"));
}

void PulsedView::CreateFigures()
{
    lblPulsedProblem = MakeNote(this, "lblPulsedProblem");
    lblPulsedProblem->hide();
    lblPulsedQuestion = MakeNote(this, "lblPulsedQuestion");
    lblPulsedQuestion->setAccessibleDescription(tr("Hint"));
    lblPulsedQuestion->hide();
    lblPulsedVerdict = MakeNote(this, "lblPulsedVerdict");
    MakeBold(*lblPulsedVerdict);
    lblPulsedVerdict->hide();
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        figures_.at(i) = {MakeFigureLabel(this, kFigureNames.at(i).name), kFigureNames.at(i).text};
    }
}

void PulsedView::LayOutControls()
{
    // On a wide window the boxes keep the width their values need.
    driveBox_ = new QWidget(this);
    driveForm_ = MakePageForm();
    driveForm_->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    driveBox_->setLayout(driveForm_);
    AddInputRow(*driveForm_, tr("&Driven:"), cboPulsedMode);
    AddInputRow(*driveForm_, tr("Brig&htness (steady mA):"), txtPulsedBrightness);
    AddInputRow(*driveForm_, tr("Du&ty (%):"), txtPulsedDuty);
    AddInputRow(*driveForm_, tr("PWM &frequency (Hz):"), txtPulsedFrequency);
    AddInputRow(*driveForm_, tr("D&igits or rows:"), txtPulsedDigits);
    AddInputRow(*driveForm_, tr("Segmen&ts per digit:"), txtPulsedSegments);
    AddInputRow(*driveForm_, tr("P&ins:"), txtPulsedPins);
    AddInputRow(*driveForm_, tr("Time per di&git (ms):"), txtPulsedDigitTime);
    AddInputRow(*driveForm_, tr("LED driven &by:"), cboSegmentPart);
    AddInputRow(*driveForm_, tr("C&ommon line driven by:"), cboCommonPart);
    AddInputRow(*driveForm_, tr("Your pin's li&mit (mA):"), txtOwnPinLimit);
    AddInputRow(*driveForm_, tr("&Your pin's drop (V):"), txtOwnPinDrop);

    ratingBox_ = new QWidget(this);
    ratingForm_ = MakePageForm();
    ratingForm_->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    ratingBox_->setLayout(ratingForm_);
    AddInputRow(*ratingForm_, tr("&Steady limit (mA):"), txtPulseSteady);
    AddInputRow(*ratingForm_, tr("Pea&k rating (mA):"), txtPulsePeak);
    AddInputRow(*ratingForm_, tr("&at duty (%):"), txtPulseDuty);
    AddInputRow(*ratingForm_, tr("for p&ulses up to (ms):"), txtPulseWidth);

    auto *inputs = new QWidget(this);
    inputsGrid_ = new QGridLayout(inputs);
    inputsGrid_->setContentsMargins(0, 0, 0, 0);
    inputsGrid_->addWidget(driveBox_, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    inputsGrid_->addWidget(ratingBox_, 1, 0, Qt::AlignTop | Qt::AlignLeft);
    inputColumns_ = 1;

    // A caption beside a figure of several lines stands at its first.
    figureForm_ = MakePageForm(Qt::AlignLeft | Qt::AlignTop);
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        figureForm_->addRow(tr(kFigureNames.at(i).caption), figures_.at(i).label);
    }

    // A message stands under the inputs, so that they never move.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(inputs);
    layout->addWidget(lblPulsedProblem);
    layout->addWidget(lblPulsedQuestion);
    layout->addWidget(lblPulsedVerdict);
    layout->addLayout(figureForm_);
    layout->addStretch();
}

// Every input as the page starts; the brightness and the steady limit
// until the circuit gives them.
void PulsedView::ResetInputs()
{
    SetStart(*cboPulsedMode, 0);
    for (const auto &[box, start] :
         {std::pair{txtPulsedBrightness, kBrightness}, std::pair{txtPulsedDuty, kPwmDuty},
          std::pair{txtPulsedFrequency, kPwmFrequency}, std::pair{txtPulsedDigits, kDigits},
          std::pair{txtPulsedSegments, kSegments}, std::pair{txtPulsedPins, kPins},
          std::pair{txtPulsedDigitTime, kDigitTime}, std::pair{txtOwnPinLimit, kOwnLimit},
          std::pair{txtOwnPinDrop, kOwnDrop}, std::pair{txtPulseSteady, kPulseSteady},
          std::pair{txtPulsePeak, kPulsePeak}, std::pair{txtPulseDuty, kPulseDuty},
          std::pair{txtPulseWidth, kPulseWidth}}) {
        SetStart(*box, start);
    }
    // The first part listed is the usual board's pin.
    SetStart(*cboSegmentPart, 0);
    SetStart(*cboCommonPart, 0);
}
