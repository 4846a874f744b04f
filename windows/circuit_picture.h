// The picture box with the circuit drawing: a sunken border around the
// drawing, which is painted from its SVG at the screen's own scale, so it
// stays crisp on any screen.
#pragma once

#include <QFrame>
#include <QIcon>

class CircuitPicture : public QFrame {
    Q_OBJECT
public:
    explicit CircuitPicture(QWidget *parent = nullptr);

    // The drawing's own size; the box is this plus its border.
    static constexpr QSize kDrawingSize{200, 146};

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Qt's SVG icon engine, a plugin loaded at the first paint, renders the
    // drawing for the screen's pixel ratio; the program itself links no SVG
    // library, which keeps it out of the start.
    QIcon drawing_;
    // Where the plugin is missing nothing is painted, so that is said once
    // on the error output rather than left as an empty frame.
    bool missingDrawingReported_ = false;
};
