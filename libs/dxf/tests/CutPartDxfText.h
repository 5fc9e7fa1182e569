// DXF text of piece blocks for the reader tests, as group lines.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace CutPartDxf {

QStringList Point(const QString &layer, double x, double y);
QStringList Polyline(const QString &layer, int flags, const QList<QPointF> &vertices);
QStringList Line(const QString &layer, QPointF start, QPointF end);
QStringList Text(const QString &layer, double x, double y, double height, double angle, const QString &text);
QStringList Block(const QString &name, const QStringList &records);
// A file holding the blocks in its BLOCKS section.
QByteArray File(const QList<QStringList> &blocks);

} // namespace CutPartDxf
