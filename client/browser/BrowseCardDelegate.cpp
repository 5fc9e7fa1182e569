/*
 * Draws a list row as a card and tells which card row lies under a point. paint, rowAt and
 * sizeHint each work out the same layout from the constants here, the font height and shownRows,
 * so a change to one must be made in all three. Cell values are found by field name through
 * fieldValue, whatever the column order of the model.
 */
#include "BrowseCardDelegate.h"

#include "GridColumns.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>

namespace {
constexpr int CardWidth = 220;
constexpr int PictureHeight = 110;
constexpr int Margin = 6;
} // namespace

BrowseCardDelegate::BrowseCardDelegate(QList<CardColumnMask::Row> rows, QString pictureField, QObject *parent)
    : QStyledItemDelegate(parent), m_rows(std::move(rows)), m_pictureField(std::move(pictureField))
{
}

// Compares the name each header gives under NameRole, ignoring case, and takes the first match. An
// unknown field gives an invalid QVariant, which callers see as empty text, no check state or no
// picture.
QVariant BrowseCardDelegate::fieldValue(const QModelIndex &index, const QString &field, int role) const
{
    const QAbstractItemModel *model = index.model();
    for (int column = 0; column < model->columnCount(index.parent()); ++column)
        if (model->headerData(column, Qt::Horizontal, GridColumns::NameRole)
                .toString()
                .compare(field, Qt::CaseInsensitive) == 0)
            return model->index(index.row(), column, index.parent()).data(role);
    return {};
}

QList<CardColumnMask::Row> BrowseCardDelegate::shownRows() const
{
    // The mask is applied first and the hidden fields are then taken out, so hiding wins over the
    // mask.
    QList<CardColumnMask::Row> shown = CardColumnMask::visibleRows(m_rows, m_mask);
    shown.removeIf(
        [this](const CardColumnMask::Row &row) { return m_hidden.contains(row.field, Qt::CaseInsensitive); });
    return shown;
}

// itemRect must be the rectangle paint was given, and metrics those of the same font, or the hit
// rows drift from the drawn ones.
QString BrowseCardDelegate::rowAt(const QRect &itemRect, const QFontMetrics &metrics, const QPoint &pos) const
{
    const QRect card = itemRect.adjusted(2, 2, -2, -2);
    const QRect pictureBox(card.left() + Margin, card.top() + Margin, card.width() - 2 * Margin,
                           PictureHeight);
    if (pictureBox.contains(pos))
        return m_pictureField;
    const int line = metrics.height() + 2;
    // For an item at 0,0 of width 220 the picture box covers y 8 to 117, so rows start at 123.
    // With a font height of 16 a line is 18, and the second row starts at 141.
    int top = pictureBox.bottom() + Margin;
    for (const CardColumnMask::Row &row : shownRows()) {
        if (QRect(card.left() + Margin, top, card.width() - 2 * Margin, line).contains(pos))
            return row.field;
        top += line;
    }
    return QString();
}

QString BrowseCardDelegate::captionOf(const QString &field) const
{
    // Searches all rows, not just the shown ones, so a hidden field still has its caption.
    for (const CardColumnMask::Row &row : m_rows)
        if (row.field.compare(field, Qt::CaseInsensitive) == 0)
            return row.caption;
    return QString();
}

QSize BrowseCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const int line = option.fontMetrics.height() + 2;
    // Three rows of 18 give 110 + 18 + 54 = 182. The last row then ends at y 176, within the
    // card's bottom edge at 179.
    return {CardWidth, PictureHeight + 3 * Margin + line * int(shownRows().size())};
}

QImage BrowseCardDelegate::pictureOf(const QModelIndex &index) const
{
    QImage picture;
    // Bytes that cannot be decoded leave the image null, which paint tests for. The picture is
    // decoded anew on each call.
    picture.loadFromData(fieldValue(index, m_pictureField, Qt::EditRole).toByteArray());
    return picture;
}

void BrowseCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    // The painter is shared with other items, so the pen and brush set here are put back at the
    // end.
    painter->save();
    const QRect card = option.rect.adjusted(2, 2, -2, -2);
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->setBrush(selected ? option.palette.color(QPalette::Highlight).lighter(170)
                               : option.palette.color(QPalette::Base));
    painter->drawRect(card);

    const QRect pictureBox(card.left() + Margin, card.top() + Margin, card.width() - 2 * Margin,
                           PictureHeight);
    const QImage picture = pictureOf(index);
    if (!picture.isNull()) {
        const QImage scaled =
            picture.scaled(pictureBox.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Scaling keeps the proportions, so the image may be smaller than the box in one
        // direction; subtracting the centres places it in the middle.
        painter->drawImage(pictureBox.center() - scaled.rect().center(), scaled);
    } else {
        painter->setPen(option.palette.color(QPalette::Midlight));
        // An empty frame keeps the picture's place, so the rows below start at the same height
        // with or without a picture.
        painter->drawRect(pictureBox);
    }

    const int line = option.fontMetrics.height() + 2;
    int top = pictureBox.bottom() + Margin;
    // Two fifths for the caption: of 204 inner pixels it gets 81, and the value box after the gap
    // gets 119.
    const int captionWidth = (card.width() - 2 * Margin) * 2 / 5;
    for (const CardColumnMask::Row &row : shownRows()) {
        const QRect captionBox(card.left() + Margin, top, captionWidth, line);
        const QRect valueBox(captionBox.right() + 4, top, card.right() - Margin - captionBox.right() - 4,
                             line);
        painter->setPen(option.palette.color(QPalette::PlaceholderText));
        painter->drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(row.caption, Qt::ElideRight, captionBox.width()));
        const QVariant check = fieldValue(index, row.field, Qt::CheckStateRole);
        // An unchecked cell still holds a valid check state and gets an empty box; only a cell
        // without one is drawn as text.
        if (check.isValid()) {
            QStyleOptionButton box;
            box.rect = QRect(valueBox.left(), valueBox.top() + 1, line - 2, line - 2);
            box.state = QStyle::State_Enabled |
                        (check.value<Qt::CheckState>() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
        } else {
            painter->setPen(option.palette.color(QPalette::Text));
            const QString value = fieldValue(index, row.field, Qt::DisplayRole).toString();
            painter->drawText(valueBox, Qt::AlignLeft | Qt::AlignVCenter,
                              option.fontMetrics.elidedText(value, Qt::ElideRight, valueBox.width()));
        }
        top += line;
    }
    painter->restore();
}
