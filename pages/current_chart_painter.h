// Draws a current chart part by part, the axes, the supply range, the
// bands, the lines and the legend, for the chart's widget and its copied
// picture alike; and tells where the plot falls, so that the widget's mouse
// reads the same voltages as the painting draws.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QPolygonF>
#include <QRectF>

#include "advice/current_chart.h"

class QPainter;
class QWidget;

class CurrentChartPainter {
    // The chart's words belong to its view, as they did before the painting
    // moved here: a translation finds them under the view's name.
    Q_DECLARE_TR_FUNCTIONS(CurrentChartView)

public:
    // Where the axes' ends fall in a widget of that size and font: above, the
    // legend; left and right, the ticks and the upright titles; below, the
    // ticks and the title.
    [[nodiscard]] static QRectF PlotArea(const ledcalc::CurrentChart &chart, const QFontMetrics &metrics,
                                         const QRectF &whole);

    // The legend's lines: one for each band, one for the other quantity
    // where there is one, and one for the range.
    [[nodiscard]] static int LegendLines(const ledcalc::CurrentChart &chart);

    // Paints with the widget's font, palette and size.
    CurrentChartPainter(QPainter &painter, const ledcalc::CurrentChart &chart, const QWidget &widget);

    // The whole chart; with a voltage, its cursor and the readings there.
    void Paint(std::optional<double> hoverVolts);

private:
    [[nodiscard]] double XFor(double volts) const;
    [[nodiscard]] double YFor(double amps) const;
    [[nodiscard]] double YOn(const ledcalc::ChartAxis &axis, double value) const;
    [[nodiscard]] QPolygonF Polyline(const std::vector<ledcalc::ChartPoint> &points) const;

    void Grid();
    void Titles();
    void RightAxis();
    void Range();
    void Bands();
    void Lines();
    void BandsThatAreLines();
    void Series();
    void Cursor(double volts);
    void Legend(std::optional<double> hoverVolts);
    void BandSwatch(std::size_t band, double top);
    [[nodiscard]] QString BandEntry(std::size_t band, std::optional<double> hoverVolts) const;
    void RangeEntry(double top, std::optional<double> hoverVolts);
    void LegendEntry(double top, const QString &entry);

    QPainter &painter_;
    const ledcalc::CurrentChart &chart_;
    QFont font_;
    QPalette colours_;
    QColor ink_;
    QFontMetrics metrics_;
    double line_ = 0;
    double width_ = 0;
    QRectF plot_;
};
