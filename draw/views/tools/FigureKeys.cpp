#include "FigureKeys.h"

#include <QPainter>

#include <cmath>

bool FigureBoxCentre(const CZqPartDatas &figure, CZqPoint &centre)
{
    const ZQRECT r = figure.GetDataExternalRect();
    for (double v : {r.pt1.x, r.pt1.y, r.pt2.x, r.pt2.y})
        if (!(std::fabs(v) < 1e20))
            return false;
    centre = CZqPoint((r.pt1.x + r.pt2.x) / 2, (r.pt1.y + r.pt2.y) / 2, (r.pt1.z + r.pt2.z) / 2);
    return true;
}

double ApplyFigureKey(CZqPartDatas &figure, unsigned key)
{
    CZqPoint c;
    if (!FigureBoxCentre(figure, c))
        return 1.0;
    switch (key) {
    case 'E':
        figure.Rotate(c, -1.0);
        break;
    case 'R':
        figure.Rotate(c, 1.0);
        break;
    case 'T':
        figure.Rotate(c, 90.0);
        break;
    case 'F':
    case 'G': {
        const double factor = key == 'F' ? 1.1 : 1.0 / 1.1;
        figure.ScaleCoordinate(c, factor);
        return factor;
    }
    case 'X':
        figure.Symmetry(c, CZqPoint(c.x + 10.0, c.y, c.z));
        break;
    case 'Z':
        figure.Symmetry(c, CZqPoint(c.x, c.y + 10.0, c.z));
        break;
    default:
        break;
    }
    return 1.0;
}

void DrawFigureText(QPainter *painter, const CZqPoint &at, const QString &text)
{
    const QPointF device = painter->transform().map(QPointF(at.x, at.y));
    painter->save();
    painter->resetTransform();
    painter->setPen(QColor(0x80, 0x80, 0x80));
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    painter->drawText(device, text);
    painter->restore();
}
