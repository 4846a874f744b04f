// The picture box with the circuit drawing: a sunken border around the
// drawing, which is painted from its SVG at the box's own scale, so it stays
// crisp on any screen.
#pragma once

#include <QFrame>
#include <QSvgRenderer>

class CircuitPicture : public QFrame {
    Q_OBJECT
public:
    explicit CircuitPicture(QWidget *parent = nullptr);

    // The drawing's own size; the box is this plus its border.
    static constexpr QSize kDrawingSize{200, 146};

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer renderer_;
};
