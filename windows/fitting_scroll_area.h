// A scroll area whose content fills its view and follows its own height
// for its width: the ground both the window's client area and each page's
// own area stand on. It draws nothing of its own and is no Tab stop.
#pragma once

#include <QScrollArea>

class FittingScrollArea : public QScrollArea {
    Q_OBJECT
public:
    // Takes the content; the content's minimum size decides when the
    // scroll bars appear.
    FittingScrollArea(QWidget *content, QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sizes the content once more, once the layouts posted so far have settled.
    Q_INVOKABLE void RefitWhenSettled();

    bool refitDue_ = false; // the content is to be sized once more
};
