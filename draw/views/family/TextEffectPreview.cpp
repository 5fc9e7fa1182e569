/*
 * Draws a text in one of several art effects by turning it into a painter path and stroking or
 * filling that path. PaintTextEffect picks the effect and restores the painter afterwards; the
 * shadow and the solid effect have helpers of their own. An empty text or an effect without a case
 * draws nothing.
 */
#include "TextEffectPreview.h"

#include "kernel/ZqFontMapping.h"
#include "kernel/ZqPaint.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kPreviewPixels = 40;
const QColor kShadowBox(236, 233, 216);
constexpr int kSolidCopies = 10;

// The path starts at the baseline origin, so most of it has negative y and the caller's point
// marks the baseline, not the top left corner.
QPainterPath TextPath(const QString &text, bool bold)
{
    QFont font(SystemFontFamily(QStringLiteral("Arial")));
    font.setPixelSize(kPreviewPixels);
    font.setBold(bold);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return path;
}

int Channel(COLORREF colour, int shift)
{
    return int((colour >> shift) & 0xFF);
}

void PaintShadow(QPainter &painter, const TextEffectLook &look, QPointF at)
{
    const QPainterPath path = TextPath(look.text, true);
    const QRectF box = path.boundingRect().translated(at);
    painter.fillRect(box, kShadowBox);
    // A quarter of the text box, at least one pixel each way so that the image is valid: a box of
    // 100 by 42 gives 25 by 10.
    const QSize small(qMax(1, int(box.width() / 4)), qMax(1, int(box.height() / 4)));
    QImage shadow(small, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    shadow.fill(Qt::transparent);
    {
        QPainter inner(&shadow);
        inner.setRenderHint(QPainter::Antialiasing);
        inner.scale(0.25, 0.25);
        // This shift is in full-size units because the scale was set first. The extra 2 puts the
        // shadow about two pixels right of and below the text.
        inner.translate(2 - path.boundingRect().left(), 2 - path.boundingRect().top());
        inner.fillPath(path, ZqPaint::ToQColor(look.backColour));
    }
    painter.save();
    // Smooth scaling blurs the small image as it is stretched back to the box.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box, shadow);
    painter.restore();
    painter.fillPath(path.translated(at), ZqPaint::ToQColor(look.frontColour));
}

} // namespace

COLORREF SolidCopyColour(COLORREF back, COLORREF front, int step)
{
    COLORREF colour = 0;
    for (int shift : {0, 8, 16}) {
        const int from = Channel(back, shift);
        // Signed, so a channel may also fall: from 255 to 0 gives -25 a step and 30 at step 9. The
        // last step stops short of the front colour.
        const int tenth = (Channel(front, shift) - from) / kSolidCopies;
        colour |= COLORREF(qBound(0, from + tenth * step, 255)) << shift;
    }
    return colour;
}

void PaintTextEffect(QPainter &painter, const TextEffectLook &look, QPointF at)
{
    if (look.text.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (look.effect) {
    case EffectHollow:
        painter.setPen(QPen(ZqPaint::ToQColor(look.textColour), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(TextPath(look.text, false).translated(at));
        break;
    case EffectShadow:
        PaintShadow(painter, look, at);
        break;
    case EffectTexture: {
        const QImage texture(look.texturePath);
        // An unreadable picture file leaves the image null and the text undrawn.
        if (!texture.isNull())
            painter.fillPath(TextPath(look.text, true).translated(at), QBrush(texture));
        break;
    }
    case EffectGradient: {
        const QPainterPath path = TextPath(look.text, true);
        const QRectF box = path.boundingRect();
        QLinearGradient gradient(box.left(), 0, box.right(), 0);
        gradient.setColorAt(0, ZqPaint::ToQColor(look.frontColour));
        gradient.setColorAt(1, ZqPaint::ToQColor(look.backColour));
        // The gradient is laid out in the path's own coordinates, so the painter is moved instead
        // of the path to keep the two together.
        painter.translate(at);
        painter.fillPath(path, gradient);
        break;
    }
    case EffectSolid: {
        const QPainterPath path = TextPath(look.text, true);
        const QPointF first = at + QPointF(-1, 1);
        for (int step = 0; step < kSolidCopies; ++step)
            painter.fillPath(path.translated(first + QPointF(-step, step)),
                             ZqPaint::ToQColor(SolidCopyColour(look.backColour, look.frontColour, step)));
        // Lands at (-10, 10) from the given point, exactly over the copy of step 9, and covers it
        // in the full front colour.
        painter.fillPath(path.translated(first + QPointF(1 - kSolidCopies, kSolidCopies - 1)),
                         ZqPaint::ToQColor(look.frontColour));
        break;
    }
    default:
        break;
    }
    painter.restore();
}
