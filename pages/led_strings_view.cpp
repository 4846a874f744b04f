// The strings page at work: asks advice/ for the plan's report whenever an
// input, the typed values or the worst case change, and shows it; a new
// circuit starts from the page's own numbers.
#include "pages/led_strings_view.h"

#include <algorithm>
#include <cmath>

#include <QBoxLayout>
#include <QFormLayout>

#include "pages/current_chart_view.h"
#include "pages/readable_figure.h"
#include "pages/strings_picture.h"
#include "widgets/plain_number_box.h"
#include "widgets/spoken_note.h"

LedStringsView::LedStringsView(QWidget *parent) : AdvicePage(tr("LED strings"), parent)
{
    setObjectName(QStringLiteral("grpLedStrings"));
    CreateControls();
    LayOutControls();
    for (PlainNumberBox *box : {txtLedCount, txtLowestShare}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &LedStringsView::Refresh);
    }
    connect(txtLowestShare, &QDoubleSpinBox::valueChanged, this, &LedStringsView::circuitChanged);
    Refresh();
}

AdvicePageKind LedStringsView::Kind()
{
    return {tr("&LED strings"), QStringLiteral("pgLedStrings"), &BuildAdvicePage<LedStringsView>};
}

void LedStringsView::ShowCircuit(const Circuit &circuit)
{
    typed_ = circuit.typed;
    series_ = circuit.series;
    worst_ = circuit.worst;
    Refresh();
}

void LedStringsView::AddTo(Circuit &circuit) const
{
    circuit.lowestShare = LowestShare();
}

// Quietly: the next ShowCircuit plans once with the new typed values, rather
// than each box planning with the last circuit's.
void LedStringsView::StartNewCircuit()
{
    const QSignalBlocker quietCount(txtLedCount);
    const QSignalBlocker quietShare(txtLowestShare);
    txtLedCount->setValue(kDefaultLeds);
    txtLowestShare->setValue(kDefaultSharePercent);
    seen_ = isVisible();
}

ledcalc::StringsQuestion LedStringsView::Question() const
{
    const Circuit::Typed typed = typed_.value_or(Circuit::Typed{});
    ledcalc::StringsQuestion question;
    question.ledCount = static_cast<int>(std::lround(txtLedCount->value()));
    question.supplyVolts = typed.sourceVolts;
    question.ledVolts = typed.ledVolts;
    question.amps = typed.currentAmps;
    question.series = series_;
    question.worst = worst_;
    question.worst.lowestShare = LowestShare();
    return question;
}

double LedStringsView::LowestShare() const
{
    return txtLowestShare->value() / 100.0;
}

std::string LedStringsView::SummarySection() const
{
    if (report_.kinds.empty() || !seen_) {
        return {};
    }
    return ledcalc::StringsSummary(Question(), report_);
}

QList<QWidget *> LedStringsView::TabOrder() const
{
    return QList<QWidget *>{txtLedCount, txtLowestShare} + ScreenReaderStops();
}

QList<QWidget *> LedStringsView::ScreenReaderStops() const
{
    QList<QWidget *> stops{lblStringsMismatch,        lblStringsFrom, lblStringsProblem,
                           lblStringsCurrentQuestion, lblArrangement, lblStringsVerdict};
    for (const KindLabels &kind : kinds_) {
        stops += kind.Figures();
    }
    stops += picStringsChart;
    return stops + QList<QWidget *>{lblWhyNotLonger,   lblSupplyCurrent,     lblSupplyPower, lblLedsPower,
                                    lblResistorsPower, lblStringsEfficiency, lblNoParallel};
}

void LedStringsView::Refresh()
{
    const ledcalc::StringsReport before = report_;
    report_ = ledcalc::ReportStrings(Question());

    // A new plan is spoken once, by its arrangement line appearing afresh,
    // and so is a message; the figures change silently.
    AnnounceNote(*lblStringsMismatch, report_.mismatch, before.mismatch);
    AnnounceNote(*lblStringsProblem, report_.problem, before.problem);
    AnnounceNote(*lblStringsCurrentQuestion, report_.currentQuestion, before.currentQuestion);
    figures_->setVisible(report_.problem.empty() && report_.mismatch.empty());
    AnnounceNote(*lblArrangement, report_.arrangement, before.arrangement);
    ShowFigureOrNone(*lblStringsVerdict, report_.verdict);
    // The first box says what its number gives, so that a reader turning to
    // the page hears the plan with the box the focus lands in.
    const std::string plan = report_.mismatch + report_.problem + report_.arrangement;
    txtLedCount->setAccessibleDescription(QString::fromStdString(ledcalc::SpokenText(plan)));

    std::vector<StringsPicture::Row> rows;
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        const ledcalc::StringKindReport *kind = i < report_.kinds.size() ? &report_.kinds[i] : nullptr;
        ShowKind(kinds_.at(i), kind);
        if (kind != nullptr) {
            rows.push_back({kind->leds, kind->count, kind->resistor});
        }
    }
    picStrings->SetRows(rows);
    picStrings->setAccessibleName(QString::fromStdString(report_.arrangement));
    picStrings->setAccessibleDescription(QString::fromStdString(report_.pictureDescription));
    picStringsChart->SetChart(report_.chart);

    ShowFigureOrNone(*lblWhyNotLonger, report_.whyNotLonger);
    ShowFigureOrNone(*lblSupplyCurrent, report_.supplyCurrent);
    ShowFigureOrNone(*lblSupplyPower, report_.supplyPower);
    ShowFigureOrNone(*lblLedsPower, report_.ledPower);
    ShowFigureOrNone(*lblResistorsPower, report_.resistorPower);
    ShowFigureOrNone(*lblStringsEfficiency, report_.efficiency);
    ArrangeKindsAndChart();
}

// Beside the chart the kinds keep the width their figures need on one line;
// the chart takes the rest where that leaves it room.
void LedStringsView::showEvent(QShowEvent *event)
{
    AdvicePage::showEvent(event);
    seen_ = true;
}

void LedStringsView::resizeEvent(QResizeEvent *event)
{
    AdvicePage::resizeEvent(event);
    ArrangeKindsAndChart();
}

void LedStringsView::ArrangeKindsAndChart()
{
    constexpr int kChartChars = 40;
    // A form's captions take the width of the widest, its figures likewise.
    int captions = 0;
    int figures = 0;
    for (const KindLabels &kind : kinds_) {
        const auto *form = qobject_cast<QFormLayout *>(kind.box->layout());
        for (QWidget *field : kind.Figures()) {
            if (const QWidget *caption = form->labelForField(field)) {
                captions = std::max(captions, caption->sizeHint().width());
            }
            const auto *figure = qobject_cast<QLabel *>(field);
            figures = std::max(figures, figure->fontMetrics().horizontalAdvance(figure->text()));
        }
    }
    const auto *form = qobject_cast<QFormLayout *>(kinds_.front().box->layout());
    // A little more than the text: a label keeps a margin round it.
    const int kindsWidth =
        captions + std::max(0, form->horizontalSpacing()) + figures + 2 * fontMetrics().averageCharWidth();
    const QMargins margins = layout()->contentsMargins();
    const bool beside =
        width() - margins.left() - margins.right() >=
        kindsWidth + kindsAndChart_->spacing() + fontMetrics().averageCharWidth() * kChartChars;
    kindsAndChart_->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    kindsColumn_->setMinimumWidth(beside ? kindsWidth : 0);
}

void LedStringsView::ShowKind(KindLabels &labels, const ledcalc::StringKindReport *kind)
{
    labels.box->setVisible(kind != nullptr);
    const ledcalc::StringKindReport shown = kind != nullptr ? *kind : ledcalc::StringKindReport{};
    ShowFigureOrNone(*labels.title, shown.title);
    ShowFigureOrNone(*labels.resistor, shown.resistor);
    ShowFigureOrNone(*labels.bands, shown.bands);
    ShowFigureOrNone(*labels.smdCode, shown.smdCode);
    ShowFigureOrNone(*labels.current, shown.current);
    ShowFigureOrNone(*labels.currentRange, shown.currentRange);
    ShowFigureOrNone(*labels.resistorVolts, shown.resistorVolts);
    ShowFigureOrNone(*labels.resistorWatts, shown.resistorWatts);
    ShowFigureOrNone(*labels.rating, shown.rating);
    ShowFigureOrNone(*labels.chip, shown.chip);
}
