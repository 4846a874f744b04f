// The pages' tabs on their own: however many titles there are, every tab
// lies within the width the tabs are given with its whole title and at
// least half a character either side, and a whole character where the
// width allows, as four titles always had.
#include <QTabBar>
#include <QTest>

#include "windows/compact_tabs.h"

namespace {

const QStringList kFour{"Standard &Parts", "&Worst case", "&LED strings", "Dri&ver"};
const QStringList kFive = kFour + QStringList{"Puls&ed"};
const QStringList kEight = kFive + QStringList{"&Matrix", "&Thermal", "&Budget"};

int TitleWidth(const QTabBar &bar, int tab)
{
    return bar.fontMetrics().size(Qt::TextShowMnemonic, bar.tabText(tab)).width();
}

} // namespace

class CompactTabsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTitleFitsTheWidth_data();
    void everyTitleFitsTheWidth();
};

void CompactTabsTest::everyTitleFitsTheWidth_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<double>("spareCharacters"); // the width beyond the titles, per tab
    QTest::addColumn<bool>("wholeCharacter");
    QTest::newRow("four titles with room to spare keep a character either side") << kFour << 3.0 << true;
    QTest::newRow("four titles in little room narrow round their titles") << kFour << 1.2 << false;
    QTest::newRow("five titles with room to spare keep a character either side") << kFive << 2.0 << true;
    QTest::newRow("five titles in little room narrow round their titles") << kFive << 1.5 << false;
    QTest::newRow("eight titles in little room narrow round their titles") << kEight << 1.0 << false;
}

void CompactTabsTest::everyTitleFitsTheWidth()
{
    QFETCH(QStringList, titles);
    QFETCH(double, spareCharacters);
    QFETCH(bool, wholeCharacter);
    CompactTabs tabs;
    tabs.setUsesScrollButtons(false);
    for (const QString &title : titles) {
        tabs.addTab(new QWidget, title);
    }
    const QTabBar &bar = *tabs.tabBar();
    const int character = bar.fontMetrics().averageCharWidth();
    int width = tabs.minimumSizeHint().width() - bar.minimumSizeHint().width(); // the frame's
    for (int tab = 0; tab < bar.count(); ++tab) {
        width += TitleWidth(bar, tab) + qRound(spareCharacters * character);
    }
    tabs.resize(width, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QVERIFY(tabs.minimumSizeHint().width() <= width);
    const QRect last = bar.tabRect(bar.count() - 1);
    QVERIFY2(bar.mapTo(&tabs, last.topRight()).x() < width,
             qPrintable(QStringLiteral("the last tab ends at %1 of %2").arg(last.right()).arg(width)));
    for (int tab = 0; tab < bar.count(); ++tab) {
        const int room = bar.tabRect(tab).width() - TitleWidth(bar, tab);
        QVERIFY2(room >= character, qPrintable(bar.tabText(tab)));
        QCOMPARE(room >= 2 * character, wholeCharacter);
    }
}

QTEST_MAIN(CompactTabsTest)
#include "compact_tabs_test.moc"
