// Line-break normalisation for message texts.
#include "services/message_text.h"

QString NormaliseLineBreaks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            // A CR LF or LF CR pair is one break; a repeated character is two.
            const bool pair =
                i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c;
            result += u'\n';
            if (pair) {
                ++i;
            }
        } else {
            result += c;
        }
    }
    return result;
}
