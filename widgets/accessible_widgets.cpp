// Accessible interfaces for the windows, the value boxes and the clickable
// copyright sign. Qt gives a plain QWidget window the role of a
// filler, and a line edit or label only a SetFocus action.
#include "widgets/accessible_widgets.h"

#include <QAccessibleWidget>
#include <QMetaObject>

#include "widgets/clickable_label.h"
#include "widgets/clickable_line_edit.h"
#include "widgets/spoken_combo_box.h"
#include "widgets/spoken_note.h"

namespace {

// A click a tool asks for runs once the tool's request has been answered:
// the click may open a modal prompt, which must not hold up the reply.
void ClickSoon(QWidget *widget)
{
    QMetaObject::invokeMethod(widget, "clickByTool", Qt::QueuedConnection);
}

// A value box: editable text whose content a screen reader reads through
// the text interface, and, where a click starts a step, whose Press action
// does what a mouse click does.
class AccessibleValueBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleValueBox(ValueBox *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(type);
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        if (qobject_cast<ClickableLineEdit *>(Edit()) == nullptr) {
            return QAccessibleWidget::actionNames();
        }
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && qobject_cast<ClickableLineEdit *>(Edit()) != nullptr) {
            ClickSoon(Edit());
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

    // The text interface, read straight from the line edit.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    [[nodiscard]] int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int /*selectionIndex*/) override { Edit()->deselect(); }
    void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override
    {
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    [[nodiscard]] int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    [[nodiscard]] QString text(int startOffset, int endOffset) const override
    {
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    // A box holds one line, and its line is all of it wherever the caret
    // stands. Qt's own answer for the caret at the end stops short of the
    // last character, which Orca reads as the box's value ("0.043" for
    // "0.0435") when Tab reaches it.
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int *startOffset, int *endOffset) const override
    {
        if (boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::ParagraphBoundary ||
            boundaryType == QAccessible::NoBoundary) {
            *startOffset = 0;
            *endOffset = characterCount();
            return Edit()->text();
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    [[nodiscard]] QRect characterRect(int /*offset*/) const override
    {
        // The box's own rectangle: enough for a magnifier to follow it.
        return {Edit()->mapToGlobal(QPoint(0, 0)), Edit()->size()};
    }
    [[nodiscard]] int offsetAtPoint(const QPoint &point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override
    {
        Edit()->setCursorPosition(startIndex);
    }
    [[nodiscard]] QString attributes(int /*offset*/, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    [[nodiscard]] ValueBox *Edit() const { return static_cast<ValueBox *>(widget()); }
};

// The copyright sign: a button to a screen reader, described by its
// tooltip, pressed as a click.
class AccessibleClickableLabel : public QAccessibleWidget {
public:
    explicit AccessibleClickableLabel(ClickableLabel *label) : QAccessibleWidget(label, QAccessible::Button)
    {}

    [[nodiscard]] QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction()) {
            ClickSoon(static_cast<ClickableLabel *>(widget()));
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }
};

// The series box's choice as its "valuetext" attribute, from Qt 6.8, which
// Orca 48 reads as a combo box's value before anything else (without it,
// Orca 48 takes a childless combo box's name for its value). Qt 6.4 has no
// attributes to offer.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
class ChoiceAsValueText : public QAccessibleAttributesInterface {
public:
    explicit ChoiceAsValueText(const SpokenComboBox *box) : box_(box) {}
    void *AttributesCast(QAccessible::InterfaceType type)
    {
        return type == QAccessible::AttributesInterface ? static_cast<QAccessibleAttributesInterface *>(this)
                                                        : nullptr;
    }
    [[nodiscard]] QList<QAccessible::Attribute> attributeKeys() const override
    {
        return {QAccessible::Attribute::Custom};
    }
    [[nodiscard]] QVariant attributeValue(QAccessible::Attribute key) const override
    {
        if (key != QAccessible::Attribute::Custom) {
            return {};
        }
        return QVariant::fromValue(
            QHash<QString, QString>{{QStringLiteral("valuetext"), box_->SpokenChoice()}});
    }

private:
    const SpokenComboBox *box_;
};
#else
class ChoiceAsValueText {
public:
    explicit ChoiceAsValueText(const SpokenComboBox * /*box*/) {}
    static void *AttributesCast(QAccessible::InterfaceType /*type*/) { return nullptr; }
};
#endif

// The series box: a combo box whose text is its current choice in words, and
// which has no children for a screen reader to look for a selection in.
class AccessibleSpokenComboBox : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public ChoiceAsValueText {
public:
    explicit AccessibleSpokenComboBox(SpokenComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox), ChoiceAsValueText(box)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        if (void *attributes = AttributesCast(type)) {
            return attributes;
        }
        return QAccessibleWidget::interface_cast(type);
    }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] QAccessibleInterface *child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Value ? Choice() : QAccessibleWidget::text(type);
    }
    [[nodiscard]] QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &actionName) override
    {
        if (actionName == showMenuAction()) {
            static_cast<SpokenComboBox *>(widget())->showPopup();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

    // The text interface: the choice, read only, and wholly selected, as the
    // choice of a list is; Orca speaks a new text of a combo box when the
    // selection holds it.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = selectionIndex == 0 ? characterCount() : 0;
    }
    [[nodiscard]] int selectionCount() const override { return 1; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    [[nodiscard]] QString text(int startOffset, int endOffset) const override
    {
        return Choice().mid(startOffset, endOffset - startOffset);
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(Choice().size()); }
    [[nodiscard]] QRect characterRect(int /*offset*/) const override { return rect(); }
    [[nodiscard]] int offsetAtPoint(const QPoint & /*point*/) const override { return 0; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    [[nodiscard]] QString attributes(int /*offset*/, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    [[nodiscard]] QString Choice() const { return static_cast<SpokenComboBox *>(widget())->SpokenChoice(); }
};

// A note is a notification named by its text: a screen reader speaks it
// when it appears.
class AccessibleSpokenNote : public QAccessibleWidget {
public:
    explicit AccessibleSpokenNote(SpokenNote *note) : QAccessibleWidget(note, QAccessible::Notification) {}

    // Its words for the reader where it was given them ("680 ohms" for
    // "680 Ω"), otherwise the text it shows.
    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        if (type != QAccessible::Name) {
            return QAccessibleWidget::text(type);
        }
        const QString spoken = widget()->accessibleName();
        return spoken.isEmpty() ? static_cast<QLabel *>(widget())->text() : spoken;
    }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("ClickableLineEdit") || className == QLatin1String("ValueBox")) {
        return new AccessibleValueBox(static_cast<ValueBox *>(widget));
    }
    if (className == QLatin1String("ClickableLabel")) {
        return new AccessibleClickableLabel(static_cast<ClickableLabel *>(widget));
    }
    if (className == QLatin1String("SpokenComboBox")) {
        return new AccessibleSpokenComboBox(static_cast<SpokenComboBox *>(widget));
    }
    if (className == QLatin1String("SpokenNote")) {
        return new AccessibleSpokenNote(static_cast<SpokenNote *>(widget));
    }
    if (className == QLatin1String("frmOhmette") || className == QLatin1String("frmCopyRight")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleWidgets()
{
    QAccessible::installFactory(Factory); // Qt keeps one entry per factory
}
