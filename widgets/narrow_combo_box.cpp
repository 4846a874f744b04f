// The narrow list box's least width and its choice cut to the width it got.
#include "widgets/narrow_combo_box.h"

#include <algorithm>

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// Enough of a choice to tell it from the others ("Three NiMH cells...").
constexpr int kFewestCharacters = 12;

} // namespace

QSize NarrowComboBox::minimumSizeHint() const
{
    QSize hint = QComboBox::minimumSizeHint();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(fontMetrics().averageCharWidth() * kFewestCharacters, fontMetrics().height());
    const int narrowest = style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).width();
    hint.setWidth(std::min(hint.width(), narrowest));
    return hint;
}

// As the box paints itself, with the choice's text cut where it does not fit.
void NarrowComboBox::paintEvent(QPaintEvent * /*event*/)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (!isEditable()) {
        // The style draws the text a pixel in from each side of the field.
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width() - 2);
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
