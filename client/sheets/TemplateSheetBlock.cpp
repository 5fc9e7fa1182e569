/*
 * Turns the cells of one block of a worksheet into field values, texts, sizes, quantities and
 * measurements. Every reader takes its limits from row() and column(), which convert the rule's
 * settings to spreadsheet coordinates, and reads cells through text(). A reader stops at the first
 * cell it cannot use and returns false, so its output may then be partly filled and should not be
 * used. The size list from colours() is the input of chart(), which fixes the order of those two
 * calls.
 */
#include "TemplateSheetBlock.h"

#include "platform/Spreadsheet.h"

using namespace Qt::StringLiterals;

// Handles the ASCII and the full-width colon and removes them wherever they stand, so "A:B："
// becomes "AB". The argument is a copy, because remove() changes it in place.
QString CaptionWithoutColons(QString text)
{
    return text.remove(u':').remove(u'：');
}

bool HasColon(const QString &text)
{
    return text.contains(u':') || text.contains(u'：');
}

// Book and rule are kept by reference, so both must outlive this object.
TemplateSheetBlock::TemplateSheetBlock(Spreadsheet &book, const TempleteInputRule &rule, int offset)
    : m_book(book), m_rule(rule), m_offset(offset)
{
}

// A start row of "5" with an offset of 40 gives row 45. Text that is no number counts as 0 before
// the offset is added.
int TemplateSheetBlock::row(TempleteInputRule::Block which, bool end) const
{
    const TempleteBlock &block = m_rule.block(which);
    return (end ? block.endRow : block.startRow).trimmed().toInt() + m_offset;
}

// Index 0 gives column 1; an index of -1 gives column 0, which lies before the first column.
int TemplateSheetBlock::column(TempleteInputRule::Block which, bool end) const
{
    const TempleteBlock &block = m_rule.block(which);
    return (end ? block.endColumn : block.startColumn) + 1;
}

bool TemplateSheetBlock::text(int row, int column, QString &value)
{
    return m_book.cell(row, column, value);
}

bool TemplateSheetBlock::mainValues(QList<std::pair<QString, QString>> &values)
{
    using Block = TempleteInputRule::Block;
    // Both ends are included. A start beyond the end reads nothing and still counts as success.
    for (int r = row(Block::Main, false); r <= row(Block::Main, true); ++r)
        for (int c = column(Block::Main, false); c <= column(Block::Main, true); ++c) {
            QString caption;
            if (!text(r, c, caption))
                return false;
            caption = CaptionWithoutColons(caption);
            for (const TempleteFieldMapping &mapping : m_rule.fields) {
                // Apart from the colons the comparison is exact, including case and spaces. There
                // is no break, so one caption mapped to two fields yields the same value for both.
                if (mapping.excelField.isEmpty() || mapping.excelField != caption ||
                    mapping.fieldName.isEmpty())
                    continue;
                QString value;
                // For a caption in the block's last column this reads one column beyond the block.
                if (!text(r, c + 1, value))
                    return false;
                values.append({mapping.fieldName, value});
            }
        }
    return true;
}

const SpreadsheetPictureRow *TemplateSheetBlock::firstPicture(const QList<SpreadsheetPictureRow> &pictures,
                                                              TempleteInputRule::Block which) const
{
    // With rows 10 to 20 a picture at row 19 is accepted and one at row 20 is not. The returned
    // pointer refers into the caller's list and is valid only while that list is unchanged.
    for (const SpreadsheetPictureRow &picture : pictures)
        if (row(which, false) <= picture.iRow && picture.iRow < row(which, true) &&
            column(which, false) <= picture.iColumn && picture.iColumn < column(which, true))
            return &picture;
    return nullptr;
}

bool TemplateSheetBlock::texts(TempleteInputRule::Block which, QStringList &lines)
{
    for (int r = row(which, false); r <= row(which, true); ++r) {
        QString value;
        // Only the start column matters here: a block starting at index 1 (column 2) is read from
        // column 3, whatever its end column.
        if (!text(r, column(which, false) + 1, value))
            return false;
        if (!value.isEmpty())
            lines << value;
    }
    return true;
}

bool TemplateSheetBlock::lastText(TempleteInputRule::Block which, QString &last)
{
    QStringList lines;
    if (!texts(which, lines))
        return false;
    // Without any text the caller's string keeps the value it came with.
    if (!lines.isEmpty())
        last = lines.last();
    return true;
}

bool TemplateSheetBlock::fabricValue(QString &value)
{
    using Block = TempleteInputRule::Block;
    for (int r = row(Block::Material, false); r <= row(Block::Material, true); ++r)
        for (int c = column(Block::Material, false); c <= column(Block::Material, true); ++c) {
            QString caption;
            if (!text(r, c, caption))
                return false;
            // Each further caption writes to the same string, so the scan has to run to its end
            // for the last one to win.
            if (HasColon(caption) && !text(r, c + 1, value))
                return false;
        }
    return true;
}

bool TemplateSheetBlock::colours(QStringList &sizes, QList<ColourLine> &lines)
{
    using Block = TempleteInputRule::Block;
    const int header = row(Block::Color, false);
    const int first = column(Block::Color, false);
    const int last = column(Block::Color, true);
    QList<int> sizeColumns;
    // The first column holds the colour names, so sizes start one column later.
    for (int c = first + 1; c <= last; ++c) {
        QString size;
        if (!text(header, c, size))
            return false;
        if (size.isEmpty())
            continue;
        sizes << size;
        // The real column is remembered beside the size, so gaps do not shift quantities: S in
        // column 3, nothing in 4 and L in 5 give sizes S, L and columns 3, 5.
        sizeColumns << c;
    }
    // 50 sizes pass, 51 fail.
    if (sizes.size() > MaxSizes)
        return false;
    for (int r = header + 1; r <= row(Block::Color, true); ++r) {
        ColourLine line;
        if (!text(r, first, line.colour))
            return false;
        // A row without a colour name is left out together with its quantities.
        if (line.colour.isEmpty())
            continue;
        for (int c : sizeColumns) {
            QString quantity;
            if (!text(r, c, quantity))
                return false;
            // Starts as true because an empty cell counts as 0 without a conversion. "12" is
            // accepted; "12.5" fails, as quantities are whole numbers.
            bool ok = true;
            line.quantities << (quantity.trimmed().isEmpty() ? 0 : quantity.trimmed().toLongLong(&ok));
            if (!ok)
                return false;
        }
        lines << line;
    }
    return true;
}

bool TemplateSheetBlock::chart(const QStringList &sizes, QList<ChartPosition> &positions)
{
    using Block = TempleteInputRule::Block;
    const int header = row(Block::Size, false);
    const int first = column(Block::Size, false);
    const int last = column(Block::Size, true);
    QList<int> matching;
    for (int c = first + 1; c <= last; ++c) {
        QString size;
        if (!text(header, c, size))
            return false;
        // Headers that are not among the given sizes are passed over, and their columns are never
        // read for values.
        if (sizes.contains(size))
            matching << c;
    }
    for (int r = header + 1; r <= row(Block::Size, true); ++r) {
        ChartPosition position;
        if (!text(r, first, position.name))
            return false;
        if (position.name.isEmpty())
            continue;
        // The n-th matching header gives the n-th size's value; sizes without one get 0.
        position.values = QList<double>(sizes.size(), 0);
        // Both limits are needed: a repeated header makes more matches than sizes, a missing one
        // fewer. Sizes S, M, L with headers S and M leave the third value at 0.
        for (int n = 0; n < matching.size() && n < sizes.size(); ++n) {
            QString value;
            if (!text(r, matching.at(n), value))
                return false;
            bool ok = true;
            position.values[n] = value.trimmed().isEmpty() ? 0 : value.trimmed().toDouble(&ok);
            if (!ok)
                return false;
        }
        positions << position;
    }
    return true;
}
