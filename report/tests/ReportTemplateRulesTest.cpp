// How the data preparation adapts templates: size columns, picture fitting, the picture frame
// of the sample notice and the lines of the fittings sheet.
#include "ReportTemplateRules.h"
#include "ReportModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ReportModel;
using namespace ReportTemplateRules;

namespace {

// A page whose printable width is that many pixels.
Page &pageOfWidth(Report &report, const QString &name, double pixels)
{
    Page &page = report.addPage(name);
    page.leftMargin = page.rightMargin = 0;
    page.paperWidth = pixels / PixelsPerInch * MillimetresPerInch;
    return page;
}

Object &memo(Band &band, const QString &name, double left, double top, double width, double height)
{
    Object &object = band.addObject(ObjectKind::Memo, name);
    object.left = left;
    object.top = top;
    object.width = width;
    object.height = height;
    return object;
}

struct Cell
{
    double left, top, width, height;
    QString text;
};

// The cells the rules added to a band: those after the first `kept` objects.
QList<Cell> addedCells(const Band &band, std::size_t kept)
{
    QList<Cell> cells;
    for (std::size_t i = kept; i < band.objects.size(); ++i) {
        const Object &object = *band.objects[i];
        cells.append({object.left, object.top, object.width, object.height, object.text});
    }
    return cells;
}

// The colour-and-size table's objects: "Subreport2" 600 wide, "Memo62" at 120 of width 80
// and height 20, rows of height 18.
void buildSizeTable(Report &report)
{
    Band &main = pageOfWidth(report, u"Page1"_s, 800).addBand(BandKind::MasterData, u"MasterData4"_s);
    Object &basic = memo(main, u"MemoBasic"_s, 0, 0, 50, 20);
    basic.font = QFont(u"DejaVu Sans"_s, 9, QFont::Bold);
    memo(main, u"Subreport2"_s, 0, 0, 600, 100).kind = ObjectKind::SubReport;
    Page &sizes = pageOfWidth(report, u"Page5"_s, 800);
    memo(sizes.addBand(BandKind::Header, u"Header3"_s), u"Memo62"_s, 120, 4, 80, 20);
    memo(sizes.addBand(BandKind::MasterData, u"MasterData5"_s), u"Memo65"_s, 120, 0, 80, 18);
}

TEST(ReportTemplateRulesTest, TheColourAndSizeTableGetsAColumnPerSizeAndATotal)
{
    struct Case
    {
        const char *name;
        QStringList sizes;
        double width;
        QList<double> lefts;
        QStringList headers;
    };
    const QList<Case> cases{
        {"three sizes",
         {u"S"_s, u"M"_s, u"L"_s},
         100,
         {200, 300, 400, 500},
         {u"S"_s, u"M"_s, u"L"_s, u"合计"_s}},
        {"four sizes",
         {u"S"_s, u"M"_s, u"L"_s, u"XL"_s},
         80,
         {200, 280, 360, 440, 520},
         {u"S"_s, u"M"_s, u"L"_s, u"XL"_s, u"合计"_s}},
        {"no size", {}, 0, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Report report;
        buildSizeTable(report);
        BuildSizeTable(report, c.sizes);
        const QList<Cell> headers = addedCells(*report.findBand(u"Header3"_s), 1);
        const QList<Cell> data = addedCells(*report.findBand(u"MasterData5"_s), 1);
        ASSERT_EQ(headers.size(), c.lefts.size());
        ASSERT_EQ(data.size(), c.lefts.size());
        QStringList names;
        for (qsizetype i = 0; i < headers.size(); ++i) {
            EXPECT_DOUBLE_EQ(headers[i].left, c.lefts[i]);
            EXPECT_DOUBLE_EQ(headers[i].width, c.width);
            EXPECT_DOUBLE_EQ(headers[i].top, 4);
            EXPECT_DOUBLE_EQ(headers[i].height, 20);
            EXPECT_EQ(headers[i].text, c.headers[i]);
            EXPECT_DOUBLE_EQ(data[i].left, c.lefts[i]);
            EXPECT_DOUBLE_EQ(data[i].top, 0);
            EXPECT_DOUBLE_EQ(data[i].width, c.width);
            EXPECT_DOUBLE_EQ(data[i].height, 18);
        }
        if (c.sizes.size() == 3) {
            EXPECT_EQ(data[0].text, u"[frxDBColorSize.\"1\"]"_s);
            EXPECT_EQ(data[2].text, u"[frxDBColorSize.\"3\"]"_s);
            EXPECT_EQ(data[3].text,
                      u"[<frxDBColorSize.\"1\">+<frxDBColorSize.\"2\">+<frxDBColorSize.\"3\">]"_s);
        }
        // Every generated cell has a name of its own and the look of "MemoBasic".
        for (const auto &band : {report.findBand(u"Header3"_s), report.findBand(u"MasterData5"_s)}) {
            for (std::size_t i = 1; i < band->objects.size(); ++i) {
                const Object &cell = *band->objects[i];
                EXPECT_FALSE(names.contains(cell.name.toLower()));
                names << cell.name.toLower();
                EXPECT_EQ(report.Find(cell.name), &cell);
                EXPECT_EQ(cell.font.family(), u"DejaVu Sans"_s);
                EXPECT_EQ(cell.font.pointSize(), 9);
                EXPECT_TRUE(cell.font.bold());
                EXPECT_EQ(cell.frame, int(FrameAll));
                EXPECT_EQ(cell.alignment, Qt::AlignHCenter | Qt::AlignVCenter);
            }
        }
    }
}

TEST(ReportTemplateRulesTest, SizeChartsSpreadTheSizesOverTheirSpaceWithoutTotal)
{
    {
        SCOPED_TRACE("sample notice");
        Report report;
        Page &page = pageOfWidth(report, u"Page1"_s, 1000);
        memo(page.addBand(BandKind::ReportTitle, u"Title"_s), u"MemoBasic"_s, 0, 0, 10, 20);
        memo(page.addBand(BandKind::Header, u"Header4"_s), u"Memo58"_s, 400, 2, 100, 22);
        memo(page.addBand(BandKind::MasterData, u"MasterData6"_s), u"Memo59"_s, 400, 0, 100, 16);
        BuildMeasureTable(report, MeasureLayout::SampleNotice, {u"S"_s, u"M"_s, u"L"_s, u"XL"_s});
        const QList<Cell> headers = addedCells(*report.findBand(u"Header4"_s), 1);
        const QList<Cell> data = addedCells(*report.findBand(u"MasterData6"_s), 1);
        ASSERT_EQ(headers.size(), 4);
        ASSERT_EQ(data.size(), 4);
        const double lefts[] = {500, 625, 750, 875};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(headers[i].left, lefts[i], 1e-9);
            EXPECT_NEAR(headers[i].width, 125, 1e-9);
            EXPECT_DOUBLE_EQ(headers[i].height, 22);
            EXPECT_DOUBLE_EQ(data[i].height, 16);
            EXPECT_EQ(data[i].text, u"[frxDB_SizeTemp.\"%1\"]"_s.arg(i + 1));
        }
        EXPECT_EQ(headers[3].text, u"XL"_s);
    }
    {
        SCOPED_TRACE("spec sheet, second chart");
        Report report;
        Page &page = pageOfWidth(report, u"Page1"_s, 1000);
        Band &group = page.addBand(BandKind::GroupHeader, u"GroupHeader2"_s);
        memo(group, u"MemoBasic"_s, 0, 0, 10, 20);
        memo(group, u"Memo43"_s, 300, 0, 100, 20);
        memo(group, u"Memo46"_s, 700, 0, 100, 20);
        memo(page.addBand(BandKind::MasterData, u"MasterData10"_s), u"Memo44"_s, 300, 0, 100, 18);
        BuildMeasureTable(report, MeasureLayout::SpecSheetSecond, {u"S"_s, u"M"_s, u"L"_s});
        const QList<Cell> headers = addedCells(group, 3);
        ASSERT_EQ(headers.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(headers[i].left, 400 + 100 * i);
            EXPECT_DOUBLE_EQ(headers[i].width, 100);
        }
        EXPECT_EQ(addedCells(*report.findBand(u"MasterData10"_s), 1).size(), 3);
    }
}

TEST(ReportTemplateRulesTest, PicturesFitTheirFrameKeepingTheirProportion)
{
    struct Case
    {
        QSize image;
        double frameHeight, frameWidth;
        QSize fitted; // empty: no picture
    };
    const Case cases[] = {
        {{200, 100}, 100, 100, {100, 50}}, {{100, 200}, 100, 100, {50, 100}},
        {{300, 100}, 50, 200, {150, 50}},  {{0, 0}, 100, 100, {}},
        {{200, 100}, 0, 100, {}},          {{200, 100}, 100, -1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.image.width() << "x" << c.image.height() << " into "
                                        << c.frameHeight << " high, " << c.frameWidth << " wide");
        QImage image;
        if (!c.image.isEmpty()) {
            image = QImage(c.image, QImage::Format_RGB32);
            image.fill(Qt::red);
        }
        const QImage fitted = FitPictureToFrame(image, c.frameHeight, c.frameWidth);
        if (c.fitted.isEmpty()) {
            EXPECT_TRUE(fitted.isNull());
            continue;
        }
        EXPECT_EQ(fitted.size(), c.fitted);
        EXPECT_EQ(fitted.pixelColor(fitted.width() / 2, fitted.height() / 2), QColor(Qt::red));
    }
}

TEST(ReportTemplateRulesTest, ThePictureFrameGrowsWithTheColourRowsAndNeverBelowZero)
{
    struct Case
    {
        const char *name;
        double basicHeight;
        int colourRows;
        double picture, cell, band;
    };
    const Case cases[] = {
        {"two colours", 20, 2, 260, 260, 280},
        {"no colour", 20, 0, 180, 180, 200},
        {"tall basic cell", 250, 0, 0, 0, 250},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Report report;
        Band &band = pageOfWidth(report, u"Page1"_s, 800).addBand(BandKind::MasterData, u"MasterData4"_s);
        memo(band, u"MemoBasic"_s, 0, 0, 50, c.basicHeight);
        memo(band, u"Memo21"_s, 0, 20, 100, 100);
        memo(band, u"Subreport3"_s, 10, 20, 300, 200).kind = ObjectKind::SubReport;
        memo(band, u"Picture1"_s, 10, 20, 300, 100).kind = ObjectKind::Picture;
        SizePictureFrame(report, c.colourRows);
        EXPECT_DOUBLE_EQ(report.Find(u"Picture1"_s)->height, c.picture);
        EXPECT_DOUBLE_EQ(report.Find(u"Memo21"_s)->height, c.cell);
        EXPECT_DOUBLE_EQ(report.Find(u"Memo21"_s)->width, 300);
        EXPECT_DOUBLE_EQ(band.height, c.band);
    }
}

TEST(ReportTemplateRulesTest, TheFittingsLinesFollowTheRows)
{
    const auto build = [](Report &report) {
        Band &band = pageOfWidth(report, u"Page1"_s, 700).addBand(BandKind::MasterData, u"MasterData1"_s);
        memo(band, u"Memo_Base"_s, 0, 0, 50, 20);
        memo(band, u"Picture1"_s, 30, 10, 240, 150).kind = ObjectKind::Picture;
        for (const QString &name : {u"Line2"_s, u"Line3"_s, u"Line4"_s, u"Line5"_s})
            memo(band, name, 0, 160, 0, 40).kind = ObjectKind::Line;
        memo(band, u"Subreport2"_s, 0, 170, 300, 40).kind = ObjectKind::SubReport;
        memo(band, u"Subreport3"_s, 300, 170, 300, 40).kind = ObjectKind::SubReport;
    };
    {
        SCOPED_TRACE("nine fittings, three hardware, one other");
        Report report;
        build(report);
        StretchFittingsLines(report, 9, 3, 1);
        EXPECT_DOUBLE_EQ(report.Find(u"Picture1"_s)->height, 200);
        EXPECT_DOUBLE_EQ(report.Find(u"Picture1"_s)->top, 10);
        for (const QString &name : {u"Line2"_s, u"Subreport2"_s, u"Subreport3"_s})
            EXPECT_DOUBLE_EQ(report.Find(name)->top, 200) << name.toStdString();
        for (const QString &name : {u"Line3"_s, u"Line4"_s, u"Line5"_s})
            EXPECT_DOUBLE_EQ(report.Find(name)->height, 280) << name.toStdString();
        EXPECT_DOUBLE_EQ(report.Find(u"Line5"_s)->left, 270);
        const Band &band = *report.findBand(u"MasterData1"_s);
        const Object &bottom = *band.objects.back();
        EXPECT_EQ(bottom.kind, ObjectKind::Line);
        EXPECT_DOUBLE_EQ(bottom.top, 280);
        EXPECT_NEAR(bottom.width, 700, 1e-9);
        EXPECT_DOUBLE_EQ(bottom.height, 0);
    }
    {
        SCOPED_TRACE("no fittings");
        Report report;
        build(report);
        StretchFittingsLines(report, 0, 0, 0);
        EXPECT_DOUBLE_EQ(report.Find(u"Picture1"_s)->height, 150);
        EXPECT_DOUBLE_EQ(report.Find(u"Line2"_s)->top, 160);
        EXPECT_DOUBLE_EQ(report.Find(u"Subreport2"_s)->top, 170);
        EXPECT_DOUBLE_EQ(report.Find(u"Subreport3"_s)->top, 170);
    }
}

TEST(ReportTemplateRulesTest, TheFirstMissingObjectOfACodeIsNamed)
{
    Report report;
    Band &band = report.addPage(u"Page1"_s).addBand(BandKind::MasterData, u"Header1"_s);
    EXPECT_EQ(FirstMissingObject(report, u"qo_r_t_150"_s), u"MasterData1"_s);
    report.pages.front()->addBand(BandKind::MasterData, u"masterdata1"_s);
    for (const QString &name : {u"Memo62"_s, u"Memo67"_s})
        band.addObject(ObjectKind::Memo, name);
    EXPECT_EQ(FirstMissingObject(report, u"QO_R_T_150"_s), u"MemoBasic"_s);
    band.addObject(ObjectKind::Memo, u"MEMOBASIC"_s);
    EXPECT_TRUE(FirstMissingObject(report, u"QO_R_T_150"_s).isEmpty());
    EXPECT_TRUE(FirstMissingObject(report, u"QO_R_T_165"_s).isEmpty());
    EXPECT_TRUE(FirstMissingObject(report, u"QO_R_T_999"_s).isEmpty());
}

} // namespace
