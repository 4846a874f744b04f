// The pages' tabs with less room round their titles than the style gives:
// four titles must fit beside the design on a window of 870 pixels, the
// main window's width on a 1024-pixel screen. Each tab keeps about a
// character's width on either side of its title, which follows the font;
// the style draws it with that room as it would with its own.
#pragma once

#include <QTabWidget>

class CompactTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit CompactTabs(QWidget *parent = nullptr);
};
