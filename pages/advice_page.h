// What the advice pages share: each is a group that a screen reader names
// as the focus enters it, and each lies on a tab page whose frame is its
// frame. A group box would draw a second frame inside the tab's, and its
// frame is a small picture stretched over the whole page, which costs
// milliseconds on a large window at 200 %; so the page draws nothing of its
// own, and its controls draw themselves.
#pragma once

#include <QGroupBox>

class AdvicePage : public QGroupBox {
    Q_OBJECT
public:
    // The page's name, which its tab shows and a screen reader hears.
    AdvicePage(const QString &name, QWidget *parent) : QGroupBox(parent)
    {
        setAccessibleName(name);
        setFlat(true);
    }

protected:
    void paintEvent(QPaintEvent * /*event*/) override {}
};
