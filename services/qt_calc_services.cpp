// The services bound to Qt: modal prompts and message boxes, the beep, an
// immediate end of the process, and the value boxes of the main window.
#include "qt_calc_services.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QIcon>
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

// While it lives, icons come from the style alone, not from the icon theme,
// when the theme is the freedesktop fallback "hicolor". That theme holds
// application icons and never stock dialog ones, yet Qt would read its index
// of some 650 folders, about a quarter of the program's start, only to fall
// back to the style's own icons: the same icons this takes at once. Under
// any other theme nothing changes.
class StyleIconsUnderFallbackTheme {
public:
    StyleIconsUnderFallbackTheme() : searchPaths_(QIcon::themeSearchPaths())
    {
        if (QIcon::themeName() == QLatin1String("hicolor")) {
            active_ = true;
            // An empty list would mean the default folders: name one with no theme.
            QIcon::setThemeSearchPaths({QStringLiteral(":/no-icon-theme")});
        }
    }
    ~StyleIconsUnderFallbackTheme()
    {
        if (active_) {
            QIcon::setThemeSearchPaths(searchPaths_);
        }
    }
    Q_DISABLE_COPY_MOVE(StyleIconsUnderFallbackTheme)

private:
    QStringList searchPaths_;
    bool active_ = false;
};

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

    QPushButton *yes = nullptr;
    QPushButton *no = nullptr;
    {
        const StyleIconsUnderFallbackTheme styleIcons; // for the box's icon and its buttons' icons
        box->setIcon(IconFor(style));
        if (yesNo) {
            yes = box->addButton(QMessageBox::Yes);
            no = box->addButton(QMessageBox::No);
        } else {
            box->setStandardButtons(QMessageBox::Ok);
        }
    }
    if (!yesNo) {
        box->exec();
        return IDOK;
    }

    box->setWindowFlag(Qt::WindowCloseButtonHint, false);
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
