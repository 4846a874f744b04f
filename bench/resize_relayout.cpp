// Resize benchmark: the main window's relayout and repaint as it is
// resized, on the strings page with a long plan, at one client size given
// on the command line. Alternates between that size and one a little
// smaller, so that every round is a real resize, and prints the median and
// the slowest tenth of the rounds in milliseconds. Runs on Qt's offscreen
// platform, which paints into memory as a window's backing store does, and
// paints the window as it handles the resize, once a round.
// Usage: resize_relayout WIDTH HEIGHT [ROUNDS]   (bench/resize runs it)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QTest>

#include "bench/round_timing.h"
#include "window_test_support.h"
#include "windows/frm_ohmette.h"

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: resize_relayout WIDTH HEIGHT [ROUNDS]\n");
        return 2;
    }
    const QSize large(std::atoi(argv[1]), std::atoi(argv[2]));
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 101;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedQtServices services;
    frmOhmette window(services);
    window.resize(large);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    ShowLongStringsPlan(window, services);
    QApplication::processEvents();

    const QSize smaller = large - QSize(37, 23);
    PaintCounter counter;
    window.installEventFilter(&counter);
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(rounds));
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        window.resize(round % 2 == 0 ? smaller : large);
        QApplication::processEvents(); // the resize, the layouts it sets off, the frame
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    if (counter.paints < rounds) {
        std::fprintf(stderr, "resize_relayout: %d rounds painted only %d times\n", rounds, counter.paints);
        return 1;
    }
    std::ranges::sort(times);
    std::printf("%d x %d at %.0f %%: median %.2f ms, slowest tenth from %.2f ms (%d rounds)\n", large.width(),
                large.height(), window.devicePixelRatioF() * 100, times[times.size() / 2],
                times[times.size() * 9 / 10], rounds);
    return 0;
}
