// The worst-case page's battery section, shown while a supply preset that
// stands for cells is chosen: the cells' capacity (typical until the user
// types their own), the cells and the figures assumed for them, for the
// part checked (and the driver the Driver page proposes) how long the LED
// stays bright enough and when the cells are spent or the LED goes dark,
// the charge used, the plain estimate, and a chart of the LED current and
// the cells' voltage over the hours. advice/ computes all of it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QLabel>
#include <QWidget>

#include "advice/cells/battery_report.h"

class CurrentChartView;
class PlainNumberBox;
class SpokenNote;

class BatteryLifeView : public QWidget {
    Q_OBJECT
signals:
    // The user typed another capacity.
    void capacityChanged();

public:
    explicit BatteryLifeView(QWidget *parent = nullptr);

    // The cells and the circuit they run; none hides the section. The
    // question's capacity is the section's own.
    void ShowBattery(const std::optional<ledcalc::BatteryQuestion> &question);

    // One cell's capacity as the user typed it; 0 while the box shows the
    // typical one.
    [[nodiscard]] double CapacityMilliampHours() const;

    // The section Copy Results adds; empty while hidden.
    [[nodiscard]] std::string SummarySection() const;

    // The capacity box, then the figures, in their tab order.
    [[nodiscard]] QList<QWidget *> TabOrder() const;

    // The figures, which take the focus only while a screen reader is active.
    [[nodiscard]] QList<QWidget *> ScreenReaderStops() const;

private:
    struct LoadLabels {
        QLabel *title = nullptr;
        QLabel *bright = nullptr;
        QLabel *end = nullptr;
        QLabel *charge = nullptr;
        QLabel *worst = nullptr; // only where the worst corner says otherwise
        QWidget *box = nullptr;
        [[nodiscard]] QList<QWidget *> Figures() const { return {title, bright, end, charge, worst}; }
    };

    [[nodiscard]] QWidget *MakeLoadBox(LoadLabels &labels, const char *prefix);
    void Refresh();

    PlainNumberBox *txtBatteryCapacity = nullptr;
    QLabel *lblBatteryCells = nullptr;
    QLabel *lblBatteryBasis = nullptr;
    SpokenNote *lblBatteryOverSteady = nullptr;
    std::array<LoadLabels, 2> loads_;
    QLabel *lblBatteryPlain = nullptr;
    CurrentChartView *picBatteryChart = nullptr;

    std::optional<ledcalc::BatteryQuestion> question_;
    ledcalc::BatteryReport report_;
    bool filling_ = false; // the section itself is writing the capacity box
};
