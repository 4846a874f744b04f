// A window's design as a table: each control's name, place and size in
// twips, and its tab index. Applying the table is the one place where the
// twips become pixels.
#pragma once

#include <span>

class QWidget;

struct ControlDesign {
    const char *name;
    int left;
    int top;
    int width;
    int height;
    int tabIndex;
};

// Places the window's named children and orders the focusable ones for Tab
// by their tab index.
void ApplyDesign(QWidget &window, std::span<const ControlDesign> design);
