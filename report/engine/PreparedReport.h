#pragma once

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

// A laid-out report: pages of items placed in pixels (96 per inch) from the paper's corner.
struct PreparedItem
{
    enum class Kind
    {
        Text,
        Picture,
        Line,
        CheckBox,
    };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    QFont font;
    int frame = 0;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QImage image;
    QLineF line;
    bool checked = false;
};

// A band as it printed on a page, for the outline: its name, its kind's caption and where.
struct PreparedBand
{
    QString name;
    QString caption;
    double top = 0;
    double height = 0;
};

struct PreparedPage
{
    double paperWidth = 210;
    double paperHeight = 297;
    QList<PreparedItem> items;
    QList<PreparedBand> bands;
};
