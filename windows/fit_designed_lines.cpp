// Shrinks a text box's font until each of its lines fits its width.
#include "windows/fit_designed_lines.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

constexpr double kStepPoints = 0.25;
constexpr double kSmallestPoints = 6.0;

// The widest line, without the blanks that end some of them: a line breaks
// only where its last visible character would pass the edge.
double WidestLine(const QFont &font, const QStringList &lines)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString &line : lines) {
        QString visible = line;
        while (!visible.isEmpty() && visible.back().isSpace()) {
            visible.chop(1);
        }
        widest = std::max(widest, metrics.horizontalAdvance(visible));
    }
    return widest;
}

} // namespace

void FitFontToDesignedLines(QPlainTextEdit &box)
{
    const QStringList lines = box.toPlainText().split(QLatin1Char('\n'));
    // The text's room: the box less the document's margins and the cursor,
    // and a pixel more for rounding at other scales.
    const double room =
        box.contentsRect().width() - 2 * box.document()->documentMargin() - box.cursorWidth() - 1.0;
    QFont font = box.font();
    while (WidestLine(font, lines) > room && font.pointSizeF() - kStepPoints >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kStepPoints);
    }
    box.setFont(font);
}
