#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace ReportModel {
class Report;
}

// How the data preparation adapts a loaded template, without a database: the columns of the
// colour-and-size table and of the size charts, the picture frame of the sample notice and
// the lines of the fittings sheet. Objects are found by name without regard to case; a rule
// whose objects are missing changes nothing.
namespace ReportTemplateRules {

// The objects the preparation of a report-type code ("QO_R_T_151", …) cannot do without.
QStringList RequiredObjects(const QString &reportType);
// The first of them the template lacks; empty when it has them all.
QString FirstMissingObject(const ReportModel::Report &report, const QString &reportType);

// One column per size right of "Memo62" in "Header3" and "MasterData5", data from
// "frxDBColorSize", and a last column "合计" with their sum.
void BuildSizeTable(ReportModel::Report &report, const QStringList &sizes);

enum class MeasureLayout
{
    Spec,           // "Header1", "MasterData1", "Memo62", "Memo67"
    SampleNotice,   // "Header4", "MasterData6", "Memo58", "Memo59"
    SpecSheetFirst, // "Header3", "MasterData4", "Memo27", "Memo28"
    SpecSheetSecond // "GroupHeader2", "MasterData10", "Memo43", "Memo44"
};
// One column per size right of the layout's reference cell, data from "frxDB_SizeTemp".
void BuildMeasureTable(ReportModel::Report &report, MeasureLayout layout, const QStringList &sizes);

// The image scaled smoothly to fit a frame of that height and width, keeping its proportion;
// a null image when the image is empty or a side of the frame is not positive.
QImage FitPictureToFrame(const QImage &image, double frameHeight, double frameWidth);

// The sample notice's picture frame: "Picture1" grows with the colour rows below
// "Subreport3" (never below 0), "Memo21" follows it and "MasterData4" holds both.
void SizePictureFrame(ReportModel::Report &report, int colourRows);

// The fittings sheet: "Picture1" and what sits below it move down when the fittings rows
// need more room, and the frame lines reach the longer of the hardware and other lists.
void StretchFittingsLines(ReportModel::Report &report, int fittingsRows, int hardwareRows, int otherRows);

} // namespace ReportTemplateRules
