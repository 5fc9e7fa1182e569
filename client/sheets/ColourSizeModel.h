#pragma once

#include <QAbstractTableModel>

class ColourSizeLines;

// The grid "颜色尺码" over the lines in memory: number, colour name, colour number, the
// colour as a swatch, the English name, size columns 1 to 50 (captioned by their sizes) and
// "合计". Only the quantities of shown sizes are typed in, and only while editing.
class ColourSizeModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        SerialNo,
        Colour,
        ColourNo,
        Swatch,
        ColourEn,
        FirstSize,
        Total = FirstSize + 50
    };

    ColourSizeModel(ColourSizeLines &lines, QObject *parent);

    void setEditing(bool editing) { m_editing = editing; }
    bool editing() const { return m_editing; }
    // After the lines or sizes changed.
    void refresh();
    void refreshLine(int line);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // A typed quantity that is no whole number of at least 0; the cell keeps its value.
    void refused(const QString &message);

private:
    ColourSizeLines &m_lines;
    bool m_editing = false;
};
