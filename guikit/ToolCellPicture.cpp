#include "ToolCellPicture.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

namespace {

struct Ground
{
    QColor top;
    QColor bottom;
    QColor border;
};

Ground groundOf(ToolCellState state)
{
    switch (state) {
    case ToolCellState::Current:
        return {QColor(255, 236, 181), QColor(255, 214, 102), QColor(194, 155, 41)};
    case ToolCellState::Hover:
        return {QColor(234, 243, 253), QColor(205, 225, 248), QColor(125, 162, 206)};
    case ToolCellState::HoverCurrent:
        return {QColor(255, 221, 140), QColor(255, 186, 62), QColor(194, 139, 30)};
    case ToolCellState::Pressed:
        return {QColor(248, 166, 64), QColor(251, 196, 110), QColor(157, 106, 18)};
    case ToolCellState::Normal:
        break;
    }
    return {QColor(246, 246, 246), QColor(229, 229, 229), QColor(200, 200, 202)};
}

} // namespace

QImage RenderToolCell(const QString &iconPath, ToolCellState state, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(237, 237, 237));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Ground ground = groundOf(state);
    const QRectF cell = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(cell.topLeft(), cell.bottomLeft());
    fill.setColorAt(0, ground.top);
    fill.setColorAt(1, ground.bottom);
    painter.setBrush(fill);
    painter.setPen(ground.border);
    painter.drawRoundedRect(cell, 3, 3);
    if (!QFile::exists(iconPath))
        return image;
    QSvgRenderer icon(iconPath);
    const int side = qMax(1, qMin(size.height() - 8, 22));
    QRectF place((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side);
    if (state == ToolCellState::Pressed)
        place.translate(1, 1);
    icon.render(&painter, place);
    return image;
}
