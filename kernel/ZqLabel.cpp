#include "ZqLabel.h"

#include <cmath>

#include "ZqSerial.h"
#include "ZqTags.h"

namespace {

constexpr quint16 kZqLabelRecordVersion = 1;

} // namespace

void ZQLABEL::Serialize(CArchive &ar, const QString &version)
{
    using ZqSerial::Io;
    if (!ar.OpenObject(ZqTags::kLabel, kZqLabelRecordVersion))
        return;
    Io(ar, textId);
    for (QString &text : texts)
        Io(ar, text);
    Io(ar, curveId);
    Io(ar, secondId);
    rect.Serialize(&ar, version);
    Io(ar, ownerId);
    ZqSerial::IoEach(ar, curveIds, 4, [&ar](int &id) { Io(ar, id); });
    Io(ar, classFlag);
    ar.EndObject();
}

QRectF LineLabelTextBox(const QLineF &line, QPointF middle, QSizeF box)
{
    // The gap between the line and the text, in layer units.
    constexpr double kGap = 1.5;
    QPointF normal(0.0, -1.0);
    if (line.length() > 0.0) {
        const QPointF along = (line.p2() - line.p1()) / line.length();
        normal = QPointF(-along.y(), along.x());
        // Layer y runs down: the text stands above the line (to its left when it is upright).
        if (normal.y() > 0.0 || (normal.y() == 0.0 && normal.x() > 0.0))
            normal = -normal;
    }
    const double reach =
        std::fabs(normal.x()) * box.width() / 2.0 + std::fabs(normal.y()) * box.height() / 2.0;
    const QPointF centre = middle + normal * (reach + kGap);
    return QRectF(centre - QPointF(box.width() / 2.0, box.height() / 2.0), box);
}
