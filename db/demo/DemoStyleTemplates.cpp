/*
 * Inserts one TBX_Fittings row for each demo shape, with a part container built in memory from the
 * shape's outlines as its iFile.
 */
#include "DemoStyleTemplates.h"

#include "DemoDrawing.h"
#include "DemoMaterialLibrary.h"
#include "DemoRowWriter.h"

#include "kernel/CZqCurve.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"

using namespace Qt::StringLiterals;

namespace qelvo::db {

namespace {

// The template names in the order of the demo drawings' pieces.
constexpr const char *TemplateNames[DemoDrawing::ShapeCount] = {"衬衫前片", "衬衫袖片", "衬衫领", "衬衫后片",
                                                                "衬衫袖头"};

QByteArray templateContainer(const QString &name, int shape)
{
    auto *part = new CZqPartDatas;
    part->SetPartName(name);
    for (const QPolygonF &line : DemoDrawing::outlines(shape)) {
        CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0xFFFFFF);
        for (const QPointF &point : line)
            curve.Add(CZqPoint(point.x(), point.y(), 0), 1);
        // The curve lives for one pass of the loop only, so the part is given a clone.
        part->AddData(curve.Clone());
    }
    // Set after the loop, when the part holds all its lines, as the point is asked of the part
    // itself.
    part->SetBasePoint(part->DaoGetMiddlePoint());
    CQoPartFile container;
    container.AddPart(part);
    return DemoMaterialLibrary::containerBytes(container);
}

} // namespace

bool DemoStyleTemplates::fill()
{
    // The first failed insert ends the loop; earlier templates are not removed here, and the
    // reason is in the writer's errorText().
    for (int shape = 0; shape < DemoDrawing::ShapeCount; ++shape) {
        const QString name = QString::fromUtf8(TemplateNames[shape]);
        if (!m_writer.run(u"INSERT INTO TBX_Fittings (MID, cName, cType, cKind, cMaker, iFile) "
                          "VALUES (?, ?, 'StyleTemplate', 'Draw', 'admin', ?)"_s,
                          {DemoRowWriter::newKey(), name, templateContainer(name, shape)}))
            return false;
    }
    return true;
}

} // namespace qelvo::db
