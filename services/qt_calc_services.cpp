#include "qt_calc_services.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include "message_text.h"
#include "yes_no_message_box.h"

using ledcalc::ValueBox;

namespace {

constexpr int kButtonsMask = 0x0F;
constexpr int kIconMask = 0xF0;
constexpr int kDefaultButtonMask = 0xF00;
constexpr int IDOK = 1;

QMessageBox::Icon IconFor(int style)
{
    switch (style & kIconMask) {
    case ledcalc::MB_ICONHAND:
        return QMessageBox::Critical;
    case ledcalc::MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

std::string QtCalcServices::AskValue(const std::string &prompt, const std::string &title,
                                     const std::string &defaultText)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    if (auto *field = dialog.findChild<QLineEdit *>()) {
        field->setMaxLength(kMaxEntryLength);
        field->selectAll(); // typing replaces the default
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue().toStdString();
}

int QtCalcServices::ShowMessage(const std::string &text, int style, const std::string &title,
                                const std::optional<ledcalc::HelpTopic> & /*help: none is shipped*/)
{
    const bool yesNo = (style & kButtonsMask) == ledcalc::MB_YESNO;
    std::unique_ptr<QMessageBox> box = yesNo ? std::make_unique<YesNoMessageBox>(QApplication::activeWindow())
                                             : std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setWindowTitle(QString::fromStdString(title));
    box->setText(NormaliseLineBreaks(QString::fromStdString(text)));
    box->setTextFormat(Qt::PlainText);
    box->setIcon(IconFor(style));
    if (!yesNo) {
        box->setStandardButtons(QMessageBox::Ok);
        box->exec();
        return IDOK;
    }

    box->setWindowFlag(Qt::WindowCloseButtonHint, false);
    QPushButton *yes = box->addButton(QMessageBox::Yes);
    QPushButton *no = box->addButton(QMessageBox::No);
    box->setDefaultButton((style & kDefaultButtonMask) == ledcalc::MB_DEFBUTTON2 ? no : yes);
    box->exec();
    return box->clickedButton() == yes ? ledcalc::IDYES : ledcalc::IDNO;
}

void QtCalcServices::Beep()
{
    QApplication::beep();
}

void QtCalcServices::EndProgram()
{
    // A beep just before the end is a request still queued for the X server;
    // send it on, or the end swallows it.
    if (const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_flush(x11->connection());
    }
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

QLineEdit *QtCalcServices::Box(ValueBox box) const
{
    return boxes_.at(static_cast<std::size_t>(box));
}

std::string QtCalcServices::BoxText(ValueBox box) const
{
    const QLineEdit *edit = Box(box);
    return edit != nullptr ? edit->text().toStdString() : std::string();
}

void QtCalcServices::SetBoxText(ValueBox box, const std::string &text)
{
    if (QLineEdit *edit = Box(box)) {
        edit->setText(QString::fromStdString(text));
    }
}
