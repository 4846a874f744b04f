// A label for a figure, or a line of text that wraps, selectable so that it
// can be copied by hand. A selectable label lays its text out in a text
// document, anew each time a layout asks its height for a width; a window
// being resized asks at many widths, one pixel apart, for every label. A
// figure that fits on one line at the width asked is as high at any such
// width, so this label answers those from the one-line height, measured
// once for its text and font, and lays out only a text that wraps; and a
// layout pass asks a wrapping text again at the same few widths, which it
// answers from the heights it last laid out.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include <QLabel>

class FigureLabel : public QLabel {
    Q_OBJECT
public:
    explicit FigureLabel(QWidget *parent = nullptr) : QLabel(parent) {}

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // The one-line measures of the text they were taken for.
    mutable QString measuredText_;
    mutable int oneLineWidth_ = 0;
    mutable int oneLineHeight_ = 0;
    // The heights of the text wrapped at the widths last asked, the oldest
    // replaced first: width, height.
    mutable std::array<std::pair<int, int>, 4> wrapped_{};
    mutable std::size_t nextWrapped_ = 0;
};
