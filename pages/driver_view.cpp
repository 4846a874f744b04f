// The Driver page at work: asks advice/ for the drivers' report whenever an
// input, the typed values, the series or the worst case change, and shows
// it; a new circuit starts from one LED and typical figures; the kinds
// stand in as many columns as the page is wide enough for.
#include "pages/driver_view.h"

#include <algorithm>
#include <cmath>

#include <QFormLayout>
#include <QGridLayout>

#include "pages/current_chart_view.h"
#include "pages/readable_figure.h"
#include "widgets/plain_number_box.h"
#include "widgets/spoken_combo_box.h"
#include "widgets/spoken_note.h"

using ledcalc::DriverKind;
using ledcalc::kDriverKinds;

namespace {

// The width a kind's column needs, in characters, and the most columns.
constexpr int kKindChars = 48;
constexpr int kMostKindColumns = 3;

// The kinds the user may give figures of their own: all but the resistor.
DriverKind OwnKindAt(int index)
{
    const int last = static_cast<int>(kDriverKinds.size()) - 2;
    return kDriverKinds.at(static_cast<std::size_t>(std::clamp(index, 0, last)) + 1);
}

} // namespace

DriverView::DriverView(QWidget *parent) : AdvicePage(tr("Driver"), parent)
{
    setObjectName(QStringLiteral("grpDriver"));
    CreateControls();
    LayOutControls();
    ShowTypicalFigures();
    connect(cboOwnKind, &QComboBox::currentIndexChanged, this, &DriverView::FillOwnFigures);
    for (PlainNumberBox *box : {txtSeriesLeds, txtOwnHeadroom, txtOwnAccuracy}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!filling_) {
                Refresh();
            }
        });
    }
    Refresh();
}

AdvicePageKind DriverView::Kind()
{
    return {tr("Dri&ver"), QStringLiteral("pgDriver"), &BuildAdvicePage<DriverView>};
}

void DriverView::ShowCircuit(const Circuit &circuit)
{
    // A circuit passed on again unchanged asks for no new report: the
    // hours on cells are run down anew for each.
    const bool same = shown_ && circuit.checkedOhms == checkedOhms_ && circuit.series == series_ &&
                      circuit.worst == worst_ && circuit.cells == cells_;
    if (same) {
        return;
    }
    shown_ = true;
    checkedOhms_ = circuit.checkedOhms;
    series_ = circuit.series;
    worst_ = circuit.worst;
    cells_ = circuit.cells;
    Refresh();
}

// Quietly: the next ShowCircuit compares once with the new circuit, rather
// than each box comparing with the last one.
void DriverView::StartNewCircuit()
{
    {
        const QSignalBlocker quietLeds(txtSeriesLeds);
        const QSignalBlocker quietKind(cboOwnKind);
        txtSeriesLeds->setValue(1);
        cboOwnKind->setCurrentIndex(0);
    }
    ShowTypicalFigures();
    seen_ = isVisible();
    shown_ = false; // the boxes reset quietly: the next circuit is shown whatever it is
}

// Another kind picked: its typical figures, for the user to change.
void DriverView::FillOwnFigures()
{
    ShowTypicalFigures();
    Refresh();
}

// The kind's typical figures in the boxes, the page left as it was.
void DriverView::ShowTypicalFigures()
{
    const ledcalc::DriverFigures typical = ledcalc::TypicalFigures(OwnKindAt(cboOwnKind->currentIndex()));
    filling_ = true;
    txtOwnHeadroom->setValue(typical.headroomVolts);
    txtOwnAccuracy->setValue(typical.accuracy * 100);
    filling_ = false;
}

ledcalc::DriverQuestion DriverView::Question() const
{
    ledcalc::DriverQuestion question;
    question.worst = worst_;
    question.series = series_;
    question.checkedOhms = checkedOhms_;
    question.leds = static_cast<int>(std::lround(txtSeriesLeds->value()));
    const DriverKind own = OwnKindAt(cboOwnKind->currentIndex());
    const ledcalc::DriverFigures typical = ledcalc::TypicalFigures(own);
    // Through the boxes' own rounding, so that untouched boxes are typical.
    const auto rounded = [](const PlainNumberBox *box, double value) {
        return box->valueFromText(box->textFromValue(value));
    };
    const ledcalc::DriverFigures shown{txtOwnHeadroom->value(), txtOwnAccuracy->value() / 100};
    if (shown.headroomVolts != rounded(txtOwnHeadroom, typical.headroomVolts) ||
        txtOwnAccuracy->value() != rounded(txtOwnAccuracy, typical.accuracy * 100)) {
        question.ownKind = own;
        question.ownFigures = shown;
    }
    return question;
}

std::string DriverView::SummarySection() const
{
    if (!seen_ || report_.kinds.empty()) {
        return {};
    }
    return ledcalc::DriversSummary(Question(), report_);
}

QList<QWidget *> DriverView::TabOrder() const
{
    return QList<QWidget *>{txtSeriesLeds, cboOwnKind, txtOwnHeadroom, txtOwnAccuracy} + ScreenReaderStops();
}

QList<QWidget *> DriverView::ScreenReaderStops() const
{
    QList<QWidget *> stops{lblDriverMismatch, lblDriverFrom,    lblDriverCircuit,
                           lblDriverProblem,  lblDriverVerdict, lblDriverCurrentQuestion,
                           picDriverChart};
    for (const KindLabels &kind : kinds_) {
        stops += kind.Figures();
    }
    return stops + QList<QWidget *>{lblDriverAssumptions};
}

void DriverView::Refresh()
{
    const ledcalc::DriverReport before = report_;
    report_ = ledcalc::ReportDriversOn(Question(), cells_);
    // A message, and a new verdict, are spoken once as they come; the
    // figures change silently.
    AnnounceNote(*lblDriverMismatch, report_.mismatch, before.mismatch);
    AnnounceNote(*lblDriverProblem, report_.problem, before.problem);
    ShowFigureOrNone(*lblDriverCircuit, report_.circuit);
    figures_->setVisible(report_.problem.empty() && report_.mismatch.empty());
    AnnounceNote(*lblDriverVerdict, report_.verdict, before.verdict);
    AnnounceNote(*lblDriverCurrentQuestion, report_.currentQuestion, before.currentQuestion);
    // The first box says what the page concludes, so that a reader turning
    // to the page hears it with the box the focus lands in.
    txtSeriesLeds->setAccessibleDescription(QString::fromStdString(
        ledcalc::SpokenText(report_.mismatch + report_.problem + report_.verdict +
                            (report_.currentQuestion.empty() ? "" : " ") + report_.currentQuestion)));
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        ShowKind(kinds_.at(i), i < report_.kinds.size() ? &report_.kinds[i] : nullptr);
    }
    picDriverChart->SetChart(report_.chart);
    ShowFigureOrNone(*lblDriverAssumptions, report_.general);
}

void DriverView::ShowKind(KindLabels &labels, const ledcalc::DriverKindReport *kind)
{
    const ledcalc::DriverKindReport shown = kind != nullptr ? *kind : ledcalc::DriverKindReport{};
    ShowFigureOrNone(*labels.title, shown.title);
    ShowFigureOrNone(*labels.current, shown.current);
    ShowFigureOrNone(*labels.regulates, shown.regulates);
    ShowFigureOrNone(*labels.power, shown.power);
    ShowFigureOrNone(*labels.efficiency, shown.efficiency);
    ShowFigureOrNone(*labels.parts, shown.parts);
    ShowFigureOrNone(*labels.verdict, shown.verdict);
    ShowFigureOrNone(*labels.bright, shown.bright);
    // The hours' row stands only where the supply is cells.
    const bool onCells = !shown.bright.empty();
    if (auto *form = qobject_cast<QFormLayout *>(labels.box->layout())) {
        form->setRowVisible(labels.bright, onCells);
    }
    ShowFigureOrNone(*labels.assumes, shown.assumes);
}

void DriverView::showEvent(QShowEvent *event)
{
    AdvicePage::showEvent(event);
    seen_ = true;
}

void DriverView::resizeEvent(QResizeEvent *event)
{
    AdvicePage::resizeEvent(event);
    ArrangeKinds();
}

// One kind a column where the page is narrow; two or three side by side
// where it is wide enough for their texts to wrap little.
void DriverView::ArrangeKinds()
{
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    const int columns =
        std::clamp(room / (fontMetrics().averageCharWidth() * kKindChars), 1, kMostKindColumns);
    if (columns == kindColumns_) {
        return;
    }
    kindColumns_ = columns;
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        const int at = static_cast<int>(i);
        kindsGrid_->removeWidget(kinds_.at(i).box);
        kindsGrid_->addWidget(kinds_.at(i).box, at / columns, at % columns, Qt::AlignTop);
    }
    for (int column = 0; column < kMostKindColumns; ++column) {
        kindsGrid_->setColumnStretch(column, column < columns ? 1 : 0);
    }
}
