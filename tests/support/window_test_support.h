// What the window tests share: the Qt binding of the services with its
// dialogs handed to the script, so the real value boxes are read and
// written while no real dialog ever blocks a test.
#pragma once

#include <initializer_list>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "scripted_dialogs.h"
#include "services/qt_calc_services.h"

using ScriptedQtServices = ledcalc::testing::ScriptedDialogs<QtCalcServices>;
using ledcalc::testing::ProgramEnded;

// The window's control of that name and kind; a test that names a control
// the window lacks stops at once.
template <typename Widget = QWidget> Widget *Control(const QWidget &window, const char *name)
{
    auto *widget = window.findChild<Widget *>(QString::fromLatin1(name));
    if (widget == nullptr) {
        qFatal("no control %s of that kind", name);
    }
    return widget;
}

// Chooses the supply the worst-case page lists under that name ("12 V car",
// "As typed"), as a person picks it by what it says rather than by where
// it sits in the list.
inline void ChooseSupply(const QWidget &window, const QString &name)
{
    auto *supply = Control<QComboBox>(window, "cboSupply");
    for (int i = 0; i < supply->count(); ++i) {
        const QString text = supply->itemText(i);
        if (text == name || text.startsWith(name + QStringLiteral(" ("))) {
            supply->setCurrentIndex(i);
            return;
        }
    }
    qFatal("no supply %s", qPrintable(name));
}

// The object names along the tab chain, from Exit Program round to it, as
// Tab walks it: widgets that take no Tab focus and hidden ones are passed.
inline QStringList TabChain(const QWidget &window)
{
    QStringList order;
    QWidget *widget = Control(window, "cmdExit");
    do {
        order << widget->objectName();
        widget = widget->nextInFocusChain();
        while ((widget->focusPolicy() & Qt::TabFocus) == 0 || !widget->isVisible()) {
            widget = widget->nextInFocusChain();
        }
    } while (widget->objectName() != QLatin1String("cmdExit"));
    return order;
}

// What a screen reader gets: the name the accessibility interface gives.
inline QString ReaderName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// A mouse click in the middle of a widget, as the user makes it.
inline void ClickOn(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A calculation as the user makes it: the answers to the three prompts
// scripted, then a click on the source-voltage box.
inline void Calculate(const QWidget &window, ScriptedQtServices &services,
                      std::initializer_list<const char *> typed)
{
    services.script.TypeAll(typed);
    ClickOn(Control(window, "txtSourceVoltage"));
}

// Types into a number box as a user would: select all, type.
inline void TypeInto(QAbstractSpinBox *box, const QString &text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// The strings' worked example with a long plan, which takes two kinds of
// string: typed 12 V, 2 V, 15 mA; a "12 V car", red LEDs and a 20 mA limit
// on the worst-case page; 9999 LEDs on the strings page, which is left
// shown.
inline void ShowLongStringsPlan(const QWidget &window, ScriptedQtServices &services)
{
    Calculate(window, services, {"12", "2", "0.015"});
    auto *pages = Control<QTabWidget>(window, "tabAdvice");
    pages->setCurrentIndex(1);
    ChooseSupply(window, QStringLiteral("12 V car"));
    Control<QComboBox>(window, "cboLed")->setCurrentIndex(3); // red
    TypeInto(Control<QAbstractSpinBox>(window, "txtCurrentLimit"), QStringLiteral("20"));
    pages->setCurrentIndex(2);
    TypeInto(Control<QAbstractSpinBox>(window, "txtLedCount"), QStringLiteral("9999"));
}

// Runs an action that should end the program, which the fake marks by
// throwing ProgramEnded. The exception unwinds through Qt's own frames, which
// are built without cleanups for it, so what Qt allocated on the way is
// stranded there; the leak checker looks away for the action. (The real
// program ends the process instead and unwinds nothing.)
template <typename Action> void ExpectProgramEnd(Action action)
{
#if defined(__SANITIZE_ADDRESS__)
    const __lsan::ScopedDisabler strandedByTheUnwinding;
#endif
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, action());
}
