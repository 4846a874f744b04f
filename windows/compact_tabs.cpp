// The tab bar's narrower tabs, through the room the application's style
// gives a tab round its title: the style both sizes its tabs and places
// their titles from that one measure, and the bar picks the measure that
// lets every tab fit the width it is given.
#include "windows/compact_tabs.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

class CompactTabBar : public QTabBar {
public:
    explicit CompactTabBar(QWidget *parent);

    // The room round every title, both sides together, in pixels.
    [[nodiscard]] int Room() const { return room_; }

    // The widest room between half a character and a character on either
    // side with which every tab fits the width.
    void FitTo(int width);

protected:
    // The tabs may narrow to the least room round their titles.
    [[nodiscard]] QSize minimumTabSizeHint(int index) const override;
    void changeEvent(QEvent *event) override;

private:
    [[nodiscard]] int StyledRoom() const;
    [[nodiscard]] int WidestRoom() const;
    [[nodiscard]] int NarrowestRoom() const;

    QProxyStyle *style_ = nullptr;
    int room_ = 0;
    int width_ = 0; // the width the tabs were last fitted to
};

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
        const auto *bar = dynamic_cast<const CompactTabBar *>(widget);
        if (metric != PM_TabBarTabHSpace || bar == nullptr) {
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
        return bar->Room();
    }
};

} // namespace

CompactTabBar::CompactTabBar(QWidget *parent) : QTabBar(parent), style_(new CompactTabStyle(this))
{
    setStyle(style_);
    setElideMode(Qt::ElideNone); // a title is never cut; the tabs narrow round it instead
    room_ = WidestRoom();
}

int CompactTabBar::StyledRoom() const
{
    return style_->baseStyle()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this);
}

int CompactTabBar::WidestRoom() const
{
    return std::min(StyledRoom(), 2 * fontMetrics().averageCharWidth());
}

int CompactTabBar::NarrowestRoom() const
{
    return std::min(StyledRoom(), fontMetrics().averageCharWidth());
}

void CompactTabBar::FitTo(int width)
{
    width_ = width;
    if (count() == 0) {
        return;
    }
    int titles = 0; // the tabs without the room round their titles
    for (int tab = 0; tab < count(); ++tab) {
        titles += tabSizeHint(tab).width() - room_;
    }
    const int room = std::clamp((width - titles) / count(), NarrowestRoom(), WidestRoom());
    if (room != room_) {
        room_ = room;
        // The bar measures its tabs again only when something it knows of
        // changes; its elide mode is such a thing.
        setElideMode(Qt::ElideNone);
    }
}

QSize CompactTabBar::minimumTabSizeHint(int index) const
{
    const QSize size = tabSizeHint(index);
    return {size.width() - room_ + NarrowestRoom(), size.height()};
}

void CompactTabBar::changeEvent(QEvent *event)
{
    QTabBar::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        room_ = std::clamp(room_, NarrowestRoom(), WidestRoom());
        FitTo(width_);
    }
}

CompactTabs::CompactTabs(QWidget *parent) : QTabWidget(parent), bar_(new CompactTabBar(this))
{
    bar_->setDrawBase(false); // the frame under the tabs is the tab widget's, as with its own bar
    setTabBar(bar_);
}

// The width the tab widget would give a bar of any length.
void CompactTabs::FitTabs()
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    option.rect = rect();
    option.tabBarSize.setWidth(QWIDGETSIZE_MAX);
    bar_->FitTo(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this).width());
}

void CompactTabs::resizeEvent(QResizeEvent *event)
{
    FitTabs();
    QTabWidget::resizeEvent(event);
}

void CompactTabs::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    FitTabs();
}

void CompactTabs::tabRemoved(int index)
{
    QTabWidget::tabRemoved(index);
    FitTabs();
}
