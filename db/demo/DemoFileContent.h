#pragma once

#include <QByteArray>
#include <QList>
#include <QPolygonF>
#include <QString>

namespace qelvo::db {

// The bytes of a demo file that the drawing program does not store itself, made from the
// kernel's demo pieces: pattern files (".prj") and graph files (".dxf") as a DXF drawing of
// one piece, marker files (".pla") as a DXF of three pieces laid side by side, grading files
// (".grd") as a DXF with the piece in the sizes S, M and L on a layer each, plot files
// (".plt") as HP-GL of the marker; a file of another kind as a short UTF-8 note.
class DemoFileContent
{
public:
    // HP-GL plotter units per millimetre.
    static constexpr int PlotterUnitsPerMm = 40;

    static bool make(const QString &extension, int shape, QByteArray *bytes, QString *error);

    static QByteArray plot(const QList<QPolygonF> &lines);
    // One DXF polyline per line, each on its layer (layers[i] for lines[i]).
    static bool dxf(const QList<QPolygonF> &lines, const QStringList &layers, QByteArray *bytes,
                    QString *error);

private:
    static QList<QPolygonF> marker(int shape);
};

} // namespace qelvo::db
