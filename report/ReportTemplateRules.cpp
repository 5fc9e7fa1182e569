/*
 * Checks that a template holds the objects its report type needs and fits templates to the data: a
 * column for each size, a picture scaled to its frame, frames and lines stretched to the number of
 * rows. Template parts are looked up by fixed names, and a part that is not found ends the
 * function early or is passed over. Nothing is remembered between calls; the changes stay in the
 * Report passed in, so building a table twice on one model adds its columns twice.
 */
#include "ReportTemplateRules.h"

#include "ReportModel.h"

#include <algorithm>

using namespace ReportModel;

namespace ReportTemplateRules {

namespace {

// These lists mix objects and bands, so the check has to look for both. Their order decides which
// missing name is reported first.
const char *const SampleNoticeObjects[] = {
    "Header3",     "Header4",     "Header5",   "MasterData4", "MasterData5", "MasterData6",
    "MasterData7", "MasterData8", "MemoBasic", "Memo21",      "Memo58",      "Memo59",
    "Memo62",      "Memo65",      "Memo76",    "Picture1",    "Subreport2",  "Subreport3"};
const char *const SpecObjects[] = {"Header1", "MasterData1", "Memo62", "Memo67", "MemoBasic"};
const char *const SpecSheetObjects[] = {"MemoBasic", "Header3", "MasterData4",  "Memo23",
                                        "Memo27",    "Memo28",  "GroupHeader2", "MasterData10",
                                        "Memo43",    "Memo44",  "Memo46"};

template <std::size_t N> QStringList names(const char *const (&list)[N])
{
    QStringList result;
    for (const char *name : list)
        result << QLatin1String(name);
    return result;
}

// Finds the page that holds the band by comparing addresses, not names; a band that is not in this
// report gives 0.
double bandWidth(const Report &report, const Band &band)
{
    for (const auto &page : report.pages) {
        for (const auto &candidate : page->bands) {
            if (candidate.get() == &band)
                return page->usableWidth();
        }
    }
    return 0;
}

// Counts up from 1 until no object, band or page has the name: with Header3_Size1 and
// Header3_Size2 taken, the result is Header3_Size3. A name is not reserved, so the object must be
// added before the next call.
QString unusedName(const Report &report, const QString &stem)
{
    for (int number = 1;; ++number) {
        const QString name = QStringLiteral("%1%2").arg(stem).arg(number);
        if (!report.Find(name) && !report.findBand(name) && !report.findPage(name))
            return name;
    }
}

// The model lends only its font; without one the new cell keeps the font it was created with.
void addCell(const Report &report, Band &band, const QRectF &place, const QString &text, const Object *model)
{
    Object &cell = band.addObject(ObjectKind::Memo, unusedName(report, band.name + QStringLiteral("_Size")));
    cell.left = place.left();
    cell.top = place.top();
    cell.width = place.width();
    cell.height = place.height();
    cell.text = text;
    if (model)
        cell.font = model->font;
    cell.frame = FrameAll;
    cell.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
}

// Where a run of size columns goes. The columns start at the right edge of the reference cell,
// which also gives the header cells their top and height; rowHeight is for the data cells, and
// space is the width all columns share, the total included.
struct ColumnPlace
{
    Band *header = nullptr;
    Band *data = nullptr;
    const Object *reference = nullptr;
    double rowHeight = 0;
    double space = 0;
    QString dataSet;
};

// Header and data cells, one per size, from the right edge of the reference cell.
void addColumns(Report &report, const ColumnPlace &place, const QStringList &sizes, bool withTotal)
{
    if (!place.header || !place.data || !place.reference || sizes.isEmpty())
        return;
    const Object *model = report.Find(QStringLiteral("MemoBasic"));
    // The total takes a share like a size: a space of 300 with five sizes and a total gives six
    // columns of 50.
    const qsizetype columns = sizes.size() + (withTotal ? 1 : 0);
    const double width = place.space / double(columns);
    double x = place.reference->left + place.reference->width;
    const double top = place.reference->top;
    const double headerHeight = place.reference->height;
    QStringList sum;
    for (qsizetype i = 0; i < sizes.size(); ++i, x += width) {
        // Fields are named by position from 1, not by the size's text. The first size of
        // frxDBColorSize prints [frxDBColorSize."1"] and enters the total as <frxDBColorSize."1">.
        const QString field = QStringLiteral("%1.\"%2\"").arg(place.dataSet).arg(i + 1);
        addCell(report, *place.header, QRectF(x, top, width, headerHeight), sizes.at(i), model);
        addCell(report, *place.data, QRectF(x, 0, width, place.rowHeight), u'[' + field + u']', model);
        sum << u'<' + field + u'>';
    }
    if (!withTotal)
        return;
    // The loop has already moved x past the last size, so the total stands right after it.
    addCell(report, *place.header, QRectF(x, top, width, headerHeight), QStringLiteral("合计"), model);
    addCell(report, *place.data, QRectF(x, 0, width, place.rowHeight), u'[' + sum.join(u'+') + u']', model);
}

// A missing object counts as height 0, which spares the callers a check.
double heightOf(const Report &report, const char *name)
{
    const Object *object = report.Find(QLatin1String(name));
    return object ? object->height : 0;
}

} // namespace

QStringList RequiredObjects(const QString &reportType)
{
    // Upper case makes the comparison ignore the case of the given type. A type not listed here
    // requires nothing, so FirstMissingObject passes it with an empty result.
    const QString code = reportType.toUpper();
    if (code == u"QO_R_T_151" || code == u"QO_R_T_166" || code == u"QO_R_T_167")
        return names(SampleNoticeObjects);
    if (code == u"QO_R_T_150")
        return names(SpecObjects);
    if (code == u"QO_R_T_162")
        return names(SpecSheetObjects);
    return {};
}

QString FirstMissingObject(const Report &report, const QString &reportType)
{
    for (const QString &name : RequiredObjects(reportType)) {
        if (!report.Find(name) && !report.findBand(name))
            return name;
    }
    return {};
}

void BuildSizeTable(Report &report, const QStringList &sizes)
{
    ColumnPlace place;
    place.header = report.findBand(QStringLiteral("Header3"));
    place.data = report.findBand(QStringLiteral("MasterData5"));
    place.reference = report.Find(QStringLiteral("Memo62"));
    const Object *frame = report.Find(QStringLiteral("Subreport2"));
    // Only the objects measured below are checked here; when a band is missing, addColumns adds
    // nothing.
    if (!place.reference || !frame)
        return;
    place.rowHeight = heightOf(report, "Memo65");
    // With Subreport2 700 wide and Memo62 at 100 with width 80, 520 is left; twelve sizes and the
    // total then get 40 each.
    place.space = frame->width - place.reference->left - place.reference->width;
    place.dataSet = QStringLiteral("frxDBColorSize");
    addColumns(report, place, sizes, true);
}

void BuildMeasureTable(Report &report, MeasureLayout layout, const QStringList &sizes)
{
    struct Names
    {
        const char *header, *data, *reference, *rowHeight;
    };
    // The layout's numeric value picks the row, so the rows must stay in the order of the
    // MeasureLayout values.
    static const Names layouts[] = {
        {"Header1", "MasterData1", "Memo62", "Memo67"},
        {"Header4", "MasterData6", "Memo58", "Memo59"},
        {"Header3", "MasterData4", "Memo27", "Memo28"},
        {"GroupHeader2", "MasterData10", "Memo43", "Memo44"},
    };
    const Names &names = layouts[int(layout)];
    ColumnPlace place;
    place.header = report.findBand(QLatin1String(names.header));
    place.data = report.findBand(QLatin1String(names.data));
    place.reference = report.Find(QLatin1String(names.reference));
    if (!place.header || !place.reference)
        return;
    place.rowHeight = heightOf(report, names.rowHeight);
    const double rightOfReference = place.reference->left + place.reference->width;
    // The right limit of the columns depends on the layout: the page's usable width, the width of
    // Memo23 or the left edge of Memo46. With Memo46 at 600 and the reference cell ending at 200,
    // the columns share 400.
    switch (layout) {
    case MeasureLayout::Spec:
    case MeasureLayout::SampleNotice:
        place.space = bandWidth(report, *place.header) - rightOfReference;
        break;
    case MeasureLayout::SpecSheetFirst: {
        const Object *bound = report.Find(QStringLiteral("Memo23"));
        if (!bound)
            return;
        place.space = bound->width - rightOfReference;
        break;
    }
    case MeasureLayout::SpecSheetSecond: {
        const Object *bound = report.Find(QStringLiteral("Memo46"));
        if (!bound)
            return;
        place.space = bound->left - rightOfReference;
        break;
    }
    }
    place.dataSet = QStringLiteral("frxDB_SizeTemp");
    addColumns(report, place, sizes, false);
}

// Scales to the largest size that fits the frame with the proportions kept. In a frame 200 wide
// and 100 high, a 400 by 100 picture has ratio 4, above the frame's 2, and becomes 200 by 50; a
// square one is bound by the height and becomes 100 by 100.
QImage FitPictureToFrame(const QImage &image, double frameHeight, double frameWidth)
{
    // Also keeps the divisions below from meeting a zero; the caller gets a null image.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0 || frameHeight <= 0 || frameWidth <= 0)
        return {};
    const double ratio = double(image.width()) / double(image.height());
    double width = frameWidth;
    double height = frameWidth / ratio;
    if (ratio < frameWidth / frameHeight) {
        height = frameHeight;
        width = frameHeight * ratio;
    }
    // A very thin picture could round to 0, and scaling to an empty size would give a null image,
    // so each side is at least 1.
    const QSize size(std::max(1, qRound(width)), std::max(1, qRound(height)));
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void SizePictureFrame(Report &report, int colourRows)
{
    Object *picture = report.Find(QStringLiteral("Picture1"));
    const Object *frame = report.Find(QStringLiteral("Subreport3"));
    if (!picture || !frame)
        return;
    // With a frame of 100 and rows of 20, three colour rows give 100 + 20 * 4 = 180, and none
    // gives 80. A row taller than the frame would make the second case negative, hence the limit
    // at 0 below.
    const double rowHeight = heightOf(report, "MemoBasic");
    const double height =
        colourRows > 0 ? frame->height + rowHeight * (colourRows + 1) : frame->height - rowHeight;
    picture->height = std::max(0.0, height);
    if (Object *cell = report.Find(QStringLiteral("Memo21"))) {
        cell->height = picture->height;
        cell->width = frame->width;
    }
    // The band must hold one row and the resized picture, so this follows the picture's new
    // height.
    if (Band *band = report.findBand(QStringLiteral("MasterData4")))
        band->height = rowHeight + picture->height;
}

void StretchFittingsLines(Report &report, int fittingsRows, int hardwareRows, int otherRows)
{
    const double rowHeight = heightOf(report, "Memo_Base");
    Object *picture = report.Find(QStringLiteral("Picture1"));
    const double fittingsHeight = (fittingsRows + 1) * rowHeight;
    // The picture grows only when the fittings rows reach below it, and what lies beneath moves
    // down with it. With rows of 20, nine fittings need 200: a picture at top 0 with height 150
    // grows to 200, while one of 250 stays.
    if (rowHeight > 0 && picture && fittingsHeight > picture->top + picture->height) {
        picture->height = fittingsHeight;
        for (const char *name : {"Line2", "Subreport2", "Subreport3"}) {
            if (Object *below = report.Find(QLatin1String(name)))
                below->top = fittingsHeight;
        }
    }
    // Uses the picture's height after the growth above. The longer of the two lists counts: 4 and
    // 6 rows of 20 under a picture of 200 give 20 * 7 + 200 = 340.
    const double height =
        rowHeight * (std::max(hardwareRows, otherRows) + 1) + (picture ? picture->height : 0);
    for (const char *name : {"Line3", "Line4", "Line5"}) {
        if (Object *line = report.Find(QLatin1String(name)))
            line->height = height;
    }
    if (Object *line = report.Find(QStringLiteral("Line5")); line && picture)
        line->left = picture->left + picture->width;
    if (Band *band = report.findBand(QStringLiteral("MasterData1"))) {
        // A flat line across the page's usable width closes the table where the stretched lines
        // end, measured from their tops at 0.
        Object &line = band->addObject(ObjectKind::Line, unusedName(report, QStringLiteral("LineBottom")));
        line.left = 0;
        line.top = height;
        line.width = bandWidth(report, *band);
        line.height = 0;
    }
}

} // namespace ReportTemplateRules
