/*
 * Builds the stock report templates in memory from a code such as QO_R_T_151 and turns them into
 * template files. Build clears the report and picks one of the sheet functions, which work through
 * a Builder that keeps a current page and a current band. A sheet starts a page, then a band, then
 * adds objects, so the order of calls decides where an object lands. File runs Build on a report
 * of its own and hands the result to ReportFormat::write.
 */
#include "StandardReportTemplates.h"

#include "ReportFormat.h"
#include "ReportModel.h"

using namespace ReportModel;

namespace StandardReportTemplates {

namespace {

const char *const TemplateFont = "WenQuanYi Micro Hei";

// Places bands and objects one after the other on the current page.
class Builder
{
public:
    explicit Builder(Report &report) : m_report(report) {}

    // Starts a page and makes it current, but leaves the current band as it was. Call band()
    // before adding objects, or they still go to a band of the page before.
    Page &page(const char *name, bool landscape)
    {
        m_page = &m_report.addPage(QLatin1String(name));
        if (landscape) {
            // A4 on its side. With 5 mm margins left and right, 287 mm remain, about 1084.7 pixels
            // at 96 to the inch; the sample notice is measured against that width.
            m_page->paperWidth = 297;
            m_page->paperHeight = 210;
            m_page->leftMargin = m_page->rightMargin = 5;
        }
        return *m_page;
    }
    // Makes the new band current, so the objects added next go into it. The returned reference
    // lets a caller set more, as the group header's condition does.
    Band &band(BandKind kind, const char *name, double height, const char *dataSet = "")
    {
        m_band = &m_page->addBand(kind, QLatin1String(name));
        m_band->height = height;
        m_band->dataSet = QLatin1String(dataSet);
        return *m_band;
    }
    // Positions count from the band's top left corner. A frame is drawn by default, so a caller
    // wanting none has to spell out the height as well to reach the last parameter.
    Object &memo(const char *name, const QString &text, double left, double top, double width,
                 double height = 20, bool framed = true)
    {
        Object &object = m_band->addObject(ObjectKind::Memo, QLatin1String(name));
        object.text = text;
        place(object, left, top, width, height);
        object.font = QFont(QLatin1String(TemplateFont), 9);
        object.frame = framed ? FrameAll : NoFrame;
        object.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        return object;
    }
    // A caption of its own name, bold and centred.
    Object &title(const char *name, const QString &text, double left, double top, double width, double height,
                  int points)
    {
        // Starts from a memo without a frame and then overrides size, weight and alignment. The
        // order matters, because memo() sets the font and the alignment itself.
        Object &object = memo(name, text, left, top, width, height, false);
        object.font.setPointSize(points);
        object.font.setBold(true);
        object.alignment = Qt::AlignCenter;
        return object;
    }
    Object &picture(const char *name, const char *field, double left, double top, double width, double height)
    {
        Object &object = m_band->addObject(ObjectKind::Picture, QLatin1String(name));
        object.dataField = QLatin1String(field);
        place(object, left, top, width, height);
        return object;
    }
    // A height of 0 gives a horizontal line and a width of 0 a vertical one; the fittings sheet
    // uses both.
    Object &line(const char *name, double left, double top, double width, double height)
    {
        Object &object = m_band->addObject(ObjectKind::Line, QLatin1String(name));
        place(object, left, top, width, height);
        return object;
    }
    // Stores the page's name without looking it up, so the page may be added later, as the sheets
    // here do. The name has to match the one given to page().
    Object &subReport(const char *name, const char *page, double left, double top, double width,
                      double height)
    {
        Object &object = m_band->addObject(ObjectKind::SubReport, QLatin1String(name));
        object.pageName = QLatin1String(page);
        place(object, left, top, width, height);
        return object;
    }
    // A header of captions and its master data band of fields, one column each.
    void list(const char *header, const char *data, const char *dataSet,
              const QList<std::pair<const char *, const char *>> &columns, double width)
    {
        band(BandKind::Header, header, 20, dataSet);
        // Equal shares of the width: four columns over 1084.7 are 271.2 each, starting at 0,
        // 271.2, 542.4 and 813.5.
        const double column = width / double(columns.size());
        for (qsizetype i = 0; i < columns.size(); ++i)
            memo("", QString::fromUtf8(columns[i].first), column * i, 0, column);
        // This band stays current after the return, so an object added next lands in the data
        // rows; styleSheet puts its material picture there that way.
        band(BandKind::MasterData, data, 20, dataSet);
        for (qsizetype i = 0; i < columns.size(); ++i)
            memo("", field(dataSet, columns[i].second), column * i, 0, column);
    }
    // The company's two names and a title.
    void heading(const QString &text, double width)
    {
        // The three titles end at 26, 46 and 82, inside the 84 of the band. The band stays
        // current, which lets a sheet add a memo to the title before it calls footer().
        band(BandKind::ReportTitle, "ReportTitle1", 84);
        title("Memo1", field("frxDB_Company", "cBranchCName"), 0, 0, width, 26, 14);
        title("Memo2", field("frxDB_Company", "cBranchEName"), 0, 26, width, 20, 10);
        title("Memo3", text, 0, 48, width, 34, 16);
    }
    void footer(double width)
    {
        band(BandKind::PageFooter, "PageFooter1", 24);
        const QStringList labels{QStringLiteral("制表："), QStringLiteral("审核："),
                                 QStringLiteral("制表日期：[Date]")};
        // The right 80 pixels are kept for the page number and the three labels share the rest:
        // with a width of 1084.7 that is 1004.7 / 3 = 334.9 each.
        const double column = (width - 80) / double(labels.size());
        for (qsizetype i = 0; i < labels.size(); ++i)
            memo("", labels[i], column * i, 2, column, 20, false);
        memo("", QStringLiteral("[Page#]/[TotalPages#]"), width - 80, 2, 80, 20, false).alignment =
            Qt::AlignCenter;
    }
    static QString field(const char *dataSet, const char *name)
    {
        // For "ds_size" and "cFileName" this gives [ds_size."cFileName"], the form the expressions
        // read. Both arguments go in with one call, so a percent sign in the first can't be taken
        // for a place marker.
        return QStringLiteral("[%1.\"%2\"]").arg(QLatin1String(dataSet), QLatin1String(name));
    }
    double width() const { return m_page->usableWidth(); }

private:
    static void place(Object &object, double left, double top, double width, double height)
    {
        object.left = left;
        object.top = top;
        object.width = width;
        object.height = height;
    }

    // A reference only, so the report has to outlive the builder.
    Report &m_report;
    // Null until page() has run, as m_band is until band() has; the methods use both without a
    // check.
    Page *m_page = nullptr;
    Band *m_band = nullptr;
};

// Captions are written in UTF-8 and hold Chinese, so they can't go through QLatin1String as the
// object and field names do.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The sample notice (151, 166, 167): the sheet, its picture beside the colour-and-size table,
// the size chart, the materials and the work-up guide.
void sampleNotice(Report &report)
{
    Builder b(report);
    b.page("Page1", true);
    // Taken once from Page1 and used for the later pages too, which holds because they are
    // landscape as well.
    const double width = b.width();
    b.heading(text("样品通知单"), width);
    // Must come after heading() and before footer(), while the title band is current. Counted from
    // the right edge, FOB runs from 160 to 90 and CMT from 80 to 10.
    b.memo("MemoFOB", QStringLiteral("FOB"), width - 160, 56, 70, 20);
    b.memo("MemoCMT", QStringLiteral("CMT"), width - 80, 56, 70, 20);
    b.memo("MemoBasic", QString(), 0, 56, 10, 20, false);
    b.footer(width);

    // The row of six cells takes 0 to 20 and the two areas beneath it 20 to 220, which leaves 20
    // free in the band.
    b.band(BandKind::MasterData, "MasterData4", 240, "frxDB_Templete");
    const double cell = width / 6;
    b.memo("Memo70", text("样板号：") + b.field("frxDB_Templete", "cTempleteNo"), 0, 0, cell);
    b.memo("Memo71", text("款号：") + b.field("frxDB_Templete", "cCompStyleNo"), cell, 0, cell);
    b.memo("Memo72", text("款式名称：") + b.field("frxDB_Templete", "cStyleCName"), 2 * cell, 0, cell);
    b.memo("Memo73", text("系列：") + b.field("frxDB_Templete", "cStyleSeries"), 3 * cell, 0, cell);
    b.memo("Memo74", text("制单人：") + b.field("frxDB_Templete", "cMaker"), 4 * cell, 0, cell);
    b.memo("Memo76", text("制表日期："), 5 * cell, 0, cell);
    // This empty memo covers the same area as the sub-report after it, so its frame surrounds the
    // picture from Page3.
    b.memo("Memo21", QString(), 0, 20, 420, 200);
    b.subReport("Subreport3", "Page3", 0, 20, 420, 200);
    // Starts 10 to the right of the picture's 420, and Page5 sizes its title by the same width -
    // 430.
    b.subReport("Subreport2", "Page5", 430, 20, width - 430, 200);

    b.band(BandKind::Header, "Header4", 40, "frxDB_SizeTemp");
    b.title("Memo50", text("尺寸表"), 0, 0, width, 20, 10);
    // The left edges 0, 120, 300 and 360 come back in MasterData6; change them in both bands, or
    // captions and values drift apart.
    b.memo("Memo51", text("名称"), 0, 20, 120);
    b.memo("Memo52", text("部位度法"), 120, 20, 180);
    b.memo("Memo53", text("公差+"), 300, 20, 60);
    b.memo("Memo58", text("公差-"), 360, 20, 60);
    b.band(BandKind::MasterData, "MasterData6", 20, "frxDB_SizeTemp");
    b.memo("Memo54", b.field("frxDB_SizeTemp", "cPositionCN"), 0, 0, 120);
    b.memo("Memo55", b.field("frxDB_SizeTemp", "cdesc"), 120, 0, 180);
    b.memo("Memo56", b.field("frxDB_SizeTemp", "cTolerance"), 300, 0, 60);
    b.memo("Memo59", b.field("frxDB_SizeTemp", "cTolerance_"), 360, 0, 60);

    b.band(BandKind::MasterData, "MasterData7", 24, "frxDB_Templete");
    b.subReport("Subreport1", "Page2", 0, 4, width, 20);

    b.band(BandKind::Header, "Header5", 40, "frxDB_WorkUpGuide");
    b.title("Memo80", text("工艺要求/注意事项"), 0, 0, width, 20, 10);
    b.memo("Memo81", text("序号"), 0, 20, 60);
    b.memo("Memo82", text("内容"), 60, 20, width - 60);
    b.band(BandKind::MasterData, "MasterData8", 20, "frxDB_WorkUpGuide");
    b.memo("Memo83", b.field("frxDB_WorkUpGuide", "iSerialNo"), 0, 0, 60);
    // The guide's text can need more than one line, so this memo grows; the number beside it is
    // not set to stretch.
    b.memo("Memo84", b.field("frxDB_WorkUpGuide", "cContent"), 60, 0, width - 60).stretch = true;

    b.page("Page2", true);
    b.list("Header6", "MasterData9", "frxDBMaterial",
           {{"面料", "cMaterialName"}, {"编号", "cMaterialNo"}, {"颜色", "cColor"}, {"门幅", "cWidth"}},
           width);
    b.list("Header7", "MasterData10", "frxDBOtherMat",
           {{"辅料及其他", "cMaterialName"}, {"编号", "cMaterialNo"}, {"颜色", "cColor"}, {"规格", "cSpecs"}},
           width);

    b.page("Page3", true);
    b.band(BandKind::MasterData, "MasterData1", 200, "frxDBTempletePic");
    b.picture("Picture1", "", 0, 0, 420, 200);

    b.page("Page5", true);
    b.band(BandKind::Header, "Header3", 40, "frxDBColorSize");
    b.title("Memo60", text("颜色尺码表"), 0, 0, width - 430, 20, 10);
    b.memo("Memo61", text("序号"), 0, 20, 40);
    b.memo("Memo63", text("色号"), 40, 20, 60);
    b.memo("Memo62", text("颜色"), 100, 20, 80);
    b.band(BandKind::MasterData, "MasterData5", 20, "frxDBColorSize");
    b.memo("Memo64", b.field("frxDBColorSize", "iSerialNo"), 0, 0, 40);
    b.memo("Memo66", b.field("frxDBColorSize", "cColorNo"), 40, 0, 60);
    b.memo("Memo65", b.field("frxDBColorSize", "cColor"), 100, 0, 80);
}

void styleSheet(Report &report, bool materialPictures)
{
    Builder b(report);
    b.page("Page1", false);
    const double width = b.width();
    // The flag changes two things: this title and the picture added to the material rows further
    // down.
    b.heading(materialPictures ? text("设计信息表(物料图)") : text("产品设计信息表"), width);
    b.footer(width);
    b.band(BandKind::MasterData, "MasterData1", 300, "frxDB_BasicStyle");
    b.memo("Memo10", text("款号：") + b.field("frxDB_BasicStyle", "cCompStyleNo"), 0, 0, width / 2);
    b.memo("Memo11", text("款式名称：") + b.field("frxDB_BasicStyle", "cStyleName"), width / 2, 0, width / 2);
    // Ends at 294 in a band of 300; the 270 set aside equals the height of the one band on Page2.
    b.subReport("Subreport1", "Page2", 0, 24, width, 270);
    b.list("Header2", "MasterData3", "frxDB_StyleMat",
           {{"物料名称", "cMaterialName"}, {"色卡", "cClothBook"}, {"页码", "iClothBookPage"}}, width);
    if (materialPictures)
        b.picture("Picture2", "[frxDB_StyleMat.\"iPicture\"]", 0, 0, 60, 20);
    b.page("Page2", false);
    b.band(BandKind::MasterData, "MasterData2", 270, "frx_StylePicture");
    b.picture("Picture1", "[frx_StylePicture.\"iImage\"]", 0, 0, width, 266);
}

void workUpSheet(Report &report)
{
    Builder b(report);
    b.page("Page1", false);
    const double width = b.width();
    b.heading(text("缝制工艺图"), width);
    b.footer(width);
    b.band(BandKind::MasterData, "MasterData1", 24, "frxDB_Templete");
    b.memo("Memo10", text("样板号：") + b.field("frxDB_Templete", "cTempleteNo"), 0, 0, width / 2);
    b.memo("Memo11", text("款号：") + b.field("frxDB_Templete", "cCompStyleNo"), width / 2, 0, width / 2);
    b.band(BandKind::MasterData, "MasterData2", 420, "frxDB_WorkUpPicture");
    // 4 less than the band, so the pictures of successive rows don't touch.
    b.picture("Picture1", "[frxDB_WorkUpPicture.\"iImage\"]", 0, 0, width, 416);
    b.list("Header3", "MasterData3", "frxDB_WorkUpGuide", {{"序号", "iSerialNo"}, {"工艺要求", "cContent"}},
           width);
}

void specSheet(Report &report)
{
    Builder b(report);
    b.page("Page1", false);
    const double width = b.width();
    b.heading(text("规格图(尺寸表)"), width);
    b.memo("MemoBasic", QString(), 0, 48, 10, 20, false);
    b.footer(width);
    b.band(BandKind::MasterData, "MasterData2", 24, "frxDB_Templete");
    b.memo("Memo10", text("样板号：") + b.field("frxDB_Templete", "cTempleteNo"), 0, 0, width / 2);
    b.memo("Memo11", text("款号：") + b.field("frxDB_Templete", "cCompStyleNo"), width / 2, 0, width / 2);
    b.band(BandKind::MasterData, "MasterData3", 380, "frxDB_SpecPicture");
    b.picture("Picture1", "[frxDB_SpecPicture.\"iImage\"]", 0, 0, width, 376);
    b.band(BandKind::Header, "Header1", 20, "frxDB_SizeTemp");
    b.memo("Memo62", text("部位"), 0, 0, 160);
    b.band(BandKind::MasterData, "MasterData1", 20, "frxDB_SizeTemp");
    b.memo("Memo67", b.field("frxDB_SizeTemp", "cPositionCN"), 0, 0, 160);
}

void stylePrint(Report &report)
{
    Builder b(report);
    b.page("Page1", false);
    const double width = b.width();
    b.heading(text("系列款式表"), width);
    b.footer(width);
    // Rows 180 high go five to a page: 1046.93 less 24 for the footer is 1022.93, and after the
    // title's 84 on the first page the remaining 938.93 still holds 5 * 180 = 900.
    b.band(BandKind::MasterData, "MasterData1", 180, "frxDBStylePrint");
    b.memo("Memo10", text("款号：") + b.field("frxDBStylePrint", "cCompStyleNo"), 0, 0, 220);
    b.memo("Memo11", text("款式名称：") + b.field("frxDBStylePrint", "cStyleName"), 0, 24, 220);
    b.memo("Memo12", text("系列：") + b.field("frxDBStylePrint", "cTheme"), 0, 48, 220);
    b.picture("Picture1", "[frxDBStylePrint.\"IPicture\"]", 240, 0, 220, 176);
}

void cuttingSheet(Report &report)
{
    Builder b(report);
    b.page("Page1", false);
    const double width = b.width();
    b.heading(text("裁剪单"), width);
    b.footer(width);
    b.band(BandKind::MasterData, "MasterData1", 44, "ds_size");
    b.memo("Memo10", text("文件：") + b.field("ds_size", "cFileName"), 0, 0, width / 2);
    b.memo("Memo11", text("款号：") + b.field("ds_size", "cStyleNo"), width / 2, 0, width / 2);
    // A second line in thirds under a first line in halves; it ends at 40 in a band of 44.
    b.memo("Memo12", text("基本码：") + b.field("ds_size", "cBasicSpec"), 0, 20, width / 3);
    b.memo("Memo13", text("客户款号：") + b.field("ds_size", "cCustStyleNo"), width / 3, 20, width / 3);
    b.memo("Memo14", text("纸样师：") + b.field("ds_size", "cPaperMaker"), 2 * width / 3, 20, width / 3);
    b.list("Header2", "MasterData2", "frxDBOther",
           {{"结构", "cStructure"}, {"物料", "cMaterialName"}, {"用量", "dUnitNum"}}, width);
    b.list("Header3", "MasterData3", "frx_NonMatFittings",
           {{"配件", "cCuttingPieceName"}, {"数量", "iNum"}, {"说明", "cDescription"}}, width);
}

void specSheetWithSizes(Report &report)
{
    Builder b(report);
    b.page("Page1", false);
    const double width = b.width();
    b.heading(text("规格表"), width);
    b.memo("MemoBasic", text("纽扣"), 0, 48, 60, 20, false);
    b.footer(width);
    b.band(BandKind::MasterData, "MasterData1", 24, "frxDB_Templete");
    b.memo("Memo10", text("样板号：") + b.field("frxDB_Templete", "cTempleteNo"), 0, 0, width / 2);
    b.memo("Memo11", text("款号：") + b.field("frxDB_Templete", "cCompStyleNo"), width / 2, 0, width / 2);
    b.band(BandKind::MasterData, "MasterData2", 260, "frxDB_SpecPicture");
    b.picture("Picture1", "[frxDB_SpecPicture.\"iImage\"]", 0, 0, width, 256);
    b.band(BandKind::Header, "Header3", 20, "frxDB_SizeTemp");
    b.memo("Memo23", QString(), 0, 0, width, 20, false);
    b.memo("Memo27", text("部位"), 0, 0, 160);
    b.band(BandKind::MasterData, "MasterData4", 20, "frxDB_SizeTemp");
    b.memo("Memo28", b.field("frxDB_SizeTemp", "cPositionCN"), 0, 0, 160);
    // frxDB_SizeTemp is printed twice in this sheet: plainly by MasterData4, and here in groups,
    // where the rows of MasterData10 get this header when the value of cSizeGroup changes.
    b.band(BandKind::GroupHeader, "GroupHeader2", 20, "frxDB_SizeTemp").condition =
        b.field("frxDB_SizeTemp", "cSizeGroup");
    b.memo("Memo43", text("部位(分组)"), 0, 0, 160);
    b.memo("Memo46", text("说明"), width - 120, 0, 120);
    b.band(BandKind::MasterData, "MasterData10", 20, "frxDB_SizeTemp");
    b.memo("Memo44", b.field("frxDB_SizeTemp", "cPositionCN"), 0, 0, 160);
    b.memo("Memo47", b.field("frxDB_SizeTemp", "cdesc"), width - 120, 0, 120);
    b.list("Header5", "MasterData5", "frxDB_Buckle", {{"辅料", "cMaterialName"}, {"数量", "NUM"}}, width);
    b.list("Header6", "MasterData6", "frxDBColorSize",
           {{"颜色", "cColor"}, {"尺码", "cSize"}, {"数量", "fNum"}}, width);
    b.list("Header7", "MasterData7", "frxDBOtherMat", {{"辅料及其他", "cMaterialName"}, {"规格", "cSpecs"}},
           width);
    b.list("Header8", "MasterData8", "frxDB_WorkUpGuide", {{"序号", "iSerialNo"}, {"工艺要求", "cContent"}},
           width);
}

void fittingsSheet(Report &report)
{
    Builder b(report);
    b.page("Page1", false);
    const double width = b.width();
    b.heading(text("五金配件表"), width);
    b.footer(width);
    b.band(BandKind::MasterData, "MasterData1", 220, "ds_size");
    b.memo("Memo10", text("文件：") + b.field("ds_size", "cFileName"), 0, 0, width / 2);
    b.memo("Memo_CuttingPieceNum", QString(), width / 2, 0, width / 2);
    b.memo("Memo_Base", QString(), 0, 0, 1, 20, false);
    b.picture("Picture1", "[frxDB_PicTure.\"iStyleImage\"]", 0, 24, 300, 150);
    b.line("Line2", 0, 176, width, 0);
    b.line("Line3", 0, 24, 0, 150);
    b.line("Line4", width, 24, 0, 150);
    b.line("Line5", 300, 24, 0, 150);
    // What is left beside the picture is halved between the two sub-reports. Page2 and Page3 give
    // their lists the same (width - 310) / 2, so a list fits the area set aside for it.
    b.subReport("Subreport2", "Page2", 310, 24, (width - 310) / 2, 150);
    b.subReport("Subreport3", "Page3", 310 + (width - 310) / 2, 24, (width - 310) / 2, 150);
    b.band(BandKind::Header, "Header4", 20, "frxDB_Print_Fittings_hw_Img");
    b.memo("Memo30", text("五金配件图片"), 0, 0, width);
    b.band(BandKind::MasterData, "MasterData6", 120, "frxDB_Print_Fittings_hw_Img");
    b.memo("Memo31", b.field("frxDB_Print_Fittings_hw_Img", "cCuttingPieceName"), 0, 0, 200);
    b.picture("Picture2", "[frxDB_Print_Fittings_hw_Img.\"iImage\"]", 200, 0, 160, 116);
    b.list("Header5", "MasterData5", "frxDB_Print_Fittings",
           {{"配件", "cCuttingPieceName"}, {"数量", "iNum"}, {"物料", "cMaterielName"}}, width);
    b.page("Page2", false);
    b.list("Header2", "MasterData2", "frxDB_Print_Fittings_hw",
           {{"五金", "cCuttingPieceName"}, {"数量", "iNum"}}, (width - 310) / 2);
    b.page("Page3", false);
    b.list("Header3", "MasterData3", "frxDB_Print_Others",
           {{"其他", "cCuttingPieceName"}, {"说明", "cDescription"}}, (width - 310) / 2);
}

// The report centre's design sheets: the company row and the title.
void drawingReport(Report &report, const QString &title)
{
    Builder b(report);
    b.page("Page1", false);
    const double width = b.width();
    // Has its own title band in place of heading(), with larger steps: the titles end at 30, 54
    // and 100 of 110.
    b.band(BandKind::ReportTitle, "ReportTitle1", 110);
    b.title("Memo1", b.field("frxDB_Company", "cBranchCName"), 0, 0, width, 30, 14);
    b.title("Memo2", b.field("frxDB_Company", "cBranchEName"), 0, 30, width, 24, 10);
    b.title("Memo3", title, 0, 60, width, 40, 18);
    b.footer(width);
}

} // namespace

QStringList ReportTypes()
{
    QStringList codes;
    // Build has a branch for every number in this list; a new number needs one there too.
    for (int code : {147, 148, 149, 150, 151, 152, 161, 162, 165, 166, 167})
        codes << QStringLiteral("QO_R_T_%1").arg(code);
    return codes;
}

QStringList DrawingReportFiles()
{
    // These names carry the .rpt ending and Build's codes do not, so QO_D_001.rpt passed as it
    // stands makes Build return false; take the ending off first.
    return {QStringLiteral("QO_D_001.rpt"), QStringLiteral("QO_D_003.rpt"), QStringLiteral("QO_D_002.rpt")};
}

bool Build(Report &report, const QString &code)
{
    // Cleared before the code is looked at, so an unknown code leaves an empty report along with
    // the result false.
    report.clear();
    // Makes the match ignore case: qo_r_t_151 builds the same sheet as QO_R_T_151.
    const QString upper = code.toUpper();
    if (upper == u"QO_R_T_151" || upper == u"QO_R_T_166" || upper == u"QO_R_T_167")
        sampleNotice(report);
    else if (upper == u"QO_R_T_147" || upper == u"QO_R_T_148")
        styleSheet(report, upper == u"QO_R_T_148");
    else if (upper == u"QO_R_T_149")
        workUpSheet(report);
    else if (upper == u"QO_R_T_150")
        specSheet(report);
    else if (upper == u"QO_R_T_152")
        stylePrint(report);
    else if (upper == u"QO_R_T_161")
        cuttingSheet(report);
    else if (upper == u"QO_R_T_162")
        specSheetWithSizes(report);
    else if (upper == u"QO_R_T_165")
        fittingsSheet(report);
    else if (upper == u"QO_D_001")
        drawingReport(report, text("设计信息表"));
    else if (upper == u"QO_D_002")
        drawingReport(report, text("缝制工艺图(标注表)"));
    else if (upper == u"QO_D_003")
        drawingReport(report, text("设计信息表(物料图)"));
    else
        return false;
    return true;
}

// Empty bytes stand for an unknown code, and the caller has to test for them.
QByteArray File(const QString &code)
{
    Report report;
    if (!Build(report, code))
        return {};
    return ReportFormat::write(report);
}

} // namespace StandardReportTemplates
