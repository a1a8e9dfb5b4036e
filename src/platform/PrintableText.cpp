#include "PrintableText.h"

bool PrintableText::isPrintable(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

bool PrintableText::isPrintable(const QString &text)
{
    for (const QChar c : text) {
        if (!isPrintable(c))
            return false;
    }
    return true;
}

QString PrintableText::escaped(const QString &text, int maxLength)
{
    QString shown;
    for (const QChar c : text.left(maxLength)) {
        if (isPrintable(c) && c != u'\\')
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    if (text.size() > maxLength)
        shown += QStringLiteral("...");
    return shown;
}
