// The paging keys handed from the pages' frame to the page shown.
#include "windows/paging_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTabWidget>

#include "windows/page_scroll_area.h"

namespace {

class PagingKeys : public QObject {
public:
    PagingKeys(QWidget &frame, const QTabWidget &tabs) : QObject(&frame), tabs_(tabs)
    {
        frame.installEventFilter(this);
    }

    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        // A key the page itself passed on, at its top or end, finds it
        // there still and goes on.
        auto *page = qobject_cast<PageScrollArea *>(tabs_.currentWidget());
        return page != nullptr && page->ScrollAPage(*static_cast<QKeyEvent *>(event));
    }

private:
    const QTabWidget &tabs_;
};

} // namespace

void PassPagingKeysToShownPage(QWidget &frame, const QTabWidget &tabs)
{
    new PagingKeys(frame, tabs);
}
