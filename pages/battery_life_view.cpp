// The battery section at work: fills the capacity with the cells' typical
// one when other cells are chosen, asks advice/ for the report whenever the
// circuit or the capacity changes, and shows it.
#include "pages/battery_life_view.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "pages/current_chart_view.h"
#include "pages/page_forms.h"
#include "pages/readable_figure.h"
#include "widgets/form_rows.h"
#include "widgets/plain_number_box.h"
#include "widgets/spoken_note.h"

namespace {

constexpr double kMostMilliampHours = 100000;

} // namespace

BatteryLifeView::BatteryLifeView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlBatteryLife"));
    auto *heading = new QLabel(tr("Battery life"), this);
    heading->setObjectName(QStringLiteral("lblBatteryHeading"));
    MakeBold(*heading);
    txtBatteryCapacity = new PlainNumberBox(this, "txtBatteryCapacity", 1, kMostMilliampHours, 0);
    txtBatteryCapacity->setToolTip(tr("One cell's capacity at a light load, from its datasheet; the typical "
                                      "one until you type your own"));
    lblBatteryCells = MakeFigureLabel(this, "lblBatteryCells");
    lblBatteryBasis = MakeFigureLabel(this, "lblBatteryBasis");
    lblBatteryOverSteady = MakeNote(this, "lblBatteryOverSteady");
    lblBatteryOverSteady->setAccessibleDescription(tr("Warning"));
    lblBatteryOverSteady->hide();
    lblBatteryPlain = MakeFigureLabel(this, "lblBatteryPlain");
    picBatteryChart = new CurrentChartView(this);
    picBatteryChart->setObjectName(QStringLiteral("picBatteryChart"));
    picBatteryChart->setAccessibleName(tr("Chart of the LED current over the hours"));

    QFormLayout *inputs = MakePageForm(Qt::AlignLeft | Qt::AlignTop);
    inputs->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    AddInputRow(*inputs, tr("&Battery capacity (mAh):"), txtBatteryCapacity);
    QFormLayout *cells = MakePageForm(Qt::AlignLeft | Qt::AlignTop);
    cells->addRow(tr("Cells:"), lblBatteryCells);
    QFormLayout *plain = MakePageForm(Qt::AlignLeft | Qt::AlignTop);
    plain->addRow(tr("Plain estimate:"), lblBatteryPlain);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addLayout(inputs);
    layout->addLayout(cells);
    layout->addWidget(lblBatteryBasis);
    layout->addWidget(lblBatteryOverSteady);
    layout->addWidget(MakeLoadBox(loads_.at(0), "lblBatteryResistor"));
    layout->addWidget(MakeLoadBox(loads_.at(1), "lblBatteryDriver"));
    layout->addLayout(plain);
    layout->addWidget(picBatteryChart);

    connect(txtBatteryCapacity, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!filling_) {
            Refresh();
            emit capacityChanged();
        }
    });
    hide();
}

QWidget *BatteryLifeView::MakeLoadBox(LoadLabels &labels, const char *prefix)
{
    const auto make = [prefix](QWidget *parent, const char *role) {
        const QByteArray name = QByteArray(prefix) + role;
        return MakeFigureLabel(parent, name.constData());
    };
    auto *box = new QWidget(this);
    labels.box = box;
    labels.title = make(box, "Title");
    MakeBold(*labels.title);
    labels.bright = make(box, "Bright");
    labels.end = make(box, "End");
    labels.charge = make(box, "Charge");
    labels.worst = make(box, "Worst");
    QFormLayout *form = MakePageForm(Qt::AlignLeft | Qt::AlignTop);
    form->addRow(labels.title);
    form->addRow(tr("Bright enough:"), labels.bright);
    form->addRow(tr("Runs:"), labels.end);
    form->addRow(tr("Charge used:"), labels.charge);
    form->addRow(tr("Worst corner:"), labels.worst);
    box->setLayout(form);
    return box;
}

void BatteryLifeView::ShowBattery(const std::optional<ledcalc::BatteryQuestion> &question)
{
    const bool otherCells = question && (!question_ || question_->cells.cell != question->cells.cell);
    question_ = question;
    if (otherCells) {
        // Other cells: their typical capacity, for the user to change.
        filling_ = true;
        txtBatteryCapacity->setValue(ledcalc::TypicalCapacity(ledcalc::KindOf(question->cells.cell)));
        filling_ = false;
    }
    setVisible(question.has_value());
    Refresh();
}

double BatteryLifeView::CapacityMilliampHours() const
{
    if (!question_) {
        return 0;
    }
    // The typical capacity, as the box shows it, counts as no capacity of the user's.
    const double typical = ledcalc::TypicalCapacity(ledcalc::KindOf(question_->cells.cell));
    const double typed = txtBatteryCapacity->value();
    return typed == txtBatteryCapacity->valueFromText(txtBatteryCapacity->textFromValue(typical)) ? 0 : typed;
}

void BatteryLifeView::Refresh()
{
    if (!question_) {
        report_ = {};
        return;
    }
    ledcalc::BatteryQuestion question = *question_;
    question.capacityMilliampHours = CapacityMilliampHours();
    const ledcalc::BatteryReport before = report_;
    report_ = ledcalc::ReportBattery(question);
    ShowFigureOrNone(*lblBatteryCells, report_.problem.empty() ? report_.cells : report_.problem);
    ShowFigureOrNone(*lblBatteryBasis, report_.basis);
    AnnounceNote(*lblBatteryOverSteady, report_.overSteady, before.overSteady);
    for (std::size_t i = 0; i < loads_.size(); ++i) {
        LoadLabels &labels = loads_.at(i);
        const ledcalc::LoadLife life = i < report_.loads.size() ? report_.loads[i] : ledcalc::LoadLife{};
        labels.box->setVisible(i < report_.loads.size());
        ShowFigureOrNone(*labels.title, life.title);
        ShowFigureOrNone(*labels.bright, life.bright);
        ShowFigureOrNone(*labels.end, life.end);
        ShowFigureOrNone(*labels.charge, life.charge);
        ShowFigureOrNone(*labels.worst, life.worst);
        if (auto *form = qobject_cast<QFormLayout *>(labels.box->layout())) {
            form->setRowVisible(labels.worst, !life.worst.empty());
        }
    }
    ShowFigureOrNone(*lblBatteryPlain, report_.plain);
    picBatteryChart->SetChart(report_.chart);
}

std::string BatteryLifeView::SummarySection() const
{
    return question_ ? ledcalc::BatterySummary(report_) : std::string();
}

QList<QWidget *> BatteryLifeView::TabOrder() const
{
    return QList<QWidget *>{txtBatteryCapacity} + ScreenReaderStops();
}

QList<QWidget *> BatteryLifeView::ScreenReaderStops() const
{
    QList<QWidget *> stops{lblBatteryCells, lblBatteryBasis, lblBatteryOverSteady};
    for (const LoadLabels &labels : loads_) {
        stops += labels.Figures();
    }
    return stops + QList<QWidget *>{lblBatteryPlain, picBatteryChart};
}
