/*
 * Extends a workbook's styles text with new fonts, fills and cell formats. load comes first and
 * splits the three sections into lists of item texts; derive appends changed copies to them and
 * returns the new format's number, which is its position in the list; text puts the grown lists
 * back into the loaded text. Because items are only added at the end, the numbers already used in
 * worksheets keep their meaning.
 */
#include "XlsxStyles.h"

#include "XlsxParts.h"

#include <QRegularExpression>

using namespace XlsxParts;

namespace {

// The basis for a style number that the workbook's list does not hold.
const QString kDefaultFormat =
    QStringLiteral("<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>");

// Offsets into the styles text; a start of -1 means that the section was not found.
struct StyleSection
{
    qsizetype start = -1;
    qsizetype contentStart = -1;
    qsizetype contentEnd = -1;
    qsizetype end = -1;
};

// Where a section (`<fonts …>…</fonts>` or `<fonts …/>`) lies in the styles text.
StyleSection findSection(const QString &xml, const QString &name)
{
    StyleSection span;
    const QRegularExpression start(QStringLiteral("<%1(\\s[^>]*)?>").arg(name));
    const QRegularExpressionMatch match = start.match(xml);
    if (!match.hasMatch())
        return span;
    span.start = match.capturedStart();
    span.contentStart = match.capturedEnd();
    if (match.captured().endsWith(QStringLiteral("/>"))) {
        // An empty element has no content, so these offsets all meet behind its tag.
        span.contentEnd = span.end = span.contentStart;
        return span;
    }
    const QString close = QStringLiteral("</%1>").arg(name);
    span.contentEnd = xml.indexOf(close, span.contentStart);
    span.end = span.contentEnd < 0 ? -1 : span.contentEnd + close.size();
    // A section that is never closed counts as not found, since its extent is unknown.
    if (span.end < 0)
        span.start = -1;
    return span;
}

// The elements named `item` directly in a section's content, each as its text.
QStringList splitItems(const QString &content, const QString &item)
{
    QStringList items;
    // The name must be followed by a blank, a slash or ">", so "font" does not match a longer name
    // such as "fonts".
    const QRegularExpression start(QStringLiteral("<%1(\\s[^>]*)?/?>").arg(item));
    const QString close = QStringLiteral("</%1>").arg(item);
    qsizetype at = 0;
    for (;;) {
        const QRegularExpressionMatch match = start.match(content, at);
        if (!match.hasMatch())
            break;
        qsizetype end = match.capturedEnd();
        if (!match.captured().endsWith(QStringLiteral("/>"))) {
            const qsizetype closeAt = content.indexOf(close, end);
            end = closeAt < 0 ? content.size() : closeAt + close.size();
        }
        items << content.mid(match.capturedStart(), end - match.capturedStart());
        // The search goes on behind the whole item, so nothing nested in it is taken for an item
        // of its own.
        at = end;
    }
    return items;
}

QString fontWithColour(QString font, const QString &argb)
{
    static const QRegularExpression colour(QStringLiteral("<color(\\s[^>]*)?(/>|>\\s*</color>)"));
    // The old colour goes first, so the font ends up with just one. An empty <font/> is then
    // opened to hold it.
    font.remove(colour);
    const QString written = QStringLiteral("<color rgb=\"%1\"/>").arg(argb);
    if (font.endsWith(QStringLiteral("/>")))
        return font.left(font.size() - 2) + QStringLiteral(">") + written + QStringLiteral("</font>");
    return font.insert(font.lastIndexOf(QStringLiteral("</font>")), written);
}

} // namespace

bool XlsxStyles::load(const QString &xml, QString *error)
{
    m_xml = xml;
    m_fonts.name = QStringLiteral("fonts");
    m_fills.name = QStringLiteral("fills");
    m_formats.name = QStringLiteral("cellXfs");
    // All three sections are required; the first one missing ends the loading with the error set.
    return loadSection(xml, m_fonts, QStringLiteral("font"), error) &&
           loadSection(xml, m_fills, QStringLiteral("fill"), error) &&
           loadSection(xml, m_formats, QStringLiteral("xf"), error);
}

bool XlsxStyles::loadSection(const QString &xml, Section &section, const QString &itemName, QString *error)
{
    const StyleSection span = findSection(xml, section.name);
    if (span.start < 0) {
        *error = QStringLiteral("工作簿的样式无法写入标记");
        return false;
    }
    section.items = splitItems(xml.mid(span.contentStart, span.contentEnd - span.contentStart), itemName);
    return true;
}

// Copies the format `style` with another font colour, another fill or both. An empty colour or a
// negative fill leaves that property as it is.
int XlsxStyles::derive(int style, const QString &fontArgb, int fillIndex)
{
    // Equal requests share one format: a hundred cells of style 3 turned red all use the key
    // "3|FFFF0000|-1" and add a single entry.
    const QString key = QStringLiteral("%1|%2|%3").arg(style).arg(fontArgb).arg(fillIndex);
    if (m_derived.contains(key))
        return m_derived.value(key);
    QString format =
        style >= 0 && style < m_formats.items.size() ? m_formats.items.at(style) : kDefaultFormat;
    if (!fontArgb.isEmpty()) {
        const int fontId = attributeOf(format, QStringLiteral("fontId")).toInt();
        // The new font starts from the one the format uses, so its size, name and weight carry
        // over; an unknown id starts from an empty font.
        const QString font = fontId >= 0 && fontId < m_fonts.items.size() ? m_fonts.items.at(fontId)
                                                                          : QStringLiteral("<font/>");
        m_fonts.items << fontWithColour(font, fontArgb);
        // The new font is the last item: with 6 fonts in the list its id is 5.
        format = setAttribute(format, QStringLiteral("fontId"), QString::number(m_fonts.items.size() - 1));
        format = setAttribute(format, QStringLiteral("applyFont"), QStringLiteral("1"));
    }
    if (fillIndex >= 0) {
        // In a solid pattern the foreground colour is the one that shows.
        m_fills.items << QStringLiteral("<fill><patternFill patternType=\"solid\"><fgColor indexed=\"%1\"/>"
                                        "<bgColor indexed=\"64\"/></patternFill></fill>")
                             .arg(fillIndex);
        format = setAttribute(format, QStringLiteral("fillId"), QString::number(m_fills.items.size() - 1));
        format = setAttribute(format, QStringLiteral("applyFill"), QStringLiteral("1"));
    }
    m_formats.items << format;
    m_changed = true;
    const int derived = int(m_formats.items.size()) - 1;
    m_derived.insert(key, derived);
    return derived;
}

QString XlsxStyles::replaceSection(const QString &xml, const Section &section)
{
    // Searched afresh for each section, because replacing an earlier one shifts the offsets of
    // those behind it.
    const StyleSection span = findSection(xml, section.name);
    QString startTag = xml.mid(span.start, span.contentStart - span.start);
    if (startTag.endsWith(QStringLiteral("/>")))
        startTag = startTag.left(startTag.size() - 2) + QStringLiteral(">");
    // The count must match the items now listed, including the derived ones.
    startTag = setAttribute(startTag, QStringLiteral("count"), QString::number(section.items.size()));
    QString result = xml;
    return result.replace(span.start, span.end - span.start,
                          startTag + section.items.join(QString()) +
                              QStringLiteral("</%1>").arg(section.name));
}

QString XlsxStyles::text() const
{
    // Without a derived format the loaded text goes back as it was, with no section rebuilt.
    if (!m_changed)
        return m_xml;
    QString xml = replaceSection(m_xml, m_fonts);
    xml = replaceSection(xml, m_fills);
    return replaceSection(xml, m_formats);
}
