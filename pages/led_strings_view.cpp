// The strings page at work: asks advice/ for the plan's report whenever an
// input, the typed values or the worst case change, and shows it.
#include "pages/led_strings_view.h"

#include <cmath>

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
    Refresh();
}

void LedStringsView::ShowDesign(const std::optional<Typed> &typed, ledcalc::ESeries series,
                                const ledcalc::WorstCaseQuestion &worst)
{
    typed_ = typed;
    series_ = series;
    worst_ = worst;
    Refresh();
}

ledcalc::StringsQuestion LedStringsView::Question() const
{
    const Typed typed = typed_.value_or(Typed{});
    ledcalc::StringsQuestion question;
    question.ledCount = static_cast<int>(std::lround(txtLedCount->value()));
    question.supplyVolts = typed.sourceVolts;
    question.ledVolts = typed.ledVolts;
    question.amps = typed.currentAmps;
    question.series = series_;
    question.worst = worst_;
    question.lowestShare = txtLowestShare->value() / 100.0;
    return question;
}

std::string LedStringsView::SummarySection() const
{
    if (report_.kinds.empty()) {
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
    QList<QWidget *> stops{lblStringsFrom, lblStringsProblem, lblArrangement};
    for (const KindLabels &kind : kinds_) {
        stops += kind.Figures();
    }
    return stops + QList<QWidget *>{lblWhyNotLonger,   lblSupplyCurrent,     lblSupplyPower, lblLedsPower,
                                    lblResistorsPower, lblStringsEfficiency, lblNoParallel};
}

void LedStringsView::Refresh()
{
    const ledcalc::StringsReport before = report_;
    report_ = ledcalc::ReportStrings(Question());

    // A new plan is spoken once, by its arrangement line appearing afresh,
    // and so is a message; the figures change silently.
    const auto announce = [](SpokenNote *note, const std::string &text, const std::string &textBefore) {
        ShowFigure(*note, QString::fromStdString(text));
        if (text.empty()) {
            note->hide();
        } else if (text != textBefore || note->isHidden()) {
            note->hide();
            note->show();
        }
    };
    announce(lblStringsProblem, report_.problem, before.problem);
    figures_->setVisible(report_.problem.empty());
    announce(lblArrangement, report_.arrangement, before.arrangement);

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

    ShowFigureOrNone(*lblWhyNotLonger, report_.whyNotLonger);
    ShowFigureOrNone(*lblSupplyCurrent, report_.supplyCurrent);
    ShowFigureOrNone(*lblSupplyPower, report_.supplyPower);
    ShowFigureOrNone(*lblLedsPower, report_.ledPower);
    ShowFigureOrNone(*lblResistorsPower, report_.resistorPower);
    ShowFigureOrNone(*lblStringsEfficiency, report_.efficiency);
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
