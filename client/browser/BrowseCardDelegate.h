#pragma once

#include "CardColumnMask.h"

#include <QImage>
#include <QStyledItemDelegate>

// Paints one row of a data browser list as a card: the thumbnail (the picture field's
// bytes) on top, then caption and value of every card row the mask shows (a check box for
// a field whose cell holds a check state).
class BrowseCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    BrowseCardDelegate(QList<CardColumnMask::Row> rows, QString pictureField, QObject *parent = nullptr);

    void setMask(int mask) { m_mask = mask; }
    int mask() const { return m_mask; }
    // Rows of these fields stay hidden whatever the mask says.
    void setHiddenFields(const QStringList &fields) { m_hidden = fields; }
    // The rows the mask shows, in row order.
    QList<CardColumnMask::Row> shownRows() const;
    const QList<CardColumnMask::Row> &rows() const { return m_rows; }

    // The card row (its field; the picture field for the picture) under pos in a card
    // painted in itemRect; empty between the rows.
    QString rowAt(const QRect &itemRect, const QFontMetrics &metrics, const QPoint &pos) const;
    // The caption of the card row of that field; empty for the picture and unknown fields.
    QString captionOf(const QString &field) const;
    const QString &pictureField() const { return m_pictureField; }
    // The thumbnail a card of that row shows; null when its bytes hold no picture.
    QImage pictureOf(const QModelIndex &index) const;
    void setPictureField(const QString &field) { m_pictureField = field; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QVariant fieldValue(const QModelIndex &index, const QString &field, int role) const;

    QList<CardColumnMask::Row> m_rows;
    QString m_pictureField;
    int m_mask = 0;
    QStringList m_hidden;
};
