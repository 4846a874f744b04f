// The number box: C locale for reading and writing, trailing zeros trimmed.
#include "widgets/plain_number_box.h"

#include <QLocale>

PlainNumberBox::PlainNumberBox(QWidget *parent, const char *name, double minimum, double maximum,
                               int decimals)
    : QDoubleSpinBox(parent)
{
    setObjectName(QString::fromLatin1(name));
    setLocale(QLocale::c());
    // Set before the range, because QDoubleSpinBox rounds its bounds to the decimals in force: at
    // the default two, a minimum of 0.001 would become 0.
    setDecimals(decimals);
    setRange(minimum, maximum);
    setGroupSeparatorShown(false);
    setAccelerated(true);
}

QString PlainNumberBox::textFromValue(double value) const
{
    QString text = QLocale::c().toString(value, 'f', decimals());
    // Without a point the zeros are significant: at zero decimals "100" must not shrink to "1".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    // At two decimals -0.001 gives "-0.00", which the trimming leaves as "-0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}
