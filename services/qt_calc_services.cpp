// The services bound to Qt: modal prompts and message boxes, the beep, an
// immediate end of the process, and the value boxes of the main window.
#include "services/qt_calc_services.h"

#include <cstdio>
#include <cstdlib>

#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QInputDialog>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include "services/message_text.h"
#include "services/whole_title.h"
#include "services/yes_no_message_box.h"

using ledcalc::ValueBox;

namespace {

constexpr int kButtonsMask = 0x0F;
constexpr int kIconMask = 0xF0;
constexpr int kDefaultButtonMask = 0xF00;
constexpr int IDOK = 1;
constexpr const char *kTitleStrut = "ledcalcTitleStrut";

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

// A screen reader may remember what it said of an object for a moment:
// Orca 48 keeps a dialog's text for two seconds, keyed by the object, and
// so announced the next prompt, shown within that time, with the last
// one's title and label. Once closed, the dialog and its controls drop
// their accessible objects; the next showing reaches the reader as new
// ones, read afresh.
void RenewAccessibleObjects(QDialog &dialog)
{
    if (!QAccessible::isActive()) {
        return;
    }
    QList<QObject *> objects{&dialog};
    for (QWidget *child : dialog.findChildren<QWidget *>()) {
        objects << child;
    }
    for (QObject *object : objects) {
        if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
        }
    }
}

// Runs a reused dialog modally. Qt 6.4 connects a window's
// focusObjectChanged to the application each time the window is activated,
// but a window that hides while it holds the focus loses it without the
// matching disconnect: a dialog shown again and again would gather one
// connection, some 180 bytes, at every showing. Once the dialog has closed
// it needs none of them, and its next activation makes a fresh one.
int ExecReused(QDialog &dialog)
{
    const int result = dialog.exec();
    if (const QWindow *window = dialog.windowHandle()) {
        QObject::disconnect(window, &QWindow::focusObjectChanged, qApp, nullptr);
    }
    RenewAccessibleObjects(dialog);
    return result;
}

// Dialogs size themselves from their layouts (a message box fixes its size
// as it shows), so the room for a title is a strut in the layout: an empty
// item as wide as the title needs.
void KeepRoomForTitle(QDialog &dialog)
{
    const int width = WidthForWholeTitle(dialog.windowTitle());
    if (width == 0) {
        return; // the window manager draws the title (the same for the whole run)
    }
    auto *strut = dialog.property(kTitleStrut).value<QSpacerItem *>();
    // A prompt makes its layout only when first asked for its size.
    static_cast<void>(dialog.minimumSizeHint());
    QLayout *layout = dialog.layout();
    if (layout == nullptr) {
        return;
    }
    if (strut == nullptr) {
        strut = new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            grid->addItem(strut, grid->rowCount(), 0, 1, grid->columnCount());
        } else {
            layout->addItem(strut);
        }
        dialog.setProperty(kTitleStrut, QVariant::fromValue(strut));
    }
    strut->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->invalidate();
}

} // namespace

QtCalcServices::QtCalcServices() = default;

QtCalcServices::~QtCalcServices()
{
    // A dialog that went with the window it was shown over is gone already.
    delete prompt_;
    delete yesNoBox_;
    delete okBox_;
}

void QtCalcServices::ParentToActiveWindow(QDialog &dialog) const
{
    // Shown over the window that is active when asked, as a fresh dialog
    // would be. Between two dialogs no window may be active for a moment,
    // or the one just closed may still count as active: the dialog then
    // stays over the window it was shown over before, rather than being
    // rebuilt without a parent or over itself.
    QWidget *parent = QApplication::activeWindow();
    const bool ours = parent == prompt_ || parent == yesNoBox_ || parent == okBox_;
    if (parent != nullptr && !ours && dialog.parentWidget() != parent) {
        dialog.setParent(parent, dialog.windowFlags());
    }
}

QInputDialog &QtCalcServices::Prompt()
{
    if (prompt_.isNull()) {
        prompt_ = new QInputDialog;
        prompt_->setInputMode(QInputDialog::TextInput);
        if (auto *field = prompt_->findChild<QLineEdit *>()) {
            field->setMaxLength(kMaxEntryLength);
        }
    }
    ParentToActiveWindow(*prompt_);
    return *prompt_;
}

std::string QtCalcServices::AskValue(const std::string &prompt, const std::string &title,
                                     const std::string &defaultText)
{
    QInputDialog &dialog = Prompt();
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    KeepRoomForTitle(dialog);
    if (auto *field = dialog.findChild<QLineEdit *>()) {
        field->selectAll(); // typing replaces the default
        field->setFocus();
    }
    if (ExecReused(dialog) != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue().toStdString();
}

QMessageBox &QtCalcServices::MessageBox(bool yesNo)
{
    QPointer<QMessageBox> &box = yesNo ? yesNoBox_ : okBox_;
    if (box.isNull()) {
        box = yesNo ? new YesNoMessageBox : new QMessageBox;
        // Plain Latin text needs no shaping engine; the box looks the same
        // and shows a moment sooner, which counts for the disclaimer.
        QFont plainFont = box->font();
        plainFont.setStyleStrategy(QFont::PreferNoShaping);
        box->setFont(plainFont);
        box->setTextFormat(Qt::PlainText);             // before any text, which is laid out once then
        const StyleIconsUnderFallbackTheme styleIcons; // for the buttons' icons
        if (yesNo) {
            box->addButton(QMessageBox::Yes);
            box->addButton(QMessageBox::No);
            box->setWindowFlag(Qt::WindowCloseButtonHint, false);
        } else {
            box->setStandardButtons(QMessageBox::Ok);
        }
    }
    ParentToActiveWindow(*box);
    return *box;
}

int QtCalcServices::ShowMessage(const std::string &text, int style, const std::string &title,
                                const std::optional<ledcalc::HelpTopic> & /*help: none is shipped*/)
{
    const bool yesNo = (style & kButtonsMask) == ledcalc::MB_YESNO;
    QMessageBox &box = MessageBox(yesNo);
    box.setWindowTitle(QString::fromStdString(title));
    KeepRoomForTitle(box);
    box.setText(NormaliseLineBreaks(QString::fromStdString(text)));
    if (box.icon() != IconFor(style)) {
        const StyleIconsUnderFallbackTheme styleIcons;
        box.setIcon(IconFor(style));
    }
    if (!yesNo) {
        ExecReused(box);
        return IDOK;
    }

    auto *yes = qobject_cast<QPushButton *>(box.button(QMessageBox::Yes));
    auto *no = qobject_cast<QPushButton *>(box.button(QMessageBox::No));
    box.setDefaultButton((style & kDefaultButtonMask) == ledcalc::MB_DEFBUTTON2 ? no : yes);
    ExecReused(box);
    return box.clickedButton() == yes ? ledcalc::IDYES : ledcalc::IDNO;
}

void QtCalcServices::Beep()
{
    // Qt's Wayland plugin has no beep; X11 keeps the X server's bell.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        bell_.Ring();
        return;
    }
    QApplication::beep();
}

void QtCalcServices::EndProgram()
{
    // A beep just before the end is a request still queued for the X server;
    // send it on, or the end swallows it.
    if (const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        x11 != nullptr && x11->connection() != nullptr) {
        xcb_flush(x11->connection());
    }
    // A bell sound still playing would be cut off with the process.
    constexpr std::chrono::milliseconds kLongestBell{1500};
    bell_.LetRingOut(kLongestBell);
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
