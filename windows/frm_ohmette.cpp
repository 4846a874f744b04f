// The main window: its controls from the design table, the disclaimer at
// load, and the clicks that start the calculation's steps.
#include "windows/frm_ohmette.h"

#include <QShortcut>

#include "services/message_text.h"
#include "services/qt_calc_services.h"
#include "widgets/accessible_widgets.h"
#include "widgets/clickable_label.h"
#include "widgets/clickable_line_edit.h"
#include "widgets/value_box.h"
#include "windows/circuit_picture.h"
#include "windows/client_scroll_area.h"
#include "windows/design_font.h"
#include "windows/fit_designed_lines.h"
#include "windows/frm_copy_right.h"
#include "windows/frm_ohmette_design.h"
#include "windows/place_window.h"
#include "windows/twips.h"

const char *const frmOhmette::kCaption = "LED Resistor Calculator 1.0";

namespace {

const char *const kDisclaimer =
    "A presumption has been made that the user has some electronics experience.  The author is not "
    "responsible for any undesirable results or disasters resulting from using information derived by this "
    "program.  By continuing, you hold the author harmless."
    "\n\r\n\r"
    "Do you wish to continue?";

const char *const kAbout =
    "This program allows the calculation of the resistor \r\nneeded in an LED circuit.\r\n";

template <typename Widget>
Widget *MakeControl(QWidget *design, const char *name, const QString &accessibleName)
{
    auto *widget = new Widget(design);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

template <typename Edit> Edit *MakeValueBox(QWidget *design, const char *name, const QString &label)
{
    auto *box = MakeControl<Edit>(design, name, label);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QLabel *MakeLabel(QWidget *design, const char *name, const QString &text)
{
    auto *label = MakeControl<QLabel>(design, name, text);
    label->setText(text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

frmOhmette::frmOhmette(QtCalcServices &services, QWidget *parent)
    : QWidget(parent), services_(services), chain_(services)
{
    InstallAccessibleWidgets();
    setObjectName(QStringLiteral("frmOhmette"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setFont(DesignFont(8));
    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("pnlClient"));
    pnlDesign_ = new QWidget(client);
    pnlDesign_->setObjectName(QStringLiteral("pnlDesign"));
    pnlPages_ = new QWidget(client);
    pnlPages_->setObjectName(QStringLiteral("pnlPages"));
    CreateControls();
    ArrangeControls();
    ConnectEvents();
    CreateExtras();
    scrClient_ = new ClientScrollArea(client, this);
    LayOutClientArea();
    services_.SetValueBoxes(
        {txtSourceVoltage, txtLoadVoltage, txtVoltDrop, txtCurrent, txtOhms, txtResistorWatts});
}

frmOhmette::~frmOhmette()
{
    // The rights window has no parent, so that it can outlive this one when
    // the user closes this first; it goes when the program does.
    delete copyRight_;
}

void frmOhmette::CreateControls()
{
    txtResistorWatts = MakeValueBox<ValueBox>(pnlDesign_, "txtResistorWatts", tr("Resistor Wattage"));

    txtAbout = MakeControl<QPlainTextEdit>(pnlDesign_, "txtAbout", tr("About this program"));
    txtAbout->setPlainText(NormaliseLineBreaks(QString::fromLatin1(kAbout)));
    txtAbout->setReadOnly(true);
    txtAbout->setFrameShape(QFrame::NoFrame);
    txtAbout->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtAbout->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtAbout->document()->setDocumentMargin(0);
    QPalette aboutPalette = txtAbout->palette();
    aboutPalette.setColor(QPalette::Base, aboutPalette.color(QPalette::Button));
    txtAbout->setPalette(aboutPalette);

    picSchematic = MakeControl<CircuitPicture>(pnlDesign_, "picSchematic", tr("Circuit drawing"));
    txtOhms = MakeValueBox<ClickableLineEdit>(pnlDesign_, "txtOhms", tr("Ohms"));
    txtCurrent = MakeValueBox<ClickableLineEdit>(pnlDesign_, "txtCurrent", tr("Current (Amps)"));
    txtVoltDrop = MakeValueBox<ClickableLineEdit>(pnlDesign_, "txtVoltDrop", tr("Voltage Drop"));
    txtLoadVoltage = MakeValueBox<ClickableLineEdit>(pnlDesign_, "txtLoadVoltage", tr("LED Voltage (Vf)"));
    txtSourceVoltage = MakeValueBox<ClickableLineEdit>(pnlDesign_, "txtSourceVoltage", tr("Source Voltage"));
    txtSourceVoltage->setText(tr("Click here to start"));

    cmdExit = MakeControl<QPushButton>(pnlDesign_, "cmdExit", tr("Exit Program"));
    cmdExit->setText(tr("E&xit Program"));
    cmdExit->setAutoDefault(true); // Enter presses it while it has the focus

    lblResistorWatts = MakeLabel(pnlDesign_, "lblResistorWatts", tr("Resistor Wattage"));

    lblCopyRight = MakeControl<ClickableLabel>(pnlDesign_, "lblCopyRight", tr("Copyright"));
    lblCopyRight->setText(QStringLiteral("\u00A9"));
    lblCopyRight->setFont(DesignFont(24));
    lblCopyRight->setCursor(Qt::PointingHandCursor);
    lblCopyRight->setToolTip(tr("Citations and Rights (Alt+R)"));

    lblOhms = MakeLabel(pnlDesign_, "lblOhms", tr("Ohms"));
    lblCurrent = MakeLabel(pnlDesign_, "lblCurrent", tr("Current (Amps)"));
    lblVoltDrop = MakeLabel(pnlDesign_, "lblVoltDrop", tr("Voltage Drop"));
    lblLoadVoltage = MakeLabel(pnlDesign_, "lblLoadVoltage", tr("LED Voltage (Vf)"));
    Label1lblSourceVoltage = MakeLabel(pnlDesign_, "Label1lblSourceVoltage", tr("Source Voltage"));
}

void frmOhmette::ArrangeControls()
{
    ApplyDesign(*pnlDesign_, kOhmetteDesign);
    FitFontToDesignedLines(*txtAbout); // two lines, as designed, at the designed width
    cmdExit->setFocus();               // first in the tab order
}

void frmOhmette::ConnectEvents()
{
    connect(txtSourceVoltage, &ClickableLineEdit::clicked, this, &frmOhmette::StartNewCalculation);
    connect(txtLoadVoltage, &ClickableLineEdit::clicked, this, [this] { chain_.EnterLoadVoltage(); });
    connect(txtVoltDrop, &ClickableLineEdit::clicked, this, [this] { chain_.ComputeVoltDrop(); });
    connect(txtCurrent, &ClickableLineEdit::clicked, this, [this] { chain_.EnterCurrent(); });
    connect(txtOhms, &ClickableLineEdit::clicked, this, &frmOhmette::txtOhms_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmOhmette::cmdExit_Click);
    connect(lblCopyRight, &ClickableLabel::clicked, this, &frmOhmette::lblCopyRight_Click);
    // The copyright sign's keyboard path: an access key for everyone, and a
    // tab stop (Space or Enter) while a screen reader is active.
    auto *rightsKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this);
    connect(rightsKey, &QShortcut::activated, this, &frmOhmette::lblCopyRight_Click);
}

void frmOhmette::Load()
{
    PlaceWindow(*this);
    AskToAcceptDisclaimer(services_);
}

void frmOhmette::AskToAcceptDisclaimer(ledcalc::CalcServices &services)
{
    const int answer = services.ShowMessage(
        kDisclaimer, ledcalc::MB_YESNO + ledcalc::MB_ICONEXCLAMATION + ledcalc::MB_DEFBUTTON2, "Warning",
        ledcalc::HelpTopic{"DEMO.HLP", 1000});
    if (answer != ledcalc::IDYES) {
        services.Beep();
        services.EndProgram();
    }
}

void frmOhmette::txtOhms_Click()
{
    services_.Beep();
}

void frmOhmette::cmdExit_Click()
{
    services_.Beep();
    services_.EndProgram();
}

void frmOhmette::lblCopyRight_Click()
{
    if (copyRight_ == nullptr) {
        copyRight_ = new frmCopyRight(services_);
        copyRight_->setAttribute(Qt::WA_DeleteOnClose);
        copyRight_->Load();
    }
    copyRight_->show();
    copyRight_->raise();
    copyRight_->activateWindow();
}
