// A small picture of a resistor with the four or five colour bands of a
// standard value. The colours are also given as words beside it, for
// readers who cannot tell them apart.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QWidget>

class ResistorBandsView : public QWidget {
    Q_OBJECT
public:
    using Bands = std::vector<std::string>;

    explicit ResistorBandsView(QWidget *parent = nullptr);

    // The bands to draw, or none for a plain body.
    void SetBands(const std::optional<Bands> &bands);

    static constexpr QSize kPreferredSize{120, 32};
    [[nodiscard]] QSize sizeHint() const override { return kPreferredSize; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<Bands> bands_;
};
