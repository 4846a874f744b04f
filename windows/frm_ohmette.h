// The main window: a description, the circuit drawing, and the value boxes
// whose clicks start the steps of the calculation. It holds the calculation
// and publishes the checker's state as the window's own properties.
#pragma once

#include <optional>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "calc/chain.h"
#include "pages/advice_page.h"

class CircuitPicture;
class QBoxLayout;
class ClientScrollArea;
class ClickableLabel;
class ClickableLineEdit;
class ForwardVoltageReference;
class PageScrollArea;
class QtCalcServices;
class frmCopyRight;
class QTabWidget;
class ScreenReaderTabStops;
class SpokenNote;

class frmOhmette : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Entry READ Entry WRITE setEntry)
    Q_PROPERTY(float EntryNumber READ EntryNumber WRITE setEntryNumber)
    Q_PROPERTY(float Ohms READ Ohms WRITE setOhms)
    Q_PROPERTY(float ErrorCounter READ ErrorCounter WRITE setErrorCounter)

public:
    explicit frmOhmette(QtCalcServices &services, QWidget *parent = nullptr);
    ~frmOhmette() override;

    [[nodiscard]] QString Entry() const;
    void setEntry(const QString &entry);
    [[nodiscard]] float EntryNumber() const;
    void setEntryNumber(float number);
    [[nodiscard]] float Ohms() const;
    void setOhms(float ohms);
    [[nodiscard]] float ErrorCounter() const;
    void setErrorCounter(float count);
    Q_INVOKABLE void Sniff();

    // What happens as the window loads, before it is shown: it takes its
    // place on the screen and asks the user to accept the disclaimer. Ends
    // the program unless the answer is Yes.
    void Load();

    // The disclaimer half of Load on its own, for a start that asks before
    // it builds the window: Yes returns, any other answer beeps and ends
    // the program.
    static void AskToAcceptDisclaimer(ledcalc::CalcServices &services);

    // The window's caption: the product's name and version.
    static const char *const kCaption;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateControls();
    void ArrangeControls();
    void LayOutClientArea();
    void ArrangeClientArea();
    void FitPagesToView();
    [[nodiscard]] bool PagesFitBeside() const;
    void ConnectEvents();
    void CreateExtras();
    void CreateTabs();
    void AddPageShortcuts();
    void CreateResultsButtons();
    void LinkTabChainAndStops();
    void TurnToPage(int index);
    AdvicePage *BuildPage(qsizetype index);
    void ShowResults();
    void FocusAnswer();
    void PassCircuitOn();
    void StartNewCalculation();
    void StartNewCircuit();
    void CopyResults();
    [[nodiscard]] QList<QWidget *> TabChain() const;

    void txtOhms_Click();
    void cmdExit_Click();
    void lblCopyRight_Click();

    QtCalcServices &services_;
    ledcalc::CalculationChain chain_;

    // The whole client area scrolls where the window is smaller than it;
    // the designed controls keep their places on a panel of the designed
    // size, and the pages take the room beside it or below it.
    ClientScrollArea *scrClient_ = nullptr;
    QWidget *pnlDesign_ = nullptr;
    QWidget *pnlPages_ = nullptr;
    QBoxLayout *clientLayout_ = nullptr; // the design and the pages, side by side or one above the other

    QLineEdit *txtResistorWatts = nullptr;
    QPlainTextEdit *txtAbout = nullptr;
    CircuitPicture *picSchematic = nullptr;
    ClickableLineEdit *txtOhms = nullptr;
    ClickableLineEdit *txtCurrent = nullptr;
    ClickableLineEdit *txtVoltDrop = nullptr;
    ClickableLineEdit *txtLoadVoltage = nullptr;
    ClickableLineEdit *txtSourceVoltage = nullptr;
    QPushButton *cmdExit = nullptr;
    QLabel *lblResistorWatts = nullptr;
    ClickableLabel *lblCopyRight = nullptr;
    QLabel *lblOhms = nullptr;
    QLabel *lblCurrent = nullptr;
    QLabel *lblVoltDrop = nullptr;
    QLabel *lblLoadVoltage = nullptr;
    QLabel *Label1lblSourceVoltage = nullptr;

    // Beyond the design: the pages in the room to the right, the table below.
    QTabWidget *tabAdvice_ = nullptr;
    // One advice page: how it is listed, its tab's page (the page's own
    // scroll area), and the advice page once built.
    struct AdviceTab {
        AdvicePageKind kind;
        PageScrollArea *tab = nullptr;
        AdvicePage *page = nullptr;
    };
    QList<AdviceTab> pages_; // in the tabs' order
    // The latest results, which the pages follow; none before the first.
    std::optional<Circuit::Calculation> calculation_;
    bool passingCircuit_ = false; // the pages are being shown the circuit
    // Under the pages, for every page.
    QPushButton *cmdNewCalculation = nullptr;
    QPushButton *cmdCopyResults = nullptr;
    SpokenNote *lblCopied = nullptr;
    ScreenReaderTabStops *tabStops_ = nullptr;
    ForwardVoltageReference *forwardVoltages_ = nullptr;

    QPointer<frmCopyRight> copyRight_;
    // A calculation from the source voltage on, after an earlier one, is
    // under way: its results start a new circuit on the pages.
    bool newCircuit_ = false;
};
