// The tab bar's narrower tabs, through the room the application's style
// gives a tab round its title: the style both sizes its tabs and places
// their titles from that one measure.
#include "windows/compact_tabs.h"

#include <algorithm>

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabBar>

namespace {

class CompactTabStyle : public QProxyStyle {
public:
    explicit CompactTabStyle(QObject *owner)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
        setParent(owner);
    }

    [[nodiscard]] int pixelMetric(PixelMetric metric, const QStyleOption *option,
                                  const QWidget *widget) const override
    {
        const int styled = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric != PM_TabBarTabHSpace || widget == nullptr) {
            return styled;
        }
        return std::min(styled, 2 * widget->fontMetrics().averageCharWidth());
    }
};

} // namespace

CompactTabs::CompactTabs(QWidget *parent) : QTabWidget(parent)
{
    tabBar()->setStyle(new CompactTabStyle(tabBar()));
}
