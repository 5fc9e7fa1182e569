/*
 * Spreads the first page of a report over as many printed pages as its data needs. prepare() works
 * in two passes: it first measures the bands and gives them a page and a position, then emitBand()
 * turns these placements into items once the number of pages is known for [TotalPages#].
 * bodyRuns() supplies the bands in printing order with the rows they read, both for the first page
 * and for sub-reports, which are entered recursively. The passes share m_expressions, whose rows
 * must be set before a text is evaluated, and m_pageChain, the pages now being laid out.
 */
#include "ReportLayout.h"

#include "CrossTabLayout.h"
#include "ReportData.h"
#include "ReportModel.h"

#include <QFontMetricsF>
#include <QImage>

using namespace ReportModel;

namespace {

// Measuring and emitting must stop at the same level: a band at depth 7 may open a sub-report at
// depth 8, a band at depth 8 may not.
constexpr int MaxSubReportDepth = 8;
// Space on each side of the text: a memo 100 wide wraps at 96, and text 14 high needs 18.
constexpr double MemoPadding = 2;

bool sameDataSet(const Band &a, const Band &b)
{
    return a.dataSet.compare(b.dataSet, Qt::CaseInsensitive) == 0;
}

// A paint device of 96 dots per inch for measuring text in report pixels.
const QImage &measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // An image holds its resolution in dots per metre: 96 / 0.0254 is 3779.5, rounded to 3780.
        const int dotsPerMetre = qRound(PixelsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

} // namespace

ReportLayout::ReportLayout(const Report &report, const ReportData &data)
    : m_report(report), m_data(data), m_expressions(data)
{
}

double ReportLayout::textHeight(const Object &memo, const QString &text)
{
    const QFontMetricsF metrics(memo.font, &measuringDevice());
    // A memo narrower than its padding still gets a width of 1, as wrapping needs a positive
    // width.
    const double width = std::max(1.0, memo.width - 2 * MemoPadding);
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | memo.alignment, text);
    return bounds.height() + 2 * MemoPadding;
}

// Replaces the rows of all data sets, so the hash must also hold those of the surrounding bands.
void ReportLayout::setRows(const QHash<QString, int> &rows)
{
    m_expressions.setCurrentRows(rows);
}

double ReportLayout::subReportHeight(const Page &page, const QHash<QString, int> &rows, int depth)
{
    // The depth is tested first because a successful enterPage() must be matched by the
    // removeLast() below.
    if (depth > MaxSubReportDepth || !enterPage(page))
        return 0;
    double height = 0;
    for (const Placement &run : bodyRuns(page, rows))
        height += bandHeight(*run.band, run.rows, depth);
    m_pageChain.removeLast();
    return height;
}

void ReportLayout::warnOnce(const QString &warning)
{
    if (!m_warnings.contains(warning))
        m_warnings << warning;
}

void ReportLayout::addItem(PreparedPage &out, int page, const PreparedItem &item)
{
    // Items beyond a limit are dropped with one warning, while the layout goes on.
    if (m_items >= MaxItems) {
        warnOnce(QStringLiteral("报表的打印项超过%1个,其余未打印").arg(MaxItems));
        return;
    }
    if (out.items.size() >= MaxItemsPerPage) {
        warnOnce(QStringLiteral("第%1页的打印项超过%2个,其余未打印").arg(page + 1).arg(MaxItemsPerPage));
        return;
    }
    out.items.append(item);
    ++m_items;
}

bool ReportLayout::enterPage(const Page &page)
{
    // If A holds sub-report B and B names A, the chain is A, B and A is refused. A page used twice
    // side by side is fine, since it leaves the chain after each use.
    if (m_pageChain.contains(&page)) {
        warnOnce(QStringLiteral("子报表[%1]引用了正在打印的报表页,未打印").arg(page.name));
        return false;
    }
    m_pageChain << &page;
    return true;
}

QStringList ReportLayout::warnings() const
{
    QStringList all;
    for (const QString &expression : m_expressions.warnings())
        all << QStringLiteral("[%1]没有对应的数据集或字段,打印为空").arg(expression);
    return all + m_warnings;
}

// The band grows to the lowest edge of its objects: with a height of 20 and a stretching memo at
// top 5 whose text needs 40, the result is 45. It never shrinks below its own height.
double ReportLayout::bandHeight(const Band &band, const QHash<QString, int> &rows, int depth)
{
    double height = band.height;
    for (const auto &object : band.objects) {
        double objectHeight = object->height;
        if (object->kind == ObjectKind::Memo && object->stretch) {
            // Set for each memo, because measuring a sub-report earlier in the loop leaves the
            // inner rows behind.
            setRows(rows);
            objectHeight = std::max(objectHeight, textHeight(*object, m_expressions.evaluate(object->text)));
        } else if (object->kind == ObjectKind::SubReport) {
            if (const Page *page = m_report.findPage(object->pageName))
                objectHeight = std::max(objectHeight, subReportHeight(*page, rows, depth + 1));
        } else if (object->kind == ObjectKind::CrossTab) {
            objectHeight = std::max(objectHeight, CrossTabLayout::height(*object, m_data));
        }
        height = std::max(height, object->top + objectHeight);
    }
    return height;
}

QList<ReportLayout::Placement> ReportLayout::bodyRuns(const Page &page, const QHash<QString, int> &outer)
{
    QList<Placement> runs;
    for (const auto &band : page.bands) {
        if (!band->visible)
            continue;
        // On the first page prepare() places the titles itself, ahead of the body; here they are
        // added for sub-report pages.
        if (band->kind == BandKind::ReportTitle && &page != m_report.pages.front().get())
            runs.append({band.get(), outer});
        if (band->kind != BandKind::MasterData)
            continue;
        QList<const Band *> headers;
        QList<const Band *> groups;
        for (const auto &other : page.bands) {
            if (other->visible && sameDataSet(*other, *band) && other->kind == BandKind::Header)
                headers << other.get();
            if (other->visible && sameDataSet(*other, *band) && other->kind == BandKind::GroupHeader)
                groups << other.get();
        }
        // A data band without a data set prints once; one whose data set is unknown prints no
        // rows, and so no header either.
        int rowCount = 1;
        if (!band->dataSet.isEmpty()) {
            const ReportDataSet *rows = m_data.dataSet(band->dataSet);
            rowCount = rows ? rows->rowCount() : 0;
        }
        const QString key = band->dataSet.toLower();
        QHash<const Band *, QString> groupValues;
        for (int row = 0; row < rowCount; ++row) {
            // Sub-reports over rows multiply the bands a report lays out.
            if (++m_bandRuns > MaxBandRuns) {
                warnOnce(QStringLiteral("报表(含子报表)要排的数据行超过%1行,其余未打印").arg(MaxBandRuns));
                break;
            }
            // Starting from the outer rows lets a sub-report read the row of the band around it;
            // its own data set then gets its own row.
            QHash<QString, int> rows = outer;
            if (!key.isEmpty())
                rows.insert(key, row);
            if (row == 0) {
                for (const Band *header : headers)
                    runs.append({header, rows});
            }
            for (const Band *group : groups) {
                setRows(rows);
                const QString value = m_expressions.evaluate(group->condition);
                // A group band prints where its text differs from the row before: A, A, B gives
                // one before rows 0 and 2. Row 0 needs its own test, since an empty first value
                // would equal the missing entry.
                if (row == 0 || groupValues.value(group) != value)
                    runs.append({group, rows});
                groupValues.insert(group, value);
            }
            Placement data{band.get(), rows};
            // Carried along so that place() can repeat the header when this row opens a new page.
            data.header = headers.isEmpty() ? nullptr : headers.first();
            runs.append(data);
        }
    }
    return runs;
}

QList<PreparedPage> ReportLayout::prepare()
{
    if (m_report.pages.empty())
        return {};
    const Page &page = *m_report.pages.front();
    // A sub-report that names a page being laid out (its own, or one around it) would repeat
    // without end.
    m_pageChain = {&page};
    const double left = pixelsOfMillimetres(page.leftMargin);
    const double top = pixelsOfMillimetres(page.topMargin);
    const double bottom = top + page.usableHeight();
    QList<const Band *> pageHeaders;
    QList<const Band *> pageFooters;
    QList<const Band *> titles;
    for (const auto &band : page.bands) {
        if (!band->visible)
            continue;
        if (band->kind == BandKind::PageHeader)
            pageHeaders << band.get();
        else if (band->kind == BandKind::PageFooter)
            pageFooters << band.get();
        else if (band->kind == BandKind::ReportTitle)
            titles << band.get();
    }
    double footerHeight = 0;
    for (const Band *footer : pageFooters)
        footerHeight += bandHeight(*footer, {}, 0);
    // The body ends where the footers begin: with bottom at 1000 and footers of 40, the limit is
    // 960.
    const double limit = bottom - footerHeight;

    QList<Placement> placements;
    int pageIndex = -1;
    double y = top;
    bool bodyEmpty = true;
    const auto add = [&](const Band *band, const QHash<QString, int> &rows, double height) {
        Placement placement{band, rows, left, y, height, pageIndex};
        placements.append(placement);
        y += height;
    };
    const auto startPage = [&] {
        ++pageIndex;
        y = top;
        // Headers are cut to the room left, and the inner maximum keeps that room from turning
        // negative.
        for (const Band *header : pageHeaders)
            add(header, {}, std::min(bandHeight(*header, {}, 0), std::max(0.0, limit - y)));
        // Page headers do not count as body, so the first band on a page is placed however tall it
        // is.
        bodyEmpty = true;
    };
    const auto finishPage = [&] {
        // Footers start at the limit, however little the body has filled.
        y = limit;
        for (const Band *footer : pageFooters)
            add(footer, {}, std::min(bandHeight(*footer, {}, 0), std::max(0.0, bottom - y)));
    };
    const auto place = [&](const Band *band, const QHash<QString, int> &rows, const Band *header) {
        double height = bandHeight(*band, rows, 0);
        // At y = 900 a band of 80 passes a limit of 960 and moves to the next page. The small
        // tolerance absorbs rounding in the summed heights. Without the test of bodyEmpty, a band
        // taller than a page would leave an empty page before it.
        if (y + height > limit + 1e-6 && !bodyEmpty) {
            finishPage();
            startPage();
            if (header)
                add(header, rows, std::min(bandHeight(*header, rows, 0), limit - y));
        }
        // What still does not fit is cut: a band of 900 with room for 700 gets 700.
        height = std::min(height, std::max(0.0, limit - y));
        add(band, rows, height);
        bodyEmpty = false;
    };

    // Opens page 0 before anything is placed, so a report without data still gives one page.
    startPage();
    for (const Band *title : titles)
        place(title, {}, nullptr);
    for (const Placement &run : bodyRuns(page, {}))
        place(run.band, run.rows, run.header);
    finishPage();

    QList<PreparedPage> pages(pageIndex + 1);
    for (PreparedPage &prepared : pages) {
        prepared.paperWidth = page.paperWidth;
        prepared.paperHeight = page.paperHeight;
    }
    for (const Placement &placement : placements) {
        // Placements count pages from 0, expressions from 1.
        m_expressions.setPage(placement.page + 1, int(pages.size()));
        emitBand(placement, pages[placement.page], 0);
    }
    return pages;
}

bool ReportLayout::isTicked(const QString &value)
{
    const QString text = value.trimmed();
    bool number = false;
    const double amount = text.toDouble(&number);
    // A number decides by its value: "-1" is ticked, "0.0" is not. An empty text is no number and
    // matches none of the words, so it stays unticked.
    if (number)
        return amount != 0;
    return text.compare(u"true", Qt::CaseInsensitive) == 0 ||
           text.compare(u"yes", Qt::CaseInsensitive) == 0 || text == u"是" || text == u"√";
}

void ReportLayout::emitBand(const Placement &placement, PreparedPage &out, int depth)
{
    // The width is practically unlimited, so items are cut at the band's top, bottom and left edge
    // but not on the right.
    const QRectF bandArea(placement.left, placement.top, 1e6, placement.height);
    out.bands.append(
        {placement.band->name, kindCaption(placement.band->kind), placement.top, placement.height});
    for (const auto &object : placement.band->objects) {
        // Repeated for each object, since a sub-report in the band changes the current rows.
        setRows(placement.rows);
        PreparedItem item;
        item.rect =
            QRectF(placement.left + object->left, placement.top + object->top, object->width, object->height);
        switch (object->kind) {
        case ObjectKind::Memo:
            item.kind = PreparedItem::Kind::Text;
            item.text = m_expressions.evaluate(object->text);
            item.font = object->font;
            item.frame = object->frame;
            item.alignment = object->alignment;
            if (object->stretch)
                item.rect.setHeight(std::max(object->height, textHeight(*object, item.text)));
            break;
        case ObjectKind::Picture: {
            item.kind = PreparedItem::Kind::Picture;
            item.image = object->image;
            if (!object->dataField.isEmpty()) {
                // fieldValue() takes the reference without brackets, so a surrounding pair is
                // removed.
                QString reference = object->dataField.trimmed();
                if (reference.startsWith(u'[') && reference.endsWith(u']'))
                    reference = reference.mid(1, reference.size() - 2);
                const QVariant blob = m_expressions.fieldValue(reference);
                QImage picture;
                // If the field is unknown, empty or holds no readable picture, the image stored in
                // the template prints.
                if (blob.isValid() && picture.loadFromData(blob.toByteArray()))
                    item.image = picture;
            }
            break;
        }
        case ObjectKind::Line:
            item.kind = PreparedItem::Kind::Line;
            // The line runs between opposite corners, so a height of 0 makes it horizontal. It is
            // kept apart from the rectangle and is not cut with it.
            item.line = QLineF(item.rect.topLeft(), item.rect.bottomRight());
            break;
        case ObjectKind::CheckBox:
            item.kind = PreparedItem::Kind::CheckBox;
            item.checked = isTicked(m_expressions.evaluate(object->text));
            break;
        case ObjectKind::CrossTab: {
            const Page &first = *m_report.pages.front();
            const QSizeF room(first.usableWidth() - object->left, first.usableHeight());
            for (PreparedItem &cell : CrossTabLayout::items(*object, m_data, item.rect.topLeft(), room)) {
                cell.rect = cell.rect.intersected(bandArea);
                if (!cell.rect.isEmpty())
                    addItem(out, placement.page, cell);
            }
            // The cells are already added one by one, so the shared step below is skipped.
            continue;
        }
        case ObjectKind::SubReport: {
            const Page *page = m_report.findPage(object->pageName);
            if (!page || depth >= MaxSubReportDepth || !enterPage(*page))
                continue;
            double y = item.rect.top();
            for (Placement run : bodyRuns(*page, placement.rows)) {
                run.left = item.rect.left();
                run.top = y;
                // Uses the same depth as subReportHeight() did, so the bands take the height the
                // outer band reserved for them. They follow one another on the outer band's page
                // without page breaks.
                run.height = bandHeight(*run.band, run.rows, depth + 1);
                run.page = placement.page;
                y += run.height;
                emitBand(run, out, depth + 1);
            }
            // Pairs with enterPage() above; without it, a second use of the page would be refused
            // as a cycle.
            m_pageChain.removeLast();
            continue;
        }
        }
        item.rect = item.rect.intersected(bandArea);
        // A horizontal or vertical line has an empty rectangle, so lines are exempt from the test
        // that drops items cut away entirely.
        if (item.kind == PreparedItem::Kind::Line || !item.rect.isEmpty())
            addItem(out, placement.page, item);
    }
}
