// Chart benchmark: how long a page takes to recompute its report and chart
// and to repaint after an input changes, at one client size given on the
// command line. On the worst-case page each round moves the highest supply
// between two values a car's supply might have, with a current limit that
// puts a second band, the safe part's, on the chart; on the Driver page
// each round makes the string of white LEDs on the car two or three long,
// which changes every kind's figures, the verdict and the chart's four
// bands; with --battery the worst-case page runs a red LED from one coin
// cell, and each round moves the highest LED voltage, which runs the cell
// down anew for the resistor and the driver proposed, and redraws both
// charts. It prints the median and the slowest tenth of the rounds in
// milliseconds. Runs on Qt's offscreen platform, which paints into memory
// as a window's backing store does.
// Usage: chart_repaint [--driver | --battery] WIDTH HEIGHT [ROUNDS]   (bench/chart runs it)
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include "bench/round_timing.h"
#include "window_test_support.h"
#include "windows/frm_ohmette.h"

namespace {

// One round: the input changed, and everything it sets off until the frame.
// A function of its own, so that a profiler can be pointed at a round alone
// (valgrind --tool=callgrind --toggle-collect='*RunRound*').
[[gnu::noinline]] void RunRound(QDoubleSpinBox &changed, double value)
{
    changed.setValue(value);
    QApplication::processEvents(); // the layouts the new texts set off, the frame
}

} // namespace

int main(int argc, char **argv)
{
    const std::string_view page = argc > 1 ? std::string_view(argv[1]) : std::string_view();
    const bool driver = page == "--driver";
    const bool battery = page == "--battery";
    const int first = driver || battery ? 2 : 1;
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: chart_repaint [--driver | --battery] WIDTH HEIGHT [ROUNDS]\n");
        return 2;
    }
    const QSize client(std::atoi(argv[first]), std::atoi(argv[first + 1]));
    const int rounds = argc > first + 2 ? std::atoi(argv[first + 2]) : 101;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedQtServices services;
    frmOhmette window(services);
    window.resize(client);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    if (battery) {
        // 3 V, 2 V, 5 mA: a red LED on one coin cell.
        Calculate(window, services, {"3", "2", "0.005"});
        Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(1);
        ChooseSupply(window, QStringLiteral("One coin cell"));
        Control<QComboBox>(window, "cboLed")->setCurrentIndex(3); // red
    } else {
        // 12 V, 3.2 V, 20 mA: a white LED on a car's supply, a 25 mA limit.
        Calculate(window, services, {"12", "3.2", "0.02"});
        Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(1);
        ChooseSupply(window, QStringLiteral("12 V car"));
        Control<QComboBox>(window, "cboLed")->setCurrentIndex(9); // white
        Control<QDoubleSpinBox>(window, "txtCurrentLimit")->setValue(25);
    }
    if (driver) {
        Control<QTabWidget>(window, "tabAdvice")->setCurrentWidget(Control(window, "pgDriver"));
    }
    QApplication::processEvents();
    QWidget *chart = Control(window, driver    ? "picDriverChart"
                                     : battery ? "picBatteryChart"
                                               : "picCurrentChart");
    if (!chart->isVisible()) {
        std::fprintf(stderr, "chart_repaint: the chart is not shown\n");
        return 1;
    }
    // On a small screen the window scrolls the chart into view, as a user would.
    auto *scroll = Control<QScrollArea>(window, "scrClient");
    QApplication::processEvents(); // the page's layout, settled first
    scroll->ensureWidgetVisible(chart);
    QApplication::processEvents();

    auto *changed = Control<QDoubleSpinBox>(window, driver    ? "txtSeriesLeds"
                                                    : battery ? "txtLedHigh"
                                                              : "txtSupplyHigh");
    const std::array<double, 2> values = driver    ? std::array{2.0, 3.0}
                                         : battery ? std::array{2.3, 2.2}
                                                   : std::array{14.8, 14.4};
    PaintCounter counter;
    chart->installEventFilter(&counter);
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(rounds));
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        RunRound(*changed, values.at(static_cast<std::size_t>(round % 2)));
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    if (counter.paints < rounds) {
        std::fprintf(stderr, "chart_repaint: %d rounds painted the chart only %d times\n", rounds,
                     counter.paints);
        return 1;
    }
    std::ranges::sort(times);
    std::printf("%s, %d x %d at %.0f %%: median %.2f ms, slowest tenth from %.2f ms (%d rounds)\n",
                driver    ? "Driver"
                : battery ? "battery"
                          : "worst case",
                client.width(), client.height(), window.devicePixelRatioF() * 100, times[times.size() / 2],
                times[times.size() * 9 / 10], rounds);
    return 0;
}
