// What the window tests share: the Qt binding of the services with its
// dialogs handed to the script, so the real value boxes are read and
// written while no real dialog ever blocks a test.
#pragma once

#include <QTest>

#include "qt_calc_services.h"
#include "scripted_dialogs.h"

using ScriptedQtServices = ledcalc::testing::ScriptedDialogs<QtCalcServices>;
using ledcalc::testing::ProgramEnded;

// A mouse click in the middle of a widget, as the user makes it.
inline void ClickOn(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}
