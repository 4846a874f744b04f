// The rights window: its controls, its notices and its buttons.
#include "windows/frm_copy_right.h"

#include <array>

#include "services/qt_calc_services.h"
#include "widgets/accessible_widgets.h"
#include "widgets/screen_reader_tab_stops.h"
#include "widgets/visible_indicator.h"
#include "windows/control_design.h"
#include "windows/design_font.h"
#include "windows/place_window.h"
#include "windows/twips.h"

const char *const frmCopyRight::kRightsNotice =
    "LED Resistor Calculator 1.0\n"
    "Copyright (c) 2026 The LED Resistor Calculator developers.\n\n"
    "This program is free software under the MIT License: you may use, copy, change and share it, "
    "provided this notice and the licence text go with every copy.\n\n"
    "It comes with no warranty of any kind. The authors are not liable for any damage that arises "
    "from its use.";

const char *const frmCopyRight::kContactNotice =
    "Comments and suggestions are welcome: please write to ledcalc@example.org.";

namespace {

// The designed client area and controls, in twips.
constexpr int kDesignWidth = 4680;
constexpr int kDesignHeight = 4185;

constexpr std::array<ControlDesign, 6> kDesign{{
    {"cmdDone", 360, 3120, 1215, 495, 5},
    {"Option1", 480, 1200, 1215, 495, 4},
    {"optCredits", 480, 720, 1215, 495, 3},
    {"optCopyRight", 480, 240, 1215, 495, 2},
    {"cmdexit", 360, 3840, 1215, 495, 0},
    {"lblCopyRight", 2280, 360, 3405, 1995, 1},
}};

template <typename Widget>
Widget *MakeControl(QWidget *window, const char *name, const QString &text, const QString &accessibleName)
{
    auto *widget = new Widget(text, window);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

} // namespace

frmCopyRight::frmCopyRight(QtCalcServices &services, QWidget *parent) : QWidget(parent), services_(services)
{
    InstallAccessibleWidgets();
    setObjectName(QStringLiteral("frmCopyRight"));
    setWindowTitle(tr("Citations and Rights"));
    setFont(DesignFont(8));
    CreateControls();
    ApplyDesign(*this, kDesign);
    resize(TwipsToPixels(kDesignWidth), TwipsToPixels(kDesignHeight));
    cmdexit->setFocus(); // first in the tab order

    connect(optCopyRight, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optCopyRight_Click();
        }
    });
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            Option1_Click();
        }
    });
    connect(cmdDone, &QPushButton::clicked, this, &frmCopyRight::cmdDone_Click);
    connect(cmdexit, &QPushButton::clicked, this, &frmCopyRight::cmdExit_Click);
}

void frmCopyRight::CreateControls()
{
    cmdDone = MakeControl<QPushButton>(this, "cmdDone", tr("&Done"), tr("Done"));
    cmdDone->setAutoDefault(true);
    Option1 = MakeControl<QRadioButton>(this, "Option1", tr("Contact"), tr("Contact"));
    optCredits = MakeControl<QRadioButton>(this, "optCredits", tr("Credits"), tr("Credits"));
    optCopyRight = MakeControl<QRadioButton>(this, "optCopyRight", tr("Copyright"), tr("Copyright"));
    for (QRadioButton *option : {Option1, optCredits, optCopyRight}) {
        KeepIndicatorVisible(*option);
    }
    cmdexit = MakeControl<QPushButton>(this, "cmdexit", tr("E&xit Program"), tr("Exit Program"));
    cmdexit->setAutoDefault(true); // Enter presses it while it has the focus
    // The notice has no accessible name, so a screen reader reads its text;
    // the description tells what the text is.
    lblCopyRight = new QLabel(this);
    lblCopyRight->setObjectName(QStringLiteral("lblCopyRight"));
    lblCopyRight->setAccessibleDescription(tr("Notice"));
    lblCopyRight->setWordWrap(true);
    lblCopyRight->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCopyRight->setTextInteractionFlags(Qt::TextSelectableByMouse);
    new ScreenReaderTabStops(this, {lblCopyRight},
                             {cmdexit, lblCopyRight, optCopyRight, optCredits, Option1, cmdDone});
}

void frmCopyRight::Load()
{
    PlaceWindow(*this);
    optCopyRight->setChecked(true);
}

void frmCopyRight::ShowNotice(const char *notice)
{
    lblCopyRight->setText(tr(notice));
    // The window's description carries the notice, so that a screen reader
    // speaks it as the window opens while the focus stays on Exit Program.
    setAccessibleDescription(lblCopyRight->text());
    // The notice keeps its width and grows downward to fit its text.
    lblCopyRight->resize(lblCopyRight->width(), lblCopyRight->heightForWidth(lblCopyRight->width()));
}

void frmCopyRight::optCopyRight_Click()
{
    ShowNotice(kRightsNotice);
}

void frmCopyRight::Option1_Click()
{
    ShowNotice(kContactNotice);
}

void frmCopyRight::cmdDone_Click()
{
    close();
}

void frmCopyRight::cmdExit_Click()
{
    services_.Beep();
    services_.EndProgram();
}
