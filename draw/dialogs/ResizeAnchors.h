// The anchor layout of the resizable dialogs: each registered control keeps the distances
// of its two corners to one of nine reference points of the client area (1 upper left,
// 2 upper centre, 3 upper right, 4 to 6 the middle row, 7 to 9 the lower row). A lower
// right reference of 0 keeps the control's size. Centres are integer halves.
#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class ResizeAnchors
{
public:
    struct Entry
    {
        QPointer<QWidget> control;
        int topLeft = 1;
        int bottomRight = 0;
        int offsetX1 = 0;
        int offsetY1 = 0;
        int offsetX2 = 0;
        int offsetY2 = 0;
    };

    // False for a null control or a top left reference outside 1..9. The control's
    // geometry is taken in the client area of size client.
    bool add(QWidget *control, int topLeft, int bottomRight, QSize client);
    void clear() { m_entries.clear(); }
    qsizetype count() const { return m_entries.size(); }

    // The rectangle of the entry's control in a client area of that size.
    static QRect placed(const Entry &entry, QSize client, QSize current);
    // Moves every control whose place changed.
    void apply(QSize client) const;

private:
    QList<Entry> m_entries;
};
