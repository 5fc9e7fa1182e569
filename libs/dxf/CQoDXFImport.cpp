/*
 * Converts a DXF file into kernel objects in two stages: the whole file is read into a local
 * document and checked, and only then are its records turned into curves and texts. The conversion
 * methods share m_nYmax, which has to be set before the first of them runs because it flips every
 * y. Blocks are converted once each in their own coordinates, and inserts are not followed.
 * Objects and left-out counts add up over several files.
 */
#include "CQoDXFImport.h"

#include "DxfColours.h"

#include "CZqCurve.h"
#include "CZqText.h"
#include "ZqConstants.h"

#include <cmath>
#include <optional>

namespace {

// Refuses NaN, the infinities and any size from kNoPoint upwards, so that no file value can pass
// for the kernel's no-point mark.
bool IsUsable(double value)
{
    return std::isfinite(value) && std::fabs(value) < ZqConst::kNoPoint;
}

// The kernel point of a file point, or nothing when it is not usable.
std::optional<CZqPoint> QoDXFImportKernelPoint(int ymax, double x, double y)
{
    // With ymax 100 a file y of 30 becomes 70. The result is tested as well as y, since the
    // subtraction can leave the usable range.
    const double kernelY = ymax - y;
    if (!IsUsable(x) || !IsUsable(y) || !IsUsable(kernelY))
        return std::nullopt;
    return CZqPoint(x, kernelY, 0.0);
}

// A curve as the import makes it: style 2, pen 0, width 1, then the colour of the record's
// colour number.
std::unique_ptr<CZqCurve> QoDXFImportNewCurve(int color)
{
    auto curve = std::make_unique<CZqCurve>(CZqCurve::StyleSmooth, 0, 1.0, 0);
    curve->SetColor(DxfColours::ToColorRef(color));
    return curve;
}

} // namespace

// Constructor and destructor are defined here because destroying the owned objects needs the full
// CZqBase, which the header only declares.
CQoDXFImport::CQoDXFImport() = default;

CQoDXFImport::~CQoDXFImport() = default;

int CQoDXFImport::ReadFile(const QString &path)
{
    CQoDXFDocument document;
    document.SetVertexLimit(kMaxVertices);
    if (!document.ReadFile(path)) {
        m_strError = document.GetLastError();
        return 0;
    }
    // Checked before anything is converted, so a refused file leaves the objects already held
    // unchanged.
    m_strError = LayoutFault(document);
    if (!m_strError.isEmpty())
        return 0;
    m_nYmax = document.GetYmax();
    m_leftOut.Add(document.GetPassedOver());
    for (int i = 0; i < document.m_Blocks.GetBlockCount(); ++i)
        AddBlock(document.m_Blocks.GetBlock(i));
    AddRecords(document.m_Entities);
    return 1;
}

QString CQoDXFImport::LayoutFault(const CQoDXFDocument &document)
{
    const CQoDXFDocument::ReadFacts &facts = document.GetReadFacts();
    // The order decides the message: an empty file also lacks its EOF, and a damaged one may, so
    // the more exact reason is tested first.
    if (facts.lines == 0)
        return QStringLiteral("文件是空的");
    if (facts.firstBadCodeLine == 1)
        return QStringLiteral("不是文本格式的 DXF 文件");
    if (facts.firstBadCodeLine > 0)
        return QStringLiteral("文件已损坏：第 %1 行应当是组码").arg(facts.firstBadCodeLine);
    if (!facts.endOfFile)
        return QStringLiteral("文件不完整：没有结尾的 EOF，可能只复制或下载了一部分");
    return {};
}

void CQoDXFImport::AddLine(const CQoDXFLine &line)
{
    const auto start = QoDXFImportKernelPoint(m_nYmax, line.startX, line.startY);
    const auto end = QoDXFImportKernelPoint(m_nYmax, line.endX, line.endY);
    // One unusable end drops the whole line, as a single point makes no curve.
    if (!start || !end) {
        m_leftOut.Add("LINE");
        return;
    }
    auto curve = QoDXFImportNewCurve(line.color);
    curve->Add(*start, 1);
    curve->Add(*end, 1);
    AddObject(curve.release());
}

int CQoDXFImport::AddPolyline(const CQoDXFPolyline &polyline)
{
    // Names the record for the left-out tally, since all three kinds arrive as the same type.
    const char *kind = !polyline.GetLightweight() ? "POLYLINE"
                       : polyline.GetLwPolyline() ? "LWPOLYLINE"
                                                  : "SPLINE";
    if (polyline.GetVertexCount() < 2) {
        m_leftOut.Add(kind);
        return 0;
    }
    auto curve = QoDXFImportNewCurve(polyline.color);
    for (int i = 0; i < polyline.GetVertexCount(); ++i) {
        const CQoDXFVertex vertex = polyline.GetVertex(i);
        if (const auto point = QoDXFImportKernelPoint(m_nYmax, vertex.x, vertex.y))
            curve->m_ptArray.append(*point);
    }
    // Counted again because unusable vertices were dropped: three vertices of which two are not
    // finite leave one, and no curve is made.
    if (curve->GetPtSize() < 2) {
        m_leftOut.Add(kind);
        return 0;
    }
    // Copied before the thinning, so that a closed curve ends on the first vertex as it was read.
    const CZqPoint first = curve->m_ptArray.first();
    if (m_nMode == 1)
        curve->SetCurveStyle(CZqCurve::StylePolyline);
    curve->DeleteCurvePtNFixLen(ZqConst::kThinMinDistance, ZqConst::kThinKeepEvery,
                                ZqConst::kThinShapeChange);
    // Bit 1 marks a closed polyline, also beside other bits (129 & 1 is 1). The first point is
    // repeated after the thinning: A, B, C, if none is thinned out, become A, B, C, A.
    if (polyline.flags & 1)
        curve->m_ptArray.append(first);
    AddObject(curve.release());
    return 1;
}

void CQoDXFImport::AddText(const CQoDXFText &record)
{
    const auto start = QoDXFImportKernelPoint(m_nYmax, record.x, record.y);
    if (!start || !std::isfinite(record.height) || !std::isfinite(record.angle)) {
        m_leftOut.Add("TEXT");
        return;
    }
    auto text = std::make_unique<CZqText>();
    text->SetAngle(record.angle);
    text->SetStartPt(*start);
    // A DXF height is the height of capital letters.
    text->SetSize(record.height / text->GetCapHeightShare());
    text->SetText(record.text);
    AddObject(text.release());
}

void CQoDXFImport::AddBlock(const CQoDXFBlock &block)
{
    AddRecords(block);
}

void CQoDXFImport::AddRecords(const CQoDXFRecordLists &records)
{
    // Points make no objects, so all of them go straight into the left-out tally.
    m_leftOut.Add("POINT", records.GetPointCount());
    for (int i = 0; i < records.GetLineCount(); ++i)
        AddLine(records.GetLine(i));
    for (int i = 0; i < records.GetPolylineCount(); ++i)
        AddPolyline(records.GetPolyline(i));
    for (int i = 0; i < records.GetTextCount(); ++i)
        AddText(records.GetText(i));
}

// Takes ownership: the object must come from new and have no other owner, which is why the callers
// release theirs.
void CQoDXFImport::AddObject(CZqBase *object)
{
    m_objects.emplace_back(object);
}

// Destroys the objects, so pointers taken from GetObjects end here. The largest y and the left-out
// tally stay.
void CQoDXFImport::RemoveAll()
{
    m_objects.clear();
}
