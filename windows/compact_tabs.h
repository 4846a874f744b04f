// The pages' tabs with less room round their titles than the style gives,
// so that however many pages there are their titles fit the width the
// pages have: beside the design on a window of 870 pixels, the main
// window's width on a 1024-pixel screen, or below it on a 7-inch display.
// Each tab keeps about a character's width on either side of its title
// where the width allows, and down to half a character where it must; the
// style draws it with that room as it would with its own. Where even that
// is too wide, the tabs' least width moves the pages below the design.
#pragma once

#include <QTabWidget>

class CompactTabBar;

class CompactTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit CompactTabs(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    void FitTabs();

    CompactTabBar *bar_ = nullptr;
};
