// What every advice page is to the main window: a group that a screen
// reader names as the focus enters it, on a tab page whose frame is its
// frame, answering the window's few questions the same way, so that the
// window keeps a list of pages and loops over it. A group box would draw a
// second frame inside the tab's, and its frame is a small picture stretched
// over the whole page, which costs milliseconds on a large window at 200 %;
// so the page draws nothing of its own, and its controls draw themselves.
#pragma once

#include <optional>
#include <string>

#include <QGroupBox>
#include <QList>

#include "advice/cells/driver_hours.h"
#include "advice/standard_parts.h"
#include "advice/worst_case_text.h"

// What the pages pass each other. The window starts it with the latest
// calculation and hands it through the pages in their tabs' order: each
// page shows it as the pages before it left it, then adds what it gives the
// pages after it. What a page gives a page before it (the strings' lowest
// share) is one of its own inputs, which the window gathers first.
struct Circuit {
    // The six value boxes' texts at the moment the results were written.
    struct Calculation {
        std::string sourceVolts;
        std::string ledVolts;
        std::string dropVolts;
        std::string currentAmps;
        std::string ohms;
        std::string watts;
        bool operator==(const Calculation &) const = default;
    };
    // The values the calculation was typed with.
    struct Typed {
        double sourceVolts = 0;
        double ledVolts = 0;
        double currentAmps = 0;
        bool operator==(const Typed &) const = default;
    };

    std::optional<Calculation> calculation; // none before the first

    // From the standard parts: the typed values, the series chosen and the
    // part it recommends.
    std::optional<Typed> typed;
    ledcalc::ESeries series = ledcalc::ESeries::E12;
    std::optional<double> recommendedOhms;

    // From the worst case: what its inputs ask, the resistor it checks, and
    // the cells its supply stands for.
    ledcalc::WorstCaseQuestion worst;
    std::optional<double> checkedOhms;
    std::optional<ledcalc::DriverCells> cells;

    // From the strings: the least share of the wanted current every string
    // must keep; none while that page is not built.
    std::optional<double> lowestShare;
};

class AdvicePage : public QGroupBox {
    Q_OBJECT
public:
    // The page's name, which a screen reader hears.
    AdvicePage(const QString &name, QWidget *parent) : QGroupBox(parent)
    {
        setAccessibleName(name);
        setFlat(true);
    }

    // The circuit as the pages before this one left it: a new calculation,
    // another series, another worst case.
    virtual void ShowCircuit(const Circuit &circuit) = 0;

    // What the page gives the other pages, as it stands.
    virtual void AddTo(Circuit & /*circuit*/) const {}

    // A new calculation that starts a new circuit: what belonged to the last
    // one returns to how the page starts, for the next ShowCircuit to fill.
    virtual void StartNewCircuit() {}

    // The page's section of Copy Results; empty while it has nothing to add.
    [[nodiscard]] virtual std::string SummarySection() const = 0;

    // The inputs, and between them the figures, in their tab order.
    [[nodiscard]] virtual QList<QWidget *> TabOrder() const = 0;

    // The figures, which take the focus only while a screen reader is active.
    [[nodiscard]] virtual QList<QWidget *> ScreenReaderStops() const = 0;

    // Where the focus goes after a calculation, none where the page has no
    // answer to give it.
    [[nodiscard]] virtual QWidget *AnswerFocus() const { return nullptr; }

signals:
    // What the page gives the others changed.
    void circuitChanged();

protected:
    void paintEvent(QPaintEvent * /*event*/) override {}
};

// How the window lists a page before it is built: its tab's title with its
// access key, and how to build it. A page with a frame name waits in an
// empty frame of that name until the first calculation or until it is first
// shown, which keeps its inputs out of the program's start; one without is
// built with the window and is its own tab.
struct AdvicePageKind {
    QString title;
    QString frameName;
    AdvicePage *(*build)(QWidget *parent) = nullptr;
};

// The build function of a kind: the page, parented to its tab.
template <typename Page> AdvicePage *BuildAdvicePage(QWidget *parent)
{
    return new Page(parent);
}
