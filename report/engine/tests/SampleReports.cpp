/*
 * Fills a report in code with two pages for the tests to look up, write and read back. Page1
 * carries nearly all the bands and objects, and its sub-report points by name at Page2, which
 * holds one hidden band. The tests find objects by the names given here, so a renamed object
 * breaks them.
 */
#include "SampleReports.h"

using namespace ReportModel;

void BuildSampleReport(Report &report)
{
    Page &page = report.addPage(QStringLiteral("Page1"));
    page.leftMargin = 12.5;
    Band &title = page.addBand(BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    Object &caption = title.addObject(ObjectKind::Memo, QStringLiteral("Title"));
    // The angle brackets, ampersand, quotes and line break make the round trip depend on the
    // writer's XML escaping.
    caption.text = QStringLiteral("Style <sheet> & \"colours\"\nsecond line");
    caption.font.setBold(true);
    caption.frame = FrameAll;
    caption.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    Object &sample = title.addObject(ObjectKind::CheckBox, QStringLiteral("CheckSample"));
    sample.text = QStringLiteral("[frxDB_BasicStyle.\"bSample\"]");
    Object &table = title.addObject(ObjectKind::CrossTab, QStringLiteral("Cross1"));
    table.dataSet = QStringLiteral("frxDBColorSize");
    table.rowField = QStringLiteral("cColor");
    table.columnField = QStringLiteral("cSize");
    table.valueField = QStringLiteral("iNum");
    table.cellWidth = 64.5;
    Band &data = page.addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    data.dataSet = QStringLiteral("frxDBColorSize");
    Band &group = page.addBand(BandKind::GroupHeader, QStringLiteral("GroupHeader1"));
    group.dataSet = data.dataSet;
    group.condition = QStringLiteral("[frxDBColorSize.\"cColor\"]");
    Object &cell = data.addObject(ObjectKind::Memo, QStringLiteral("Cell"));
    cell.text = QStringLiteral("[frxDBColorSize.\"1\"]");
    cell.stretch = true;
    cell.left = 0.25;
    Object &picture = data.addObject(ObjectKind::Picture, QStringLiteral("Picture1"));
    picture.dataField = QStringLiteral("[frxDBTempletePic.\"IPicture\"]");
    // Twelve pixels in one colour keep the file small; the round trip checks the size of 4 by 3.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    picture.image = image;
    data.addObject(ObjectKind::Line, QStringLiteral("Line1")).width = 300;
    data.addObject(ObjectKind::SubReport, QStringLiteral("Sub1")).pageName = QStringLiteral("Page2");
    Page &second = report.addPage(QStringLiteral("Page2"));
    second.addBand(BandKind::MasterData, QStringLiteral("MasterData2")).visible = false;
}
