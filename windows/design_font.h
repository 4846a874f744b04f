// The face the windows were designed around: a narrow sans-serif. Its
// classic name comes first; where that face is missing, one with the same
// widths stands in, so that every text fits the box designed for it.
#pragma once

#include <QFont>
#include <QStringList>

inline QFont DesignFont(int pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    // The designed face was a bitmap face with neither kerning nor
    // ligatures; plain Latin text needs no shaping engine, which keeps the
    // window's start short.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSize(pointSize);
    return font;
}
