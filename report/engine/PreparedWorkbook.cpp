/*
 * Writes prepared pages as one worksheet whose rows and columns follow the edges of the printed
 * items. collect stacks the pages below each other and gathers the edges, cellTexts gives the
 * texts ranges that do not overlap, and fill sets the sizes, writes the cells, inserts the
 * pictures and adds the page breaks. run does these in order, writes to a temporary file and
 * renames it to the target at the end. The edges must be frozen before any position is looked up.
 */
#include "PreparedWorkbook.h"

#include "ReportModel.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QTemporaryFile>

#include <algorithm>

#include <xlsxwriter.h>

#include <cstdio>
#include <set>
#include <vector>

namespace {

// The limits of a worksheet.
constexpr qsizetype MaxRows = 1048576;
constexpr qsizetype MaxColumns = 16384;

double pageHeightInPixels(const PreparedPage &page)
{
    return ReportModel::pixelsOfMillimetres(page.paperHeight);
}

// Sorted edges in whole pixels, and the index of the edge at or just before a place.
class WorkbookEdges
{
public:
    // Rounding merges edges that fall on the same pixel: 99.8 and 100.2 both become 100, so no
    // sliver column arises between them.
    void add(double place) { m_set.insert(qRound64(place)); }
    // Copies the set to a vector for access by index. Until this runs count is 0, and edges added
    // later are not seen.
    void freeze() { m_edges.assign(m_set.begin(), m_set.end()); }
    qsizetype count() const { return qsizetype(m_edges.size()); }
    qint64 at(qsizetype index) const { return m_edges.at(size_t(index)); }
    // With the edges 0, 100 and 250, place 249 gives 1 and place 250 gives 2; a place before the
    // first edge gives 0.
    qsizetype indexOf(double place) const
    {
        const auto found = std::upper_bound(m_edges.begin(), m_edges.end(), qRound64(place));
        return std::max<qsizetype>(0, qsizetype(found - m_edges.begin()) - 1);
    }

private:
    std::set<qint64> m_set;
    std::vector<qint64> m_edges;
};

// The pointer goes into the caller's pages, which must stay unchanged while the writer works.
struct PlacedItem
{
    const PreparedItem *item = nullptr;
    QRectF rect; // on the stacked sheet
};

// First and last are both inside the range, so a single cell has them equal.
struct CellText
{
    qsizetype firstRow = 0;
    qsizetype firstColumn = 0;
    qsizetype lastRow = 0;
    qsizetype lastColumn = 0;
    QString text;
    const PreparedItem *style = nullptr;
};

// Made for one run: edges, formats and pictures pile up in the members and are not reset.
class WorkbookWriter
{
public:
    explicit WorkbookWriter(const QList<PreparedPage> &pages) : m_pages(pages) {}

    bool run(const QString &path, QString *error)
    {
        collect();
        // The counts are edges, one more than the rows or columns between them. That leaves a
        // valid index even for a picture anchored at the last edge.
        if (m_rows.count() > MaxRows || m_columns.count() > MaxColumns) {
            *error = QStringLiteral("报表太大，一个工作表放不下（%1 行，%2 列）")
                         .arg(m_rows.count())
                         .arg(m_columns.count());
            return false;
        }
        const QFileInfo target(path);
        // The temporary file lies in the target's folder so that the rename stays within one file
        // system. An existing target is not touched until the workbook is complete, and a failed
        // run removes the temporary file by itself.
        QTemporaryFile part(
            target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
        if (!part.open()) {
            *error = QStringLiteral("无法写入文件“%1”").arg(path);
            return false;
        }
        // Only the reserved name is needed from here on; libxlsxwriter opens the file by that name
        // itself.
        part.close();
        lxw_workbook *book = workbook_new(QFile::encodeName(part.fileName()).constData());
        if (!book) {
            *error = QStringLiteral("无法写入文件“%1”").arg(path);
            return false;
        }
        m_book = book;
        lxw_worksheet *sheet = workbook_add_worksheet(book, "报表");
        fill(sheet);
        // workbook_close writes the file and frees the book with its formats, so m_book and
        // m_formats must not be used after it. The rename runs only if the close succeeded.
        if (workbook_close(book) != LXW_NO_ERROR ||
            std::rename(QFile::encodeName(part.fileName()).constData(),
                        QFile::encodeName(path).constData()) != 0) {
            *error = QStringLiteral("无法写入文件“%1”").arg(path);
            return false;
        }
        // The file now bears the target's name, so there is nothing left under the temporary one
        // to remove.
        part.setAutoRemove(false);
        return true;
    }

private:
    // Moves the items of each page down by the heights of the pages before it: with pages 1000
    // pixels high, an item at 50 on the third page lands at 2050. The edges at 0 make the sheet
    // start at the paper's corner, which keeps the left and top margins.
    void collect()
    {
        double offset = 0;
        m_columns.add(0);
        m_rows.add(0);
        for (const PreparedPage &page : m_pages) {
            m_pageStarts << offset;
            for (const PreparedItem &item : page.items) {
                // Line items get no place on the sheet.
                if (item.kind == PreparedItem::Kind::Line)
                    continue;
                const QRectF rect = item.rect.translated(0, offset);
                m_placed.append({&item, rect});
                // Pictures float above the cells, so they are placed but add no edges that would
                // split rows or columns.
                if (item.kind == PreparedItem::Kind::Picture)
                    continue;
                m_columns.add(rect.left());
                m_columns.add(rect.right());
                m_rows.add(rect.top());
                m_rows.add(rect.bottom());
            }
            offset += pageHeightInPixels(page);
            // An edge at the page's end lets the next page start on a row of its own, which the
            // page breaks in fill rely on.
            m_rows.add(offset);
        }
        m_columns.freeze();
        m_rows.freeze();
    }

    // Items that look alike share one format, found by a key of their font, frame and alignment. A
    // property that comes to vary between items must also enter the key, or an item would get the
    // format of another. Wrapping is the same for all and stays out.
    lxw_format *formatOf(const PreparedItem &item)
    {
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                .arg(item.font.family())
                                .arg(item.font.pointSizeF())
                                .arg(item.font.bold())
                                .arg(item.font.italic())
                                .arg(item.frame)
                                .arg(int(item.alignment));
        if (lxw_format *known = m_formats.value(key))
            return known;
        lxw_format *format = workbook_add_format(m_book);
        format_set_font_name(format, item.font.family().toUtf8().constData());
        if (item.font.pointSizeF() > 0)
            format_set_font_size(format, item.font.pointSizeF());
        if (item.font.bold())
            format_set_bold(format);
        if (item.font.italic())
            format_set_italic(format);
        if (item.frame & ReportModel::FrameLeft)
            format_set_left(format, LXW_BORDER_THIN);
        if (item.frame & ReportModel::FrameTop)
            format_set_top(format, LXW_BORDER_THIN);
        if (item.frame & ReportModel::FrameRight)
            format_set_right(format, LXW_BORDER_THIN);
        if (item.frame & ReportModel::FrameBottom)
            format_set_bottom(format, LXW_BORDER_THIN);
        if (item.alignment & Qt::AlignHCenter)
            format_set_align(format, LXW_ALIGN_CENTER);
        else if (item.alignment & Qt::AlignRight)
            format_set_align(format, LXW_ALIGN_RIGHT);
        else
            format_set_align(format, LXW_ALIGN_LEFT);
        if (item.alignment & Qt::AlignVCenter)
            format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        else if (item.alignment & Qt::AlignBottom)
            format_set_align(format, LXW_ALIGN_VERTICAL_BOTTOM);
        else
            format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        format_set_text_wrap(format);
        m_formats.insert(key, format);
        return format;
    }

    // Texts to their cells, each in cells of its own: smaller texts first, and a text that
    // overlaps cells taken already keeps the largest block of its cells still free.
    QList<CellText> cellTexts() const
    {
        QList<CellText> wanted;
        for (const PlacedItem &placed : m_placed) {
            const PreparedItem &item = *placed.item;
            if (item.kind == PreparedItem::Kind::Picture)
                continue;
            CellText cell;
            // With row edges 0, 20, 40 and 60, a text from 20 to 60 has first row 1 and last row 3
            // - 1 = 2. The max keeps one cell for a text so flat that both its edges round to the
            // same pixel.
            cell.firstRow = m_rows.indexOf(placed.rect.top());
            cell.firstColumn = m_columns.indexOf(placed.rect.left());
            cell.lastRow = std::max(cell.firstRow, m_rows.indexOf(placed.rect.bottom()) - 1);
            cell.lastColumn = std::max(cell.firstColumn, m_columns.indexOf(placed.rect.right()) - 1);
            // An unchecked box has an empty text but still takes its cells, so its frame is drawn.
            cell.text = item.kind == PreparedItem::Kind::CheckBox
                            ? (item.checked ? QStringLiteral("√") : QString())
                            : item.text;
            cell.style = &item;
            wanted.append(cell);
        }
        const auto area = [](const CellText &cell) {
            return (cell.lastRow - cell.firstRow + 1) * (cell.lastColumn - cell.firstColumn + 1);
        };
        // A small text inside a large one would find its cells held if the large one came first.
        // The stable sort keeps the printed order among texts of equal area.
        std::stable_sort(wanted.begin(), wanted.end(),
                         [&](const CellText &a, const CellText &b) { return area(a) < area(b); });
        QList<CellText> cells;
        std::set<std::pair<qsizetype, qsizetype>> taken;
        for (CellText cell : wanted) {
            // Merged ranges may not overlap in a worksheet, so a text without a free cell is left
            // out.
            if (!freeBlock(cell, taken))
                continue;
            for (qsizetype r = cell.firstRow; r <= cell.lastRow; ++r)
                for (qsizetype c = cell.firstColumn; c <= cell.lastColumn; ++c)
                    taken.insert({r, c});
            cells.append(cell);
        }
        return cells;
    }

    // Narrows the cell's range to its largest block of cells no other text holds (the upper,
    // then the left one of equal blocks); false when every cell is held.
    static bool freeBlock(CellText &cell, const std::set<std::pair<qsizetype, qsizetype>> &taken)
    {
        // Most of the work is skipped when the whole range is free. Otherwise each row in turn is
        // taken as the bottom of a block, and the largest rectangle under the heights of free
        // cells is sought.
        const qsizetype columns = cell.lastColumn - cell.firstColumn + 1;
        bool anyTaken = false;
        for (qsizetype r = cell.firstRow; r <= cell.lastRow && !anyTaken; ++r)
            for (qsizetype c = cell.firstColumn; c <= cell.lastColumn && !anyTaken; ++c)
                anyTaken = taken.count({r, c}) > 0;
        if (!anyTaken)
            return true;
        // Free cells above each cell of the row, and the largest block over those heights.
        std::vector<qsizetype> heights(size_t(columns), 0);
        qsizetype best = 0, top = 0, left = 0, bottom = 0, right = 0;
        for (qsizetype r = cell.firstRow; r <= cell.lastRow; ++r) {
            // A held cell resets its column to 0; a free one adds 1 to the height from the row
            // above.
            for (qsizetype c = 0; c < columns; ++c)
                heights[size_t(c)] = taken.count({r, cell.firstColumn + c}) ? 0 : heights[size_t(c)] + 1;
            std::vector<qsizetype> rising;
            // The stack holds columns of rising height. The extra step at c == columns has height
            // 0 and closes the blocks still open. Heights 2, 1, 2 give blocks of 2, 2 and at last
            // 1 * 3 = 3, which wins.
            for (qsizetype c = 0; c <= columns; ++c) {
                const qsizetype height = c < columns ? heights[size_t(c)] : 0;
                while (!rising.empty() && heights[size_t(rising.back())] >= height) {
                    const qsizetype blockHeight = heights[size_t(rising.back())];
                    rising.pop_back();
                    // The block reaches left to just after the nearest lower column still on the
                    // stack, or to the range's start.
                    const qsizetype from = rising.empty() ? 0 : rising.back() + 1;
                    const qsizetype blockArea = blockHeight * (c - from);
                    if (blockArea > best) {
                        best = blockArea;
                        // A block of height 2 with its bottom in row 5 starts in row 5 - 2 + 1 =
                        // 4.
                        top = r - blockHeight + 1;
                        bottom = r;
                        left = cell.firstColumn + from;
                        right = cell.firstColumn + c - 1;
                    }
                }
                rising.push_back(c);
            }
        }
        if (best == 0)
            return false;
        cell.firstRow = top;
        cell.lastRow = bottom;
        cell.firstColumn = left;
        cell.lastColumn = right;
        return true;
    }

    void fill(lxw_worksheet *sheet)
    {
        // A column spans the pixels between two neighbouring edges, so there is one column fewer
        // than edges.
        for (qsizetype c = 0; c + 1 < m_columns.count(); ++c)
            worksheet_set_column_pixels(sheet, lxw_col_t(c), lxw_col_t(c),
                                        uint32_t(m_columns.at(c + 1) - m_columns.at(c)), nullptr);
        for (qsizetype r = 0; r + 1 < m_rows.count(); ++r)
            worksheet_set_row_pixels(sheet, lxw_row_t(r), uint32_t(m_rows.at(r + 1) - m_rows.at(r)), nullptr);
        for (const CellText &cell : cellTexts()) {
            lxw_format *format = formatOf(*cell.style);
            const QByteArray text = cell.text.toUtf8();
            // libxlsxwriter does not merge a single cell. The merge writes an empty text and the
            // frame's format over the range; the real value then replaces the content of its first
            // cell.
            if (cell.lastRow > cell.firstRow || cell.lastColumn > cell.firstColumn) {
                worksheet_merge_range(sheet, lxw_row_t(cell.firstRow), lxw_col_t(cell.firstColumn),
                                      lxw_row_t(cell.lastRow), lxw_col_t(cell.lastColumn), "", format);
            }
            bool number = false;
            const double value = cell.text.toDouble(&number);
            // Only a text that comes back unchanged is stored as a number: 12.5 is, while 007 and
            // 1.50 stay texts and keep their zeros.
            if (number && QString::number(value, 'g', QLocale::FloatingPointShortest) == cell.text)
                worksheet_write_number(sheet, lxw_row_t(cell.firstRow), lxw_col_t(cell.firstColumn), value,
                                       format);
            else
                worksheet_write_string(sheet, lxw_row_t(cell.firstRow), lxw_col_t(cell.firstColumn),
                                       text.constData(), format);
        }
        for (const PlacedItem &placed : m_placed) {
            if (placed.item->kind == PreparedItem::Kind::Picture)
                insertPicture(sheet, *placed.item, placed.rect);
        }
        m_breaks.clear();
        // Starts at the second page, as the first needs no break. The index of the row that begins
        // a page equals the number of rows above the break, which is what libxlsxwriter expects.
        for (qsizetype i = 1; i < m_pageStarts.size(); ++i)
            m_breaks.push_back(lxw_row_t(m_rows.indexOf(m_pageStarts.at(i))));
        if (!m_breaks.empty()) {
            // The library reads the list up to a 0, so this must come last.
            m_breaks.push_back(0);
            worksheet_set_h_pagebreaks(sheet, m_breaks.data());
        }
    }

    void insertPicture(lxw_worksheet *sheet, const PreparedItem &item, const QRectF &rect)
    {
        if (item.image.isNull() || rect.isEmpty())
            return;
        // A picture of 400 by 200 in a square of 100 becomes 100 by 50, placed at the upper left
        // of its rectangle.
        const QSizeF fitted = QSizeF(item.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        QImage picture = item.image;
        // libxlsxwriter takes the resolution stored in the image into account. Setting it to the
        // sheet's own makes one image pixel one sheet pixel, so the scales below are plain ratios,
        // such as 100 / 400 = 0.25.
        const int dotsPerMetre = qRound(ReportModel::PixelsPerInch / 0.0254);
        picture.setDotsPerMeterX(dotsPerMetre);
        picture.setDotsPerMeterY(dotsPerMetre);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG"))
            return;
        // Later growth of the vector moves the QByteArray objects but not their heap bytes, so
        // pointers handed out earlier stay valid.
        m_pictures.push_back(png);
        const qsizetype row = m_rows.indexOf(rect.top());
        const qsizetype column = m_columns.indexOf(rect.left());
        lxw_image_options options{};
        // The offset counts from the corner of the anchor cell: with column edges at 0, 100 and
        // 250, a picture at 130 goes into column 1 with offset 30.
        options.x_offset = int32_t(qRound64(rect.left()) - m_columns.at(column));
        options.y_offset = int32_t(qRound64(rect.top()) - m_rows.at(row));
        options.x_scale = fitted.width() / picture.width();
        options.y_scale = fitted.height() / picture.height();
        const QByteArray &bytes = m_pictures.back();
        worksheet_insert_image_buffer_opt(sheet, lxw_row_t(row), lxw_col_t(column),
                                          reinterpret_cast<const unsigned char *>(bytes.constData()),
                                          size_t(bytes.size()), &options);
    }

    const QList<PreparedPage> &m_pages;
    QList<PlacedItem> m_placed;
    // The top of each page on the stacked sheet, in unrounded pixels; the first is 0.
    QList<double> m_pageStarts;
    WorkbookEdges m_columns;
    WorkbookEdges m_rows;
    // Set in run before fill, because formatOf creates its formats in this book.
    lxw_workbook *m_book = nullptr;
    // The book owns the formats; this table only finds them again.
    QHash<QString, lxw_format *> m_formats;
    // Kept until the workbook is closed: libxlsxwriter reads the buffers then.
    std::vector<QByteArray> m_pictures;
    std::vector<lxw_row_t> m_breaks;
};

} // namespace

namespace PreparedWorkbook {

// The writer lives for this one call, and error is set only when the result is false.
bool write(const QList<PreparedPage> &pages, const QString &path, QString *error)
{
    return WorkbookWriter(pages).run(path, error);
}

} // namespace PreparedWorkbook
