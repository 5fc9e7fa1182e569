/*
 * Checks names meant for a single folder entry and words the message for one that is too long.
 */
#include "PlainFileName.h"

bool IsPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool FileNameFits(const QString &name)
{
    // Counts UTF-8 bytes, not characters: 85 Chinese characters of 3 bytes each just fit.
    return name.toUtf8().size() <= MaxFileNameBytes;
}

QString FileNameTooLongText()
{
    return QStringLiteral("文件名称过长：连同扩展名最多%1个字节（一个汉字占3个字节），请缩短")
        .arg(MaxFileNameBytes);
}
