// The labels of the charts' lines (the wanted current, the limit, the
// lowest acceptable current) on the charts of real circuits, as the pages
// build them: no label's box is crossed by a band's area or outline, by
// another line or by its own, or by another label; each stands in the plot
// or in the margin right of it, on no backing. The drawn shapes are worked
// here from the chart's values and the plot, apart from the painter's own.
#include <utility>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "pages/current_chart_painter.h"
#include "pages/current_chart_view.h"
#include "window_test_support.h"
#include "windows/frm_ohmette.h"

using ledcalc::CurrentChart;

namespace {

// The chart's values in the plot's pixels.
struct Mapping {
    const CurrentChart &chart;
    QRectF plot;

    [[nodiscard]] double X(double across) const
    {
        return plot.left() +
               (across - chart.across.from) / (chart.across.to - chart.across.from) * plot.width();
    }
    [[nodiscard]] double Y(const ledcalc::ChartAxis &axis, double value) const
    {
        return plot.bottom() - (value - axis.from) / (axis.to - axis.from) * plot.height();
    }
    [[nodiscard]] QPolygonF Points(const std::vector<ledcalc::ChartPoint> &points) const
    {
        QPolygonF line;
        for (const ledcalc::ChartPoint &point : points) {
            line << QPointF(X(point.across), Y(chart.amps, point.amps));
        }
        return line;
    }
};

bool SegmentCrosses(const QLineF &segment, const QRectF &box)
{
    if (box.contains(segment.p1()) || box.contains(segment.p2())) {
        return true;
    }
    for (const QLineF &edge :
         {QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
          QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())}) {
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection) {
            return true;
        }
    }
    return false;
}

bool PolylineCrosses(const QPolygonF &line, const QRectF &box)
{
    for (qsizetype p = 1; p < line.size(); ++p) {
        if (SegmentCrosses(QLineF(line.at(p - 1), line.at(p)), box)) {
            return true;
        }
    }
    return false;
}

// What crosses the box, in words; empty where nothing does.
QString WhatCrosses(const CurrentChart &chart, const Mapping &map, const QRectF &box)
{
    for (const ledcalc::ChartBand &band : chart.bands) {
        QPolygonF outline = map.Points(band.fastest);
        const QPolygonF back = map.Points(band.slowest);
        std::copy(back.rbegin(), back.rend(), std::back_inserter(outline));
        outline << outline.front();
        if (PolylineCrosses(outline, box) || outline.containsPoint(box.center(), Qt::OddEvenFill)) {
            return QString::fromStdString(band.name);
        }
    }
    if (chart.right) {
        QPolygonF values;
        for (const auto &value : chart.right->values) {
            values << QPointF(map.X(value.across), map.Y(chart.right->axis, value.value));
        }
        if (PolylineCrosses(values, box)) {
            return QString::fromStdString(chart.right->name);
        }
    }
    for (const ledcalc::ChartLine &line : chart.lines) {
        const double y = map.Y(chart.amps, line.amps);
        if (SegmentCrosses(QLineF(map.plot.left(), y, map.plot.right(), y), box)) {
            return QString::fromStdString(line.label) + QStringLiteral(" line");
        }
    }
    return {};
}

void ChooseStartingWith(const QWidget &window, const char *list, const QString &text)
{
    auto *box = Control<QComboBox>(window, list);
    const int index = box->findText(text, Qt::MatchStartsWith);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
}

} // namespace

class CurrentChartLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void noLabelIsCrossed_data();
    void noLabelIsCrossed();
};

void CurrentChartLabelsTest::noLabelIsCrossed_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("supply");
    QTest::addColumn<QString>("led");
    QTest::addColumn<QString>("limit");  // empty: none
    QTest::addColumn<int>("seriesLeds"); // 0: the Driver page's one
    QTest::addColumn<QString>("chart");

    const QStringList carWhite{"12", "3.2", "0.02"};
    const QStringList cellsRed{"4.5", "2", "0.015"};
    QTest::newRow("Driver: three white LEDs on a car at 20 mA") << carWhite << "12 V car"
                                                                << "White"
                                                                << "" << 3 << "picDriverChart";
    QTest::newRow("worst case: a white LED on a car with a 25 mA limit") << carWhite << "12 V car"
                                                                         << "White"
                                                                         << "25" << 0 << "picCurrentChart";
    QTest::newRow("worst case: a red LED on three AA cells, lowest acceptable 7.5 mA")
        << cellsRed << "Three AA cells"
        << "Red"
        << "" << 0 << "picCurrentChart";
    QTest::newRow("battery: a red LED on three AA cells, lowest acceptable 7.5 mA")
        << cellsRed << "Three AA cells"
        << "Red"
        << "" << 0 << "picBatteryChart";
    QTest::newRow("strings: red LEDs on a car with a 20 mA limit")
        << QStringList{"12", "2", "0.015"} << "12 V car"
        << "Red"
        << "20" << 0 << "picStringsChart";
}

void CurrentChartLabelsTest::noLabelIsCrossed()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, supply);
    QFETCH(QString, led);
    QFETCH(QString, limit);
    QFETCH(int, seriesLeds);
    QFETCH(QString, chart);
    ScriptedQtServices services;
    frmOhmette window(services);
    window.resize(1088, 680); // the placement rule's client on 1280 x 800
    window.show();
    for (const QString &value : typed) {
        services.script.Type(value.toStdString());
    }
    ClickOn(Control(window, "txtSourceVoltage"));
    auto *pages = Control<QTabWidget>(window, "tabAdvice");
    pages->setCurrentIndex(1);
    ChooseSupply(window, supply);
    ChooseStartingWith(window, "cboLed", led);
    if (!limit.isEmpty()) {
        TypeInto(Control<QAbstractSpinBox>(window, "txtCurrentLimit"), limit);
    }
    pages->setCurrentIndex(2); // the strings, which the Driver page follows
    pages->setCurrentIndex(3);
    if (seriesLeds > 0) {
        TypeInto(Control<QAbstractSpinBox>(window, "txtSeriesLeds"), QString::number(seriesLeds));
    }
    QApplication::processEvents();
    const auto *view = Control<CurrentChartView>(window, chart.toLatin1().constData());
    const CurrentChart &content = view->Chart();
    QVERIFY(!content.bands.empty());
    QVERIFY(!content.lines.empty());

    // At the width the page gives it here, at about the width beside the
    // design on a 1024 x 600 netbook, and wide, every label finds a free
    // place. At the chart's narrowest a label may find none and take a
    // backing, the last resort, but never lies on another label.
    for (const auto &[width, free] :
         {std::pair{view->width(), true}, std::pair{260, true}, std::pair{900, true},
          std::pair{view->minimumSizeHint().width(), false}}) {
        const QRectF whole(0, 0, width, view->sizeHint().height());
        const auto layout = CurrentChartPainter::LayOut(content, view->fontMetrics(), whole);
        const Mapping map{content, layout.plot};
        QCOMPARE(layout.labels.size(), content.lines.size());
        for (std::size_t i = 0; i < layout.labels.size(); ++i) {
            const PlacedLabel &label = layout.labels[i];
            const QString where = QStringLiteral("%1 at %2 px wide")
                                      .arg(QString::fromStdString(content.lines[i].label))
                                      .arg(width);
            QVERIFY2(whole.contains(label.box), qPrintable(where + QStringLiteral(": outside the chart")));
            for (std::size_t j = 0; j < i; ++j) {
                QVERIFY2(!label.box.intersects(layout.labels[j].box),
                         qPrintable(where + QStringLiteral(": on another label")));
            }
            if (!free) {
                continue;
            }
            QVERIFY2(!label.backed, qPrintable(where + QStringLiteral(": on a backing")));
            QVERIFY2(layout.plot.contains(label.box) || label.box.left() > layout.plot.right(),
                     qPrintable(where + QStringLiteral(": across the plot's frame")));
            // With room for half the widest pen.
            const QString crossing = WhatCrosses(content, map, label.box.adjusted(-1, -1, 1, 1));
            QVERIFY2(crossing.isEmpty(), qPrintable(where + QStringLiteral(": crossed by ") + crossing));
        }
    }
}

QTEST_MAIN(CurrentChartLabelsTest)
#include "current_chart_labels_test.moc"
