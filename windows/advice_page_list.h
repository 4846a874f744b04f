// The advice pages the main window shows, in their tabs' order: the one
// place in the window that names them.
#pragma once

#include <QList>

#include "pages/advice_page.h"

[[nodiscard]] QList<AdvicePageKind> AdvicePageKinds();
