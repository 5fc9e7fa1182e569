/*
 * Turns part names into folders and relationship targets, steps through XML by start elements, and
 * edits single tags as plain text. The reading helpers move the caller's QXmlStreamReader forward,
 * so an element's attributes must be taken before its text is collected. The tag helpers look no
 * further than the first ">" of the text they are given.
 */
#include "XlsxParts.h"

#include <QDir>
#include <QRegularExpression>

namespace XlsxParts {

QString folderOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash);
}

QString relsOf(const QString &part)
{
    const QString folder = folderOf(part);
    // A part without a folder gets no leading slash: "a.xml" gives "_rels/a.xml.rels".
    const QString file = part.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") + file +
           QStringLiteral(".rels");
}

QHash<QString, QString> relationships(const QByteArray &relsXml, const QString &sourcePart)
{
    QHash<QString, QString> targets;
    QXmlStreamReader xml(relsXml);
    QString error;
    while (nextStart(xml, &error)) {
        // An external target is an address outside the package, not a part name.
        if (xml.name() != u"Relationship" || attribute(xml, u"TargetMode") == u"External")
            continue;
        QString target = attribute(xml, u"Target");
        // A leading slash counts from the package root. Other targets start at the source's
        // folder: "../comments1.xml" from "xl/worksheets/sheet1.xml" becomes "xl/comments1.xml".
        if (target.startsWith(QLatin1Char('/')))
            target = target.mid(1);
        else if (!folderOf(sourcePart).isEmpty())
            target = QDir::cleanPath(folderOf(sourcePart) + QLatin1Char('/') + target);
        else
            target = QDir::cleanPath(target);
        // A path that still begins with "../" after cleaning leads out of the package and is
        // dropped.
        if (!target.startsWith(QStringLiteral("../")))
            targets.insert(attribute(xml, u"Id"), target);
    }
    return targets;
}

QString dtdRefusal()
{
    return QStringLiteral("工作簿含有文档类型声明（DTD），未读取");
}

bool nextStart(QXmlStreamReader &xml, QString *error)
{
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            *error = dtdRefusal();
            return false;
        }
        if (token == QXmlStreamReader::StartElement)
            return true;
    }
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        *error = QStringLiteral("工作簿的 XML 已损坏：%1").arg(xml.errorString());
    return false;
}

QString collectText(QXmlStreamReader &xml, QStringView textName)
{
    QString text;
    // The reader stands inside the current element, so the depth reaches 0 at that element's own
    // end tag.
    int depth = 1;
    int phoneticDepth = 0;
    bool inText = false;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (!phoneticDepth && xml.name() == u"rPh")
                phoneticDepth = depth;
            inText = !phoneticDepth && xml.name() == textName;
            break;
        case QXmlStreamReader::EndElement:
            // Compared before the depth goes down, so only the end of the rPh element that opened
            // the phonetic run closes it, not the end of an element inside it.
            if (depth == phoneticDepth)
                phoneticDepth = 0;
            --depth;
            inText = false;
            break;
        case QXmlStreamReader::Characters:
            if (inText)
                text += xml.text();
            break;
        case QXmlStreamReader::DTD:
            return text;
        default:
            break;
        }
    }
    return text;
}

QString attribute(const QXmlStreamReader &xml, QStringView localName)
{
    for (const QXmlStreamAttribute &attribute : xml.attributes())
        if (attribute.name() == localName)
            return attribute.value().toString();
    return {};
}

QString setAttribute(const QString &element, const QString &name, const QString &value)
{
    const qsizetype tagEnd = element.indexOf(QLatin1Char('>'));
    if (tagEnd < 0)
        return element;
    // The blank before the name is part of the match; without it, "s" would also be found at the
    // end of spans="1:3".
    const QRegularExpression existing(
        QStringLiteral("\\s%1=\"[^\"]*\"").arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch match = existing.match(element.left(tagEnd));
    const QString written = QStringLiteral(" %1=\"%2\"").arg(name, escaped(value));
    QString result = element;
    if (match.hasMatch())
        return result.replace(match.capturedStart(), match.capturedLength(), written);
    // A self-closing tag takes the attribute before its slash: <row r="3"/> becomes <row r="3"
    // s="5"/>.
    const qsizetype insertAt = element.at(tagEnd - 1) == QLatin1Char('/') ? tagEnd - 1 : tagEnd;
    return result.insert(insertAt, written);
}

// Gives the value as it stands in the text, with entities unresolved, and an empty string when the
// attribute is missing.
QString attributeOf(const QString &element, const QString &name)
{
    const qsizetype tagEnd = element.indexOf(QLatin1Char('>'));
    const QRegularExpression existing(
        QStringLiteral("\\s%1=\"([^\"]*)\"").arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch match = existing.match(element.left(tagEnd < 0 ? element.size() : tagEnd));
    return match.hasMatch() ? match.captured(1) : QString();
}

// Quotes are escaped as well, so the result fits attribute values and element text.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace XlsxParts
