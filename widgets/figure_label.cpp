// The figure label's height for a width, from its one-line measures where
// the text fits on one line, else from the heights last laid out.
#include "widgets/figure_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace {

// Room for what the text document adds round a line (its cursor, rounding
// of the glyphs' advances), so that a text only just as wide as the width
// is laid out as before.
constexpr int kSlack = 4;

} // namespace

int FigureLabel::heightForWidth(int width) const
{
    if (text().contains(QLatin1Char('\n')) || textFormat() == Qt::RichText) {
        return QLabel::heightForWidth(width);
    }
    if (measuredText_ != text() || oneLineHeight_ == 0) {
        const QMargins frame = contentsMargins();
        oneLineWidth_ = fontMetrics().horizontalAdvance(text()) + frame.left() + frame.right() +
                        2 * margin() + qMax(indent(), 0) + kSlack;
        oneLineHeight_ = QLabel::heightForWidth(QWIDGETSIZE_MAX);
        measuredText_ = text();
        wrapped_.fill({-1, 0});
    }
    if (width >= oneLineWidth_) {
        return oneLineHeight_;
    }
    // The layouts of one pass ask again at the widths they asked before.
    for (const auto &[asked, height] : wrapped_) {
        if (asked == width) {
            return height;
        }
    }
    const int height = QLabel::heightForWidth(width);
    wrapped_.at(nextWrapped_) = {width, height};
    nextWrapped_ = (nextWrapped_ + 1) % wrapped_.size();
    return height;
}

void FigureLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        oneLineHeight_ = 0; // and the wrapped heights with it
    }
    QLabel::changeEvent(event);
}
