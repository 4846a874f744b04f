// Page Up and Page Down pressed on the pages' tabs or on the buttons under
// them scroll the page shown, as they do from inside it; at the page's top
// or end they go on to the window, which may scroll further. So a keyboard
// user reads a long page to its end from any button.
#pragma once

class QTabWidget;
class QWidget;

// For the keys that reach the frame round the tabs (the tabs and the
// buttons under them pass them on).
void PassPagingKeysToShownPage(QWidget &frame, const QTabWidget &tabs);
