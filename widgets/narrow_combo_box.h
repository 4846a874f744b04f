// A list box of text choices that may stand narrower than its longest choice. Its natural
// width is still that of the longest choice, which it takes wherever the
// room allows; where a layout is short of room it gives way down to a dozen
// characters and shows its choice cut with an ellipsis, rather than widen
// the page round it. Its list opens as wide as the choices, and a screen
// reader still gets each choice whole.
#pragma once

#include <QComboBox>

class NarrowComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
