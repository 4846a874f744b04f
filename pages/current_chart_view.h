// The LED current over the supply voltage, painted from the chart advice/
// computes: each part's band between its slowest and fastest corner, the
// chosen supply range as a stripe, the wanted current, the limit and the
// lowest acceptable current as labelled lines, round ticks on both axes.
// Told apart by line style and hatching as well as colour, drawn in the
// palette's own colours, so that it reads in a dark palette too. The mouse
// over it shows the currents at that voltage; right-click, or Tab to it and
// Ctrl+C or the menu key, copies it as a picture. A screen reader gets the
// same facts in words.
#pragma once

#include <optional>

#include <QWidget>

#include "advice/current_chart.h"

class CurrentChartView : public QWidget {
    Q_OBJECT
public:
    explicit CurrentChartView(QWidget *parent = nullptr);

    // The chart to paint; one without bands hides the view.
    void SetChart(ledcalc::CurrentChart chart);

    [[nodiscard]] const ledcalc::CurrentChart &Chart() const { return chart_; }

    // The chart as a picture at twice the screen's pixels, for the clipboard.
    [[nodiscard]] QImage Picture() const;

    // Puts the picture on the clipboard.
    void CopyPicture() const;

    // What the mouse shows: the currents at a supply voltage, or none.
    [[nodiscard]] QString Readout() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Where the axes' ends fall on the widget.
    [[nodiscard]] QRectF PlotArea() const;
    void Paint(QPainter &painter, std::optional<double> hoverVolts) const;

    ledcalc::CurrentChart chart_;
    std::optional<double> hoverVolts_;
};
