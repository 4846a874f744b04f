// Draws a current chart part by part, the axes, the supply range, the
// bands, the lines with their labels and the legend, for the chart's widget
// and its copied picture alike; and tells where the plot and the labels
// fall, so that the widget's mouse reads the same voltages as the painting
// draws.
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
#include "pages/current_chart_geometry.h"
#include "pages/current_chart_labels.h"

class QPainter;
class QWidget;

class CurrentChartPainter {
    // The chart's words belong to its view, as they did before the painting
    // moved here: a translation finds them under the view's name.
    Q_DECLARE_TR_FUNCTIONS(CurrentChartView)

public:
    // Where the axes' ends fall in a widget of that size and font, and the
    // lines' labels: above the plot, the legend; left and right, the ticks
    // and the upright titles, and right of the plot the labels that find no
    // free place in it; below, the ticks and the title.
    struct Layout {
        QRectF plot;
        std::vector<PlacedLabel> labels; // in the chart's lines' order
    };
    [[nodiscard]] static Layout LayOut(const ledcalc::CurrentChart &chart, const QFontMetrics &metrics,
                                       const QRectF &whole);
    [[nodiscard]] static QRectF PlotArea(const ledcalc::CurrentChart &chart, const QFontMetrics &metrics,
                                         const QRectF &whole)
    {
        return LayOut(chart, metrics, whole).plot;
    }

    // A line's label as it is drawn: its text and the box round it.
    [[nodiscard]] static QString LabelText(const ledcalc::ChartLine &line);
    [[nodiscard]] static QSizeF LabelSize(const ledcalc::ChartLine &line, const QFontMetrics &metrics);

    // The legend's lines: one for each band, one for the other quantity
    // where there is one, and one for the range.
    [[nodiscard]] static int LegendLines(const ledcalc::CurrentChart &chart);

    // Paints with the widget's font, palette and size.
    CurrentChartPainter(QPainter &painter, const ledcalc::CurrentChart &chart, const QWidget &widget);

    // The whole chart; with a voltage, its cursor and the readings there.
    void Paint(std::optional<double> hoverVolts);

private:
    CurrentChartPainter(QPainter &painter, const ledcalc::CurrentChart &chart, const QWidget &widget,
                        Layout layout);

    void Grid();
    void Titles();
    void RightAxis();
    void Range();
    void Bands();
    void Lines();
    void Labels();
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
    ChartGeometry geometry_;
    std::vector<PlacedLabel> labels_;
};
