// A picture of a string plan: the supply's two rails, and each kind of
// string drawn once between them as its resistor and its LEDs in a row,
// labelled with the resistor's value, the LEDs in it and how many strings
// are like it. Drawn with lines, so it stays crisp at any scale.
#pragma once

#include <string>
#include <vector>

#include <QWidget>

class StringsPicture : public QWidget {
    Q_OBJECT
public:
    struct Row {
        int leds = 0;
        int count = 0;
        std::string ohms; // "680 Ω"
    };

    explicit StringsPicture(QWidget *parent = nullptr);

    // The rows to draw, none for empty rails.
    void SetRows(std::vector<Row> rows);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Row> rows_;
};
