// The title bar Qt 6.4 draws on Wayland (its "bradient" decoration) sets
// its title in a 14-pixel font, centred across the window, and shows it
// between a 22-pixel icon on the left and three 18-pixel buttons on the
// right, with a 3-pixel frame and 5-pixel gaps: the title fits where half of
// it fits between the middle and the buttons.
#include "services/whole_title.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

namespace {

constexpr int kTitlePixelSize = 14;
constexpr int kFrame = 3;
constexpr int kButtonsAndGaps = 3 * 18 + 2 * 5 + 8 + 5; // buttons, their gaps, right margin, gap to the title
constexpr int kSlack = 8;

bool ToolkitDrawsTitleBar()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           qEnvironmentVariableIsEmpty("QT_WAYLAND_DISABLE_WINDOWDECORATION");
}

} // namespace

int WidthForWholeTitle(const QString &title)
{
    if (!ToolkitDrawsTitleBar() || title.isEmpty()) {
        return 0;
    }
    QFont font = QGuiApplication::font();
    font.setPixelSize(kTitlePixelSize);
    const int titleWidth = QFontMetrics(font).horizontalAdvance(title);
    // Centred, the title's right half and the buttons share half the width.
    return titleWidth + 2 * (kButtonsAndGaps + kFrame) - 2 * kFrame + kSlack;
}
