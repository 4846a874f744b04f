// Message texts arrive with line breaks as CR LF, LF CR or a lone LF or CR;
// Qt wants a plain LF for each, or it draws a stray glyph.
#pragma once

#include <QString>

QString NormaliseLineBreaks(const QString &text);
