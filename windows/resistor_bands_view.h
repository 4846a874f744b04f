// A small picture of a four-band resistor in the colours of a standard
// value. The colours are also given as words beside it, for readers who
// cannot tell them apart.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QWidget>

class ResistorBandsView : public QWidget {
    Q_OBJECT
public:
    using Bands = std::array<std::string, 4>;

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
