/*
 * Makes the bytes of a demo file from the kernel's flattened piece outlines, choosing the format
 * by file extension. One piece, a row of three pieces or one piece in three sizes becomes a list
 * of polylines, which is then written either as a DXF document or as HP-GL text. The DXF keeps the
 * outlines' coordinates with y down, while the plot turns y round. Only the DXF path can fail.
 */
#include "DemoFileContent.h"

#include "CQoDXFDocument.h"
#include "CQoDXFPolyline.h"
#include "CQoDXFVertex.h"
#include "DemoDrawing.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>

namespace qelvo::db {

namespace {

constexpr int MarkerPieces = 3;

struct GradedSize
{
    const char *name;
    double scale;
};

constexpr GradedSize GradedSizes[] = {{"S", 0.96}, {"M", 1.0}, {"L", 1.04}};

// Scales about the origin, so the three sizes nest around that point: x = 210 becomes 201.6 in S
// and 218.4 in L.
QList<QPolygonF> scaled(const QList<QPolygonF> &lines, double scale)
{
    QList<QPolygonF> result;
    for (const QPolygonF &line : lines) {
        QPolygonF copy;
        for (const QPointF &point : line)
            copy << point * scale;
        result << copy;
    }
    return result;
}

} // namespace

QList<QPolygonF> DemoFileContent::marker(int shape)
{
    QList<QPolygonF> lines;
    double offset = 0.0;
    for (int piece = 0; piece < MarkerPieces; ++piece) {
        // Shape numbers wrap, so a marker of shape 3 lays out shapes 3, 4 and 0 at 0, 260 and 556.
        lines += DemoDrawing::outlines(shape + piece, offset);
        offset += DemoDrawing::placedWidth(shape + piece);
    }
    return lines;
}

QByteArray DemoFileContent::plot(const QList<QPolygonF> &lines)
{
    double bottom = 0.0;
    for (const QPolygonF &line : lines)
        for (const QPointF &point : line)
            bottom = std::max(bottom, point.y());
    // Plotters count y upwards: the lowest point of the drawing becomes y = 0.
    const auto units = [bottom](const QPointF &point) {
        // With bottom at 600, the point (40, 0) becomes 1600,24000 and (0, 600) becomes 0,0.
        return QStringLiteral("%1,%2")
            .arg(std::lround(point.x() * PlotterUnitsPerMm))
            .arg(std::lround((bottom - point.y()) * PlotterUnitsPerMm));
    };
    QString text = QStringLiteral("IN;SP1;");
    for (const QPolygonF &line : lines) {
        // A lone point would give a PD without coordinates, and an empty line has no first point
        // to move to.
        if (line.size() < 2)
            continue;
        QStringList down;
        for (qsizetype i = 1; i < line.size(); ++i)
            down << units(line.at(i));
        text += QStringLiteral("PU%1;PD%2;").arg(units(line.first()), down.join(QLatin1Char(',')));
    }
    text += QStringLiteral("PU;SP0;");
    return text.toLatin1();
}

bool DemoFileContent::dxf(const QList<QPolygonF> &lines, const QStringList &layers, QByteArray *bytes,
                          QString *error)
{
    CQoDXFDocument document;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        CQoDXFPolyline polyline;
        // Where layers is shorter than lines, or empty, the remaining lines go on the default
        // layer.
        polyline.SetLayer(layers.value(i, CQoDXFEntity::DefaultLayer()));
        for (const QPointF &point : lines.at(i)) {
            CQoDXFVertex vertex;
            vertex.SetLayer(polyline.GetLayer());
            vertex.x = point.x();
            vertex.y = point.y();
            polyline.AddVertex(vertex);
        }
        document.m_Entities.AddPolyline(polyline);
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("demo.dxf"));
    QFile file(path);
    // The order of the tests matters: the document is written only into a valid folder, and the
    // file is opened only once it has been written.
    if (!folder.isValid() || !document.WriteFile(path) || !file.open(QIODevice::ReadOnly)) {
        *error =
            QStringLiteral("No DXF file of the demo pieces was written: %1").arg(document.GetLastError());
        return false;
    }
    *bytes = file.readAll();
    return true;
}

bool DemoFileContent::make(const QString &extension, int shape, QByteArray *bytes, QString *error)
{
    // The extension is expected with its dot; upper and lower case are treated alike.
    const QString kind = extension.toLower();
    if (kind == QLatin1String(".prj") || kind == QLatin1String(".dxf"))
        return dxf(DemoDrawing::outlines(shape), {}, bytes, error);
    if (kind == QLatin1String(".pla"))
        return dxf(marker(shape), {}, bytes, error);
    if (kind == QLatin1String(".grd")) {
        QList<QPolygonF> lines;
        QStringList layers;
        for (const GradedSize &size : GradedSizes) {
            const QList<QPolygonF> graded = scaled(DemoDrawing::outlines(shape), size.scale);
            lines += graded;
            // One layer name per line keeps layers[i] matched to lines[i]: with five lines a size,
            // entries 0 to 4 are S, 5 to 9 are M and 10 to 14 are L.
            for (qsizetype i = 0; i < graded.size(); ++i)
                layers << QLatin1String(size.name);
        }
        return dxf(lines, layers, bytes, error);
    }
    if (kind == QLatin1String(".plt")) {
        *bytes = plot(marker(shape));
        return true;
    }
    *bytes = QStringLiteral("演示文件（%1）：本类型没有程序，下载后可用任意文本编辑器查看。\n")
                 .arg(extension)
                 .toUtf8();
    return true;
}

} // namespace qelvo::db
