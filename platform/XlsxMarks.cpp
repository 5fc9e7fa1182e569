/*
 * Holds row marks and comment changes in memory and splices them into the package's XML text on
 * saving. They are gathered per sheet in m_marks, whose entries read the sheet's existing comments
 * at first use. Saving loads the styles, then handles each changed sheet: the worksheet comes
 * before the comments, because the worksheet step picks the drawing part that the comments step
 * fills. The styles are stored after all sheets, once every derived style number has been handed
 * out. Worksheet text is edited at character offsets, so whatever lies outside the edits is
 * carried over.
 */
#include "XlsxMarks.h"

#include "SpreadsheetCellName.h"
#include "XlsxParts.h"
#include "XlsxStyles.h"
#include "ZipEntries.h"

#include <QXmlStreamReader>

#include <algorithm>

using namespace XlsxParts;

namespace {

const QString kRelationships =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kCommentsType = kRelationships + QStringLiteral("/comments");
const QString kVmlType = kRelationships + QStringLiteral("/vmlDrawing");
const QString kStylesPart = QStringLiteral("xl/styles.xml");

// Reads the letters as base-26 digits with A as 1: in "AB12", A gives 1 and B then gives 1 * 26 +
// 2, so the column is 28 and the row 12. The loop stops once the column passes 16384, the last one
// a worksheet has, which also keeps a long run of letters from overflowing. False for a missing or
// zero row; the outputs may have been written even then.
bool parseCellName(const QString &reference, int &row, int &column)
{
    column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter() && column <= 16384; ++i)
        column = column * 26 + (reference[i].toUpper().unicode() - 'A' + 1);
    bool ok = false;
    row = reference.mid(i).toInt(&ok);
    return ok && row > 0 && column > 0 && column <= 16384;
}

// "RRGGBB" of a 0x00BBGGRR value, as ARGB with full alpha.
QString argbOf(quint32 colorRef)
{
    // The lowest byte is red, so 0x000000FF becomes "FFFF0000". Each byte is padded to two digits.
    return QStringLiteral("FF%1%2%3")
        .arg(colorRef & 0xff, 2, 16, QLatin1Char('0'))
        .arg((colorRef >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg((colorRef >> 16) & 0xff, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// One replacement in the worksheet text. The offsets refer to the text before any edit, and a
// length of 0 makes it an insertion.
struct SheetEdit
{
    qsizetype start;
    qsizetype length;
    QString text;
};

// Where the tag that the reader just read starts (the reader stands behind its ">").
qsizetype tagStart(const QString &xml, const QXmlStreamReader &reader)
{
    // Well-formed XML has no bare "<" inside a tag, so the nearest one backwards opens this tag.
    return xml.lastIndexOf(QLatin1Char('<'), reader.characterOffset() - 1);
}

// Returns the relationships text with one more entry and gives its new id in `id`. An empty text
// starts a new part, and a root written as an empty element is opened to take the entry.
QString addRelationship(QString rels, const QString &type, const QString &target, QString &id)
{
    if (rels.isEmpty())
        rels = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                              "relationships\"></Relationships>");
    // Ids must be unique within a relationships part, so the number counts up past those already
    // used.
    int n = 1;
    while (rels.contains(QStringLiteral("Id=\"rIdMark%1\"").arg(n)))
        ++n;
    id = QStringLiteral("rIdMark%1").arg(n);
    const QString element =
        QStringLiteral("<Relationship Id=\"%1\" Type=\"%2\" Target=\"%3\"/>").arg(id, type, target);
    const qsizetype close = rels.lastIndexOf(QStringLiteral("</Relationships>"));
    if (close < 0)
        return rels.replace(QStringLiteral("/>"),
                            QStringLiteral(">") + element + QStringLiteral("</Relationships>"));
    return rels.insert(close, element);
}

// Tries 1, 2, 3 and so on in the pattern, so that a new part does not overwrite one in the
// package.
QString freePartName(const ZipEntries &package, const QString &pattern)
{
    int n = 1;
    while (package.contains(pattern.arg(n)))
        ++n;
    return pattern.arg(n);
}

// Builds the complete drawing, with one hidden note box for each cell. The drawing counts rows and
// columns from 0, so cell (3, 2) is written as row 2 and column 1.
QString vmlDrawing(const QList<std::pair<int, int>> &cells)
{
    QString shapes;
    int id = 1025;
    for (const auto &[row, column] : cells)
        shapes +=
            QStringLiteral("<v:shape id=\"_x0000_s%1\" type=\"#_x0000_t202\" style=\"position:absolute;"
                           "margin-left:59.25pt;margin-top:1.5pt;width:108pt;height:59.25pt;z-index:1;"
                           "visibility:hidden\" fillcolor=\"#ffffe1\" o:insetmode=\"auto\">"
                           "<v:fill color2=\"#ffffe1\"/><v:shadow on=\"t\" color=\"black\" obscured=\"t\"/>"
                           "<v:path o:connecttype=\"none\"/><v:textbox style=\"mso-direction-alt:auto\"/>"
                           "<x:ClientData ObjectType=\"Note\"><x:MoveWithCells/><x:SizeWithCells/>"
                           "<x:AutoFill>False</x:AutoFill><x:Row>%2</x:Row><x:Column>%3</x:Column>"
                           "</x:ClientData></v:shape>")
                .arg(id++)
                .arg(row - 1)
                .arg(column - 1);
    return QStringLiteral("<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" "
                          "xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                          "xmlns:x=\"urn:schemas-microsoft-com:office:excel\">"
                          "<o:shapelayout v:ext=\"edit\"><o:idmap v:ext=\"edit\" data=\"1\"/></o:shapelayout>"
                          "<v:shapetype id=\"_x0000_t202\" coordsize=\"21600,21600\" o:spt=\"202\" "
                          "path=\"m,l,21600r21600,l21600,xe\"><v:stroke joinstyle=\"miter\"/>"
                          "<v:path gradientshapeok=\"t\" o:connecttype=\"rect\"/></v:shapetype>") +
           shapes + QStringLiteral("</xml>");
}

// Declares the comments part by name and the drawing by its extension, each only if it is not
// declared yet. A text without the closing tag comes back unchanged.
QString withContentTypes(QString types, const QString &commentsPart)
{
    const QString override =
        QStringLiteral("<Override PartName=\"/%1\" ContentType=\"application/"
                       "vnd.openxmlformats-officedocument.spreadsheetml.comments+xml\"/>")
            .arg(commentsPart);
    const qsizetype close = types.lastIndexOf(QStringLiteral("</Types>"));
    if (close < 0)
        return types;
    if (!types.contains(QStringLiteral("PartName=\"/%1\"").arg(commentsPart)))
        types.insert(close, override);
    // The positions are searched again here, because the insertion above may have moved them.
    if (!types.contains(QStringLiteral("Extension=\"vml\"")))
        types.insert(types.indexOf(QStringLiteral("<Default")) >= 0
                         ? types.indexOf(QStringLiteral("<Default"))
                         : types.lastIndexOf(QStringLiteral("</Types>")),
                     QStringLiteral("<Default Extension=\"vml\" ContentType=\"application/"
                                    "vnd.openxmlformats-officedocument.vmlDrawing\"/>"));
    return types;
}

} // namespace

// Takes over the package. A sheet number in the other methods is an index into `sheetParts`,
// counted from 0.
XlsxMarks::XlsxMarks(std::unique_ptr<ZipEntries> package, const QStringList &sheetParts)
    : m_package(std::move(package)), m_sheetParts(sheetParts)
{
}

// Defined here because the header only declares ZipEntries, and unique_ptr needs the full type to
// delete it.
XlsxMarks::~XlsxMarks() = default;

// Creates the sheet's entry at first use and reads its comments once. Use the reference before
// another sheet's entry is added, since a growing QHash may move its entries.
XlsxMarks::SheetMarks &XlsxMarks::marks(int sheet)
{
    SheetMarks &result = m_marks[sheet];
    if (!result.loaded)
        loadComments(sheet, result);
    return result;
}

// Finds the comments and drawing parts through the sheet's relationships, then keeps each comment
// both as plain text, for reading, and as its stored XML, for writing it back with its formatting
// and author.
void XlsxMarks::loadComments(int sheet, SheetMarks &marks) const
{
    // Set first, so that a sheet without comments is not searched again on the next call.
    marks.loaded = true;
    const QString sheetPart = m_sheetParts.value(sheet);
    const QByteArray relsXml = m_package->value(relsOf(sheetPart));
    const QHash<QString, QString> targets = relationships(relsXml, sheetPart);
    QXmlStreamReader rels(relsXml);
    QString error;
    while (nextStart(rels, &error)) {
        if (rels.name() != u"Relationship")
            continue;
        const QString type = attribute(rels, u"Type");
        // The relationship's type tells what the part is; its id then leads to the part name in
        // `targets`.
        if (type == kCommentsType)
            marks.commentsPart = targets.value(attribute(rels, u"Id"));
        else if (type == kVmlType)
            marks.vmlPart = targets.value(attribute(rels, u"Id"));
    }
    if (marks.commentsPart.isEmpty())
        return;
    const QString xml = QString::fromUtf8(m_package->value(marks.commentsPart));
    QXmlStreamReader reader(xml);
    while (nextStart(reader, &error)) {
        if (reader.name() == u"authors") {
            const qsizetype start = tagStart(xml, reader);
            reader.skipCurrentElement();
            // The reader now stands behind the closing tag, so the slice holds the whole element.
            // It is kept as it is because stored comments refer to their authors by position in
            // this list.
            marks.authorsXml = xml.mid(start, reader.characterOffset() - start);
        } else if (reader.name() == u"comment") {
            const qsizetype start = tagStart(xml, reader);
            int row = 0;
            int column = 0;
            // The attribute has to be read before collectText, which moves the reader on to the
            // comment's end tag. Only then does the reader's offset give the end of rawXml.
            const bool named = parseCellName(attribute(reader, u"ref"), row, column);
            Comment comment;
            comment.text = collectText(reader, u"t");
            comment.rawXml = xml.mid(start, reader.characterOffset() - start);
            // The row takes the upper 32 bits and the column the lower ones, so the map is ordered
            // by row, then by column. Cell (2, 3) has the key 2 * 4294967296 + 3 = 8589934595.
            if (named)
                marks.comments.insert((quint64(row) << 32) | quint32(column), comment);
        }
    }
}

// Sets only the colour, so a fill already set for the row stays; a second colour replaces the
// first.
void XlsxMarks::setRowFontColor(int sheet, int row, quint32 colorRef)
{
    marks(sheet).rows[row].fontArgb = argbOf(colorRef);
}

void XlsxMarks::setRowFill(int sheet, int row, int colorIndex)
{
    // The spreadsheet program's colour index 1 (black) is the workbook's indexed colour 8: the
    // palette's first eight entries are the fixed colours before it.
    constexpr int FirstPaletteColour = 7;
    // Colour index 4 is stored as 11.
    marks(sheet).rows[row].fill = colorIndex + FirstPaletteColour;
}

// The cache is mutable so that this const call can load comments too. A cell without a comment
// gives an empty text, and the entry made here counts as unchanged when saving.
QString XlsxMarks::comment(int sheet, int row, int column) const
{
    SheetMarks &result = m_marks[sheet];
    if (!result.loaded)
        loadComments(sheet, result);
    return result.comments.value((quint64(row) << 32) | quint32(column)).text;
}

void XlsxMarks::setComment(int sheet, int row, int column, const QString &text)
{
    SheetMarks &sheetMarks = marks(sheet);
    const quint64 key = (quint64(row) << 32) | quint32(column);
    // Deleting a comment that does not exist must not count as a change, or saving would give the
    // sheet comment parts for nothing.
    if (text.isEmpty() && !sheetMarks.comments.contains(key))
        return;
    // A new comment has an empty rawXml, which tells writeComments to build its element from the
    // text.
    if (text.isEmpty())
        sheetMarks.comments.remove(key);
    else
        sheetMarks.comments.insert(key, Comment{text, QString()});
    sheetMarks.commentsChanged = true;
}

// Collects edits while the reader passes over the original text and applies them only at the end,
// so the offsets taken on the way stay true. When it returns false, the worksheet part has not
// been replaced.
bool XlsxMarks::writeSheet(int sheet, SheetMarks &sheetMarks, XlsxStyles &styles, QString *error)
{
    const QString part = m_sheetParts.value(sheet);
    const QString xml = QString::fromUtf8(m_package->value(part));
    QXmlStreamReader reader(xml);
    QList<SheetEdit> edits;
    // A working copy: rows leave it as they are placed, and whatever remains after the reading
    // belongs behind the last row.
    QMap<int, RowMark> pending = sheetMarks.rows;
    // An empty colour and a fill of -1 tell derive to leave that property alone, so a mark with
    // only one of them changes only that one.
    auto styleOf = [&](const RowMark &mark, int style) {
        return styles.derive(style, mark.fontArgb.value_or(QString()), mark.fill.value_or(-1));
    };
    // The marked rows the sheet has no element for, up to a row number (all with -1).
    auto takeRowsBefore = [&](int beforeRow) {
        QString rows;
        // The map gives the lowest row first, which keeps rows in the ascending order a worksheet
        // needs. With rows 3 and 9 pending, meeting row 5 writes row 3 now and leaves row 9 for
        // later.
        while (!pending.isEmpty() && (beforeRow < 0 || pending.firstKey() < beforeRow)) {
            const int row = pending.firstKey();
            rows += QStringLiteral("<row r=\"%1\" s=\"%2\" customFormat=\"1\"/>")
                        .arg(row)
                        .arg(styleOf(pending.first(), 0));
            pending.erase(pending.begin());
        }
        return rows;
    };
    // Set while the cells of a marked row are being read, null in other rows; it points at
    // currentCopy because the mark itself has left `pending`.
    const RowMark *currentMark = nullptr;
    RowMark currentCopy;
    bool hasLegacyDrawing = false;
    // Start of the first element that must come after legacyDrawing in the worksheet's fixed order
    // of elements, or -1 while none has been met.
    qsizetype legacyAt = -1;
    while (nextStart(reader, error)) {
        const QStringView name = reader.name();
        const qsizetype start = tagStart(xml, reader);
        const qsizetype length = reader.characterOffset() - start;
        const QString tag = xml.mid(start, length);
        // An empty sheetData has no closing tag to insert before, so the tag is replaced by a pair
        // that holds all marked rows.
        if (name == u"sheetData" && tag.endsWith(QStringLiteral("/>"))) {
            edits << SheetEdit{start, length,
                               QStringLiteral("<sheetData>") + takeRowsBefore(-1) +
                                   QStringLiteral("</sheetData>")};
        } else if (name == u"row") {
            const int row = attribute(reader, u"r").toInt();
            // A length of 0 puts the missing rows in front of this row's tag and leaves the tag
            // itself to the edit below.
            edits << SheetEdit{start, 0, takeRowsBefore(row)};
            currentMark = nullptr;
            if (pending.contains(row)) {
                currentCopy = pending.take(row);
                currentMark = &currentCopy;
                // A row's style number counts only with customFormat="1"; otherwise the row starts
                // from style 0.
                const int rowStyle =
                    attribute(reader, u"customFormat") == u"1" ? attribute(reader, u"s").toInt() : 0;
                QString written =
                    setAttribute(tag, QStringLiteral("s"), QString::number(styleOf(*currentMark, rowStyle)));
                edits << SheetEdit{
                    start, length,
                    setAttribute(written, QStringLiteral("customFormat"), QStringLiteral("1"))};
            }
        } else if (name == u"c" && currentMark) {
            // A cell's own style wins over its row's, so marking the row alone would not show on
            // existing cells. Deriving from each cell's style keeps its number format and borders.
            const int style = attribute(reader, u"s").toInt();
            edits << SheetEdit{
                start, length,
                setAttribute(tag, QStringLiteral("s"), QString::number(styleOf(*currentMark, style)))};
        } else if (name == u"legacyDrawing") {
            hasLegacyDrawing = true;
        } else if (legacyAt < 0 &&
                   (name == u"legacyDrawingHF" || name == u"picture" || name == u"oleObjects" ||
                    name == u"controls" || name == u"webPublishItems" || name == u"tableParts" ||
                    name == u"extLst")) {
            legacyAt = start;
        }
    }
    // nextStart returns false at the normal end as well, so only the error text tells the two
    // apart. The caller must therefore pass in an empty one.
    if (!error->isEmpty())
        return false;
    if (!pending.isEmpty()) {
        const qsizetype close = xml.indexOf(QStringLiteral("</sheetData>"));
        if (close < 0) {
            *error = QStringLiteral("无法在工作表上写入标记");
            return false;
        }
        edits << SheetEdit{close, 0, takeRowsBefore(-1)};
    }
    // A legacyDrawing element already there links the sheet to its drawing; only a sheet without
    // one needs the element added.
    if (sheetMarks.commentsChanged && !hasLegacyDrawing) {
        QString relsText = QString::fromUtf8(m_package->value(relsOf(part)));
        QString vmlId;
        // Only the name and the relationship are made here; writeComments fills the part. The
        // target is relative to the worksheet's folder: from xl/worksheets,
        // "../drawings/vmlDrawingMark1.vml" means xl/drawings/vmlDrawingMark1.vml.
        if (sheetMarks.vmlPart.isEmpty()) {
            sheetMarks.vmlPart = freePartName(*m_package, QStringLiteral("xl/drawings/vmlDrawingMark%1.vml"));
            relsText = addRelationship(
                relsText, kVmlType,
                QStringLiteral("../drawings/") + sheetMarks.vmlPart.section(QLatin1Char('/'), -1), vmlId);
            m_package->setValue(relsOf(part), relsText.toUtf8());
        } else {
            // The drawing has a relationship but the sheet has no element for it, so the id is
            // looked up backwards from the part name.
            const QHash<QString, QString> targets = relationships(relsText.toUtf8(), part);
            vmlId = targets.key(sheetMarks.vmlPart);
        }
        const qsizetype at = legacyAt >= 0 ? legacyAt : xml.lastIndexOf(QStringLiteral("</worksheet>"));
        // The prefix is declared on the element itself: the root may not declare it.
        edits << SheetEdit{
            at, 0, QStringLiteral("<legacyDrawing xmlns:r=\"%1\" r:id=\"%2\"/>").arg(kRelationships, vmlId)};
    }
    // From the end backwards; at one offset the replaced tag first, then what goes before it
    // (rows without an element of their own), so an insertion never lands inside a tag.
    std::stable_sort(edits.begin(), edits.end(), [](const SheetEdit &a, const SheetEdit &b) {
        // If a row tag at offset 200 has both a replacement of length 20 and an insertion, the
        // replacement runs first; the new tag still starts at 200, and the insertion then lands in
        // front of it.
        return a.start != b.start ? a.start > b.start : a.length > b.length;
    });
    QString written = xml;
    for (const SheetEdit &edit : edits)
        written.replace(edit.start, edit.length, edit.text);
    m_package->setValue(part, written.toUtf8());
    return true;
}

// Builds the comments part and the drawing anew from the comments held, so a deleted comment
// disappears by no longer being listed.
void XlsxMarks::writeComments(int sheet, SheetMarks &sheetMarks)
{
    const QString part = m_sheetParts.value(sheet);
    // A sheet's first comments need a part, a relationship and a content type. The relationships
    // are fetched from the package again because writeSheet may just have added the drawing's.
    if (sheetMarks.commentsPart.isEmpty()) {
        sheetMarks.commentsPart = freePartName(*m_package, QStringLiteral("xl/commentsMark%1.xml"));
        QString id;
        const QString rels = addRelationship(
            QString::fromUtf8(m_package->value(relsOf(part))), kCommentsType,
            QStringLiteral("../") + sheetMarks.commentsPart.section(QLatin1Char('/'), -1), id);
        m_package->setValue(relsOf(part), rels.toUtf8());
        m_package->setValue(
            QStringLiteral("[Content_Types].xml"),
            withContentTypes(QString::fromUtf8(m_package->value(QStringLiteral("[Content_Types].xml"))),
                             sheetMarks.commentsPart)
                .toUtf8());
    }
    // New comments are written with authorId 0, so the list needs at least one author, even a
    // nameless one.
    if (sheetMarks.authorsXml.isEmpty())
        sheetMarks.authorsXml = QStringLiteral("<authors><author></author></authors>");
    QString list;
    QList<std::pair<int, int>> cells;
    for (auto it = sheetMarks.comments.cbegin(); it != sheetMarks.comments.cend(); ++it) {
        const int row = int(it.key() >> 32);
        const int column = int(it.key() & 0xffffffffu);
        cells << std::pair{row, column};
        // A stored element goes back as it was. In a new one the text is escaped, and
        // xml:space="preserve" keeps blanks at its start and end.
        list += !it->rawXml.isEmpty() ? it->rawXml
                                      : QStringLiteral("<comment ref=\"%1\" authorId=\"0\"><text><t "
                                                       "xml:space=\"preserve\">%2</t></text></comment>")
                                            .arg(SpreadsheetCellName(row, column), escaped(it->text));
    }
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<comments xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">") +
        sheetMarks.authorsXml + QStringLiteral("<commentList>") + list +
        QStringLiteral("</commentList></comments>");
    m_package->setValue(sheetMarks.commentsPart, xml.toUtf8());
    if (!sheetMarks.vmlPart.isEmpty())
        m_package->setValue(sheetMarks.vmlPart, vmlDrawing(cells).toUtf8());
}

// Stops at the first failure; nothing has been written to `path` before the last line is reached.
bool XlsxMarks::save(const QString &path, QString *error)
{
    XlsxStyles styles;
    if (!styles.load(QString::fromUtf8(m_package->value(kStylesPart)), error))
        return false;
    for (auto it = m_marks.begin(); it != m_marks.end(); ++it) {
        // A sheet whose comments were only read has an entry too, and its parts are left alone.
        if (it->rows.isEmpty() && !it->commentsChanged)
            continue;
        if (!writeSheet(it.key(), *it, styles, error))
            return false;
        if (it->commentsChanged)
            writeComments(it.key(), *it);
        // These marks are now part of the package text; keeping them would apply them again at the
        // next save.
        it->rows.clear();
        it->commentsChanged = false;
    }
    if (styles.changed())
        m_package->setValue(kStylesPart, styles.text().toUtf8());
    return m_package->write(path, error);
}
