/*
 * Turns the parts of an .xlsx package into sheets of cell texts, sizes and pictures.
 * XlsxWorkbook::read follows the relationships from the package root to the workbook part and on
 * to the styles, shared strings and worksheets. A byte scan first refuses a workbook with too many
 * cells; then the styles and shared strings are parsed, since the cells refer to both by index.
 * Each sheet's cells are read before its drawing, because picture positions are worked out from
 * the row heights and column widths. One budget of filled cells runs through all the sheets, and
 * the first error ends the read.
 */
#include "XlsxWorkbook.h"

#include "SpreadsheetCellName.h"
#include "XlsxParts.h"
#include "ZipEntries.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QTime>

#include <cmath>
#include <cstring>

using namespace XlsxParts;

namespace {

// EMU are the length unit of drawings, 914400 to the inch, so 914400 EMU become 72 points.
constexpr double kPointsPerEmu = 1.0 / 12700;

// A number format that shows a date or a time: the built-in ones and custom codes with date
// or time letters outside quoted texts, escapes and bracketed sections.
bool isDateFormat(int id, const QString &code)
{
    // These ids can stand in a cell format without a numFmt element to give their code, so the id
    // alone has to decide.
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    if (code.isEmpty())
        return false;
    // Without this removal the d in "[Red]0" or the letters of a quoted unit such as 0" days"
    // would pass for date letters. The alternatives also drop the character after "_" (padding)
    // and after "*" (fill).
    static const QRegularExpression literals(QStringLiteral(R"("[^"]*"|\\.|\[[^\]]*\]|_.|\*.)"));
    QString bare = code;
    bare.remove(literals);
    return bare.contains(
        QRegularExpression(QStringLiteral("[ymdhs]"), QRegularExpression::CaseInsensitiveOption));
}

// A day and a time of day as the imports read them: the time left out at midnight.
QString momentText(QDate day, QTime time)
{
    return time == QTime(0, 0)
               ? day.toString(QStringLiteral("yyyy-MM-dd"))
               : day.toString(QStringLiteral("yyyy-MM-dd ")) + time.toString(QStringLiteral("HH:mm:ss"));
}

// A serial counts days and fractions of a day from the workbook's base date as wall-clock
// time: no time zone applies, so no daylight-saving change shifts it.
QString dateText(double serial, bool date1904)
{
    // Checked before the arithmetic, so that infinities, NaN and huge values never reach the
    // conversion to whole seconds; such a number is shown as a plain number.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466)
        return SpreadsheetSheet::numberText(serial);
    // The format's 1900 calendar counts a 29 February 1900 that never was. Starting from
    // 1899-12-30 makes up for it, so serial 61 gives 1900-03-01.
    const QDate base = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    // Rounded to whole seconds before the split into day and time, so a fraction just short of
    // midnight carries into the next day. 45382.104166667 leaves 9000 seconds after its last full
    // day and gives "2024-03-31 02:30:00".
    const qint64 seconds = std::llround(serial * 86400.0);
    return momentText(base.addDays(seconds / 86400), QTime(0, 0).addSecs(int(seconds % 86400)));
}

// An ISO date cell ("2024-03-31T02:30:00", an offset after it ignored) as the wall-clock time
// it names; a text that is no such date stays as it is.
QString isoDateText(const QString &value)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4}-\d{2}-\d{2})(?:T(\d{2}:\d{2}(?::\d{2}(?:[.,]\d+)?)?)(?:Z|[+-]\d{2}(?::?\d{2})?)?)?$)"));
    // The pattern checks only the shape: "2024-02-30" matches it but yields no valid QDate, so the
    // text is returned unchanged. A date without a time part gets midnight, which momentText then
    // leaves out.
    const QRegularExpressionMatch match = form.match(value.trimmed());
    const QDate day = match.hasMatch() ? QDate::fromString(match.captured(1), Qt::ISODate) : QDate();
    const QTime time =
        match.capturedLength(2) > 0 ? QTime::fromString(match.captured(2), Qt::ISODateWithMs) : QTime(0, 0);
    return day.isValid() && time.isValid() ? momentText(day, time) : value;
}

QString cellBudgetRefusal()
{
    return QStringLiteral("工作簿的非空单元格超过 %1 个，未读取").arg(XlsxWorkbook::kCellBudget);
}

// The cells of a worksheet part that hold anything (start tags of a local name "c" that are
// not empty elements), counted over its bytes without parsing them: at least its filled
// cells, found in a small part of the time the parse takes, so that a sheet past the budget
// is refused before its cells are read.
qsizetype cellsWithContent(const QByteArray &xml)
{
    // A cell such as <c r="A1"><v>5</v></c> counts once, while <c r="A1" s="3"/> carries only a
    // style and does not count.
    qsizetype count = 0;
    const char *at = xml.constData();
    const char *const end = at + xml.size();
    while ((at = static_cast<const char *>(std::memchr(at, '<', size_t(end - at))))) {
        const char *const name = ++at;
        while (at < end && *at != '>' && *at != '/' && *at != ' ' && *at != '\t' && *at != '\n' &&
               *at != '\r')
            ++at;
        // What follows the last colon is the local name, so "x:c" counts like "c"; without a colon
        // lastIndexOf gives -1 and the whole name is compared. A closing tag stops the scan above
        // at its slash and arrives here empty.
        const QByteArrayView tag(name, at - name);
        if (tag.isEmpty() || tag.front() == '/' || tag.front() == '!' || tag.front() == '?' ||
            tag.sliced(tag.lastIndexOf(':') + 1) != "c")
            continue;
        // A ">" inside a quoted attribute value does not end the tag, so the open quote character
        // is tracked until its partner comes.
        char quote = 0;
        for (; at < end && (quote || *at != '>'); ++at)
            if (quote ? *at == quote : *at == '"' || *at == '\'')
                quote = quote ? 0 : *at;
        if (at < end && at[-1] != '/')
            ++count;
    }
    return count;
}

// "AB12" -> column 28, row 12; false when it is no cell reference inside the sheet's limits.
bool parseCellReference(QStringView reference, int &row, int &column)
{
    qsizetype i = 0;
    qint64 c = 0;
    while (i < reference.size() && reference[i].isLetter() && reference[i].unicode() < 128) {
        // Letters are digits from 1 to 26 without a zero, so "Z" is 26 and "AA" is 1 * 26 + 1 =
        // 27. The limit is tested after each letter, which keeps a long run of letters from
        // overflowing.
        c = c * 26 + (reference[i].toUpper().unicode() - 'A' + 1);
        if (c > SpreadsheetSheet::kMaxColumns)
            return false;
        ++i;
    }
    bool ok = false;
    // All that follows the letters must convert as one number, so "A1B" and a bare "A" both fail.
    // The outputs are written only on success.
    const int r = reference.mid(i).toInt(&ok);
    if (!ok || c == 0 || r < 1 || r > SpreadsheetSheet::kMaxRows)
        return false;
    row = r;
    column = int(c);
    return true;
}

// Tells which cell formats show dates; a cell's "s" attribute is the index into it.
struct NumberStyles
{
    // One flag for each xf of cellXfs, in stored order.
    QList<bool> dateStyles;
    // An index outside the list counts as no date, so the cell is shown as a number.
    bool isDate(int style) const { return style >= 0 && style < dateStyles.size() && dateStyles.at(style); }
};

// Goes through the styles part once. This relies on the numFmt elements standing before cellXfs,
// as the schema orders them, so that a custom code is known when an xf refers to it.
NumberStyles readStyles(const QByteArray &xmlBytes, QString *error)
{
    NumberStyles styles;
    QHash<int, QString> codes;
    QXmlStreamReader xml(xmlBytes);
    bool inCellXfs = false;
    while (nextStart(xml, error)) {
        if (xml.name() == u"numFmt")
            codes.insert(attribute(xml, u"numFmtId").toInt(), attribute(xml, u"formatCode"));
        else if (xml.name() == u"cellXfs")
            inCellXfs = true;
        else if (xml.name() == u"cellStyleXfs" || xml.name() == u"dxfs")
            inCellXfs = false;
        else if (inCellXfs && xml.name() == u"xf") {
            // Only the xf elements of cellXfs may add a flag; those of cellStyleXfs would shift
            // every later index. An id without a custom code passes an empty text, and
            // isDateFormat then decides by the id alone.
            const int id = attribute(xml, u"numFmtId").toInt();
            styles.dateStyles << isDateFormat(id, codes.value(id));
        }
    }
    return styles;
}

// Every si adds an entry, even one with empty text, because cells refer to the strings by
// position.
QStringList readSharedStrings(const QByteArray &xmlBytes, QString *error)
{
    QStringList strings;
    QXmlStreamReader xml(xmlBytes);
    while (nextStart(xml, error))
        if (xml.name() == u"si")
            strings << collectText(xml, u"t");
    return strings;
}

// The points of a column width as stored (characters of the standard font, padding included).
double columnWidthPoints(double width)
{
    // Floored to whole pixels at 7 pixels a character, then turned into points at 0.75 a pixel. A
    // width of 9.140625 gives 64.47, so 64 pixels and 48 points.
    return std::floor((256 * width + 18) / 256 * 7) * 0.75;
}

// What all cells of a workbook share. The strings and styles are held by reference, so they must
// outlive the context.
struct CellContext
{
    const QStringList &sharedStrings;
    const NumberStyles &styles;
    bool date1904;
};

// Reads one cell with the reader on its start tag. The attributes are taken first, because
// collecting the text moves the reader on.
QString xlsxCellText(QXmlStreamReader &xml, const CellContext &context)
{
    const QString type = attribute(xml, u"t");
    const int style = attribute(xml, u"s").toInt();
    if (type == u"inlineStr")
        return collectText(xml, u"t");
    const QString value = collectText(xml, u"v");
    if (type == u"s") {
        bool ok = false;
        const int index = value.toInt(&ok);
        // A bad index gives an empty text instead of failing the read, and an empty text does not
        // count against the budget.
        return ok && index >= 0 && index < context.sharedStrings.size() ? context.sharedStrings.at(index)
                                                                        : QString();
    }
    if (type == u"b")
        return value.trimmed() == u"1" ? QStringLiteral("True") : QStringLiteral("False");
    // The result of a text formula and an error code are shown as stored, with no number or date
    // conversion.
    if (type == u"str" || type == u"e")
        return value;
    if (type == u"d")
        return isoDateText(value);
    // A cell that has only a format comes here without a value; it must stay empty and not turn
    // into a zero.
    if (value.isEmpty())
        return {};
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return value;
    // The format matters only here: 45382 becomes "2024-03-31" under a date format in the 1900
    // system and stays a number under others.
    return context.styles.isDate(style) ? dateText(number, context.date1904)
                                        : SpreadsheetSheet::numberText(number);
}

// Fills one sheet in document order. `cellsLeft` is carried from sheet to sheet, and `drawingId`
// receives the relationship id of the sheet's drawing, which the caller resolves.
bool readXlsxSheet(const QByteArray &xmlBytes, const CellContext &context, SpreadsheetSheet &sheet,
                   qsizetype &cellsLeft, QString &drawingId, QString *error)
{
    QXmlStreamReader xml(xmlBytes);
    int row = 0;
    int column = 0;
    while (nextStart(xml, error)) {
        const QStringView name = xml.name();
        if (name == u"sheetFormatPr") {
            const QString height = attribute(xml, u"defaultRowHeight");
            if (!height.isEmpty())
                sheet.defaultRowHeight = height.toDouble();
            const QString width = attribute(xml, u"defaultColWidth");
            // The base width counts characters without padding, so the padding is added before the
            // conversion: 8 becomes 9.140625 and thus 48 points. An explicit default width takes
            // precedence.
            const QString base = attribute(xml, u"baseColWidth");
            if (!width.isEmpty())
                sheet.defaultColumnWidth = columnWidthPoints(width.toDouble());
            else if (!base.isEmpty())
                sheet.defaultColumnWidth = columnWidthPoints(base.toDouble() + 1.140625);
        } else if (name == u"col") {
            // The clamps keep the range inside the sheet and its end from falling before its
            // start, whatever the attributes hold.
            const int first = qBound(1, attribute(xml, u"min").toInt(), SpreadsheetSheet::kMaxColumns);
            const int last = qBound(first, attribute(xml, u"max").toInt(), SpreadsheetSheet::kMaxColumns);
            const QString width = attribute(xml, u"width");
            if (!width.isEmpty())
                sheet.columnWidths.set(first, last, columnWidthPoints(width.toDouble()));
        } else if (name == u"row") {
            const QString reference = attribute(xml, u"r");
            // A row without a reference follows the one before it. A reference that is no number
            // converts to 0 and is refused by the check below.
            row = reference.isEmpty() ? row + 1 : reference.toInt();
            if (row < 1 || row > SpreadsheetSheet::kMaxRows) {
                *error = QStringLiteral("工作表“%1”有一行超出工作表的范围").arg(sheet.name);
                return false;
            }
            column = 0;
            const QString height = attribute(xml, u"ht");
            if (!height.isEmpty())
                sheet.rowHeights.set(row, row, height.toDouble());
        } else if (name == u"c") {
            const QString reference = attribute(xml, u"r");
            int cellRow = row;
            // A cell without a reference stands right of the one before it: after C5 comes D5. A
            // given reference replaces both the row and the column.
            int cellColumn = column + 1;
            if (!reference.isEmpty() && !parseCellReference(reference, cellRow, cellColumn)) {
                *error = QStringLiteral("工作表“%1”有无效的单元格引用").arg(sheet.name);
                return false;
            }
            // A cell ahead of the first row element still has row 0, and one without a reference
            // may run past the last column; parseCellReference has seen neither.
            if (cellRow < 1 || cellColumn > SpreadsheetSheet::kMaxColumns) {
                *error = QStringLiteral("工作表“%1”有单元格超出工作表的范围").arg(sheet.name);
                return false;
            }
            column = cellColumn;
            const QString text = xlsxCellText(xml, context);
            // Only texts that are not empty use up the budget. The last cell allowed brings the
            // count to 0 and the next one to -1, which refuses the workbook.
            if (!text.isEmpty() && --cellsLeft < 0) {
                *error = cellBudgetRefusal();
                return false;
            }
            sheet.setCell(cellRow, cellColumn, text);
        } else if (name == u"drawing") {
            drawingId = attribute(xml, u"id");
        }
    }
    // The loop also ends when the parse fails, so the error text tells a full read from a broken
    // one.
    return error->isEmpty();
}

// The targets of a part's relationships by the last word of their type ("styles", "drawing").
QHash<QString, QString> typedRelationships(const ZipEntries &package, const QString &relsPart,
                                           const QString &sourcePart)
{
    const QByteArray relsXml = package.value(relsPart);
    const QHash<QString, QString> targets = relationships(relsXml, sourcePart);
    QHash<QString, QString> byType;
    QXmlStreamReader xml(relsXml);
    // Stays local: a relationship part that breaks off gives the types found so far and does not
    // fail the read.
    QString error;
    while (nextStart(xml, &error))
        if (xml.name() == u"Relationship") {
            // A type ending in "/relationships/styles" is filed under "styles". When several
            // relationships share a type, the last one stays.
            const QString type = attribute(xml, u"Type");
            const QString target = targets.value(attribute(xml, u"Id"));
            if (!target.isEmpty())
                byType.insert(type.mid(type.lastIndexOf(QLatin1Char('/')) + 1), target);
        }
    return byType;
}

// A corner of a picture: a cell counted from 0, as the drawing stores it, and the distance from
// that cell's corner in points.
struct DrawingAnchor
{
    int column = 0;
    double columnOffset = 0;
    int row = 0;
    double rowOffset = 0;
};

// Reads xdr:from or xdr:to into the anchor.
void readMarker(QXmlStreamReader &xml, DrawingAnchor &anchor)
{
    while (xml.readNextStartElement()) {
        // Copied, because the view from name() does not last once readElementText moves the reader
        // on.
        const QString name = xml.name().toString();
        const QString value = xml.readElementText(QXmlStreamReader::SkipChildElements);
        if (name == u"col")
            anchor.column = qBound(0, value.toInt(), SpreadsheetSheet::kMaxColumns);
        else if (name == u"colOff")
            anchor.columnOffset = value.toDouble() * kPointsPerEmu;
        else if (name == u"row")
            anchor.row = qBound(0, value.toInt(), SpreadsheetSheet::kMaxRows);
        else if (name == u"rowOff")
            anchor.rowOffset = value.toDouble() * kPointsPerEmu;
    }
}

// Adds the pictures of a drawing to its sheet. The sheet's row heights and column widths must
// already be set, since rowTop and columnLeft turn the anchor cells into points.
void readDrawing(const ZipEntries &package, const QString &drawingPart, SpreadsheetSheet &sheet,
                 QString *error)
{
    const QHash<QString, QString> media = relationships(package.value(relsOf(drawingPart)), drawingPart);
    QXmlStreamReader xml(package.value(drawingPart));
    SpreadsheetPicture picture;
    DrawingAnchor from;
    DrawingAnchor to;
    bool hasFrom = false;
    bool hasTo = false;
    QString embed;
    // Runs at the end of an anchor, when its corners, size and image id are all known. An anchor
    // without an embedded image, such as one holding a chart, adds nothing.
    auto finish = [&] {
        if (!embed.isEmpty() && media.contains(embed)) {
            // The sheet counts rows and columns from 1. With a stored row of 2 and an offset of
            // 127000 EMU the top is rowTop(3) plus 10 points.
            picture.top = sheet.rowTop(from.row + 1) + from.rowOffset;
            picture.left = sheet.columnLeft(from.column + 1) + from.columnOffset;
            // With a second corner the size is the distance between the two; otherwise the size
            // read from the ext element stands.
            if (hasTo) {
                picture.height = sheet.rowTop(to.row + 1) + to.rowOffset - picture.top;
                picture.width = sheet.columnLeft(to.column + 1) + to.columnOffset - picture.left;
            }
            picture.bytes = package.value(media.value(embed));
            if (hasFrom)
                picture.cell = SpreadsheetCellName(from.row + 1, from.column + 1);
            sheet.pictures << picture;
        }
        // Cleared even when no picture was added, so that nothing of this anchor slips into the
        // next.
        picture = {};
        from = to = {};
        hasFrom = hasTo = false;
        embed.clear();
    };
    bool inAnchor = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            *error = dtdRefusal();
            return;
        }
        const QStringView name = xml.name();
        const bool anchorName =
            name == u"twoCellAnchor" || name == u"oneCellAnchor" || name == u"absoluteAnchor";
        // Has to come before the filter below, which lets only start tags through.
        if (token == QXmlStreamReader::EndElement && anchorName) {
            finish();
            inAnchor = false;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (anchorName) {
            inAnchor = true;
        } else if (!inAnchor) {
            continue;
        } else if (name == u"from") {
            readMarker(xml, from);
            hasFrom = true;
        } else if (name == u"to") {
            readMarker(xml, to);
            hasTo = true;
        } else if (name == u"pos") {
            // An absolute anchor: its position in EMU from the sheet's corner.
            from = {};
            // The offsets count from the first cell. hasFrom stays false, so such a picture gets
            // no cell name.
            from.columnOffset = attribute(xml, u"x").toDouble() * kPointsPerEmu;
            from.rowOffset = attribute(xml, u"y").toDouble() * kPointsPerEmu;
        } else if (name == u"ext" && !hasTo && xml.namespaceUri().contains(u"spreadsheetDrawing")) {
            // The namespace test picks the anchor's own ext and passes over elements of the same
            // name inside the shape's properties.
            picture.width = attribute(xml, u"cx").toDouble() * kPointsPerEmu;
            picture.height = attribute(xml, u"cy").toDouble() * kPointsPerEmu;
        } else if (name == u"cNvPr") {
            picture.name = attribute(xml, u"name");
        } else if (name == u"blip") {
            embed = attribute(xml, u"embed");
        }
    }
}

} // namespace

bool XlsxWorkbook::read(const ZipEntries &package, QString *error)
{
    sheets.clear();
    sheetParts.clear();
    // The usual place of the workbook part, used when the package's relationships name no other.
    QString mainPart = QStringLiteral("xl/workbook.xml");
    QHash<QString, QString> typed = typedRelationships(package, QStringLiteral("_rels/.rels"), QString());
    if (typed.contains(QStringLiteral("officeDocument")))
        mainPart = typed.value(QStringLiteral("officeDocument"));
    if (!package.contains(mainPart)) {
        *error = QStringLiteral("文件中没有工作簿");
        return false;
    }
    const QHash<QString, QString> parts = relationships(package.value(relsOf(mainPart)), mainPart);
    bool date1904 = false;
    QXmlStreamReader xml(package.value(mainPart));
    while (nextStart(xml, error)) {
        if (xml.name() == u"workbookPr") {
            const QString flag = attribute(xml, u"date1904");
            date1904 = flag == u"1" || flag == u"true";
        } else if (xml.name() == u"workbookView") {
            activeSheet = qMax(0, attribute(xml, u"activeTab").toInt());
        } else if (xml.name() == u"sheet") {
            const QString part = parts.value(attribute(xml, u"id"));
            // An entry whose part cannot be found is left out of both lists, which keeps `sheets`
            // and `sheetParts` in step by index.
            if (part.isEmpty() || !package.contains(part))
                continue;
            SpreadsheetSheet sheet;
            sheet.name = attribute(xml, u"name");
            sheets << sheet;
            sheetParts << part;
        }
    }
    if (!error->isEmpty())
        return false;
    // Summed over all sheets before the styles and shared strings are parsed, so an oversized
    // workbook costs only this scan.
    qsizetype cells = 0;
    for (const QString &part : std::as_const(sheetParts))
        cells += cellsWithContent(package.value(part));
    if (cells > kCellBudget) {
        *error = cellBudgetRefusal();
        return false;
    }
    // From here on `typed` holds the workbook's own relationships, no longer those of the package
    // root.
    typed = typedRelationships(package, relsOf(mainPart), mainPart);
    const NumberStyles styles = readStyles(package.value(typed.value(QStringLiteral("styles"))), error);
    const QStringList sharedStrings =
        readSharedStrings(package.value(typed.value(QStringLiteral("sharedStrings"))), error);
    if (!error->isEmpty())
        return false;
    const CellContext context{sharedStrings, styles, date1904};
    qsizetype cellsLeft = kCellBudget;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        QString drawingId;
        if (!readXlsxSheet(package.value(sheetParts.at(i)), context, sheets[i], cellsLeft, drawingId, error))
            return false;
        if (!drawingId.isEmpty()) {
            // The drawing id means something only within the relationships of this sheet's part.
            const QString drawingPart =
                relationships(package.value(relsOf(sheetParts.at(i))), sheetParts.at(i)).value(drawingId);
            readDrawing(package, drawingPart, sheets[i], error);
            if (!error->isEmpty())
                return false;
        }
    }
    if (sheets.isEmpty()) {
        *error = QStringLiteral("工作簿没有工作表");
        return false;
    }
    // Brought into range only now that the number of sheets is known and at least one exists.
    activeSheet = qMin(activeSheet, int(sheets.size()) - 1);
    return true;
}
