#pragma once

#include <QStandardItemModel>
#include <QString>
#include <QStringList>

class BandedHeaderView;

namespace qelvo::ado {
class Connection;
}

// The read-only size chart of a template sheet: one row per measurement line of the sheet
// (JqMeasure), one value column per size (JqStyleSize) with its before-wash, after-wash and
// measuring-date columns. The rows live only in this model; nothing is written back.
class SizeChart final : public QObject
{
    Q_OBJECT
public:
    // Sizes with columns; a sheet with more shows the first ones and a note.
    static constexpr int ChartedSizes = 20;
    // Size bands of the header, the last ones without columns.
    static constexpr int SizeBands = 25;
    static constexpr int FirstSizeBand = 6;
    static constexpr int SizeColumnWidth = 36;

    explicit SizeChart(QObject *parent = nullptr);

    QStandardItemModel &model() { return m_model; }
    // The bands over the model's columns, with the design-time visibility.
    void setUpHeader(BandedHeaderView &header) const;
    // The column of the field (any case); -1 for none.
    int column(const QString &field) const;

    // Hides the size bands and their value columns and empties the chart.
    void clear(BandedHeaderView &header);
    // Fills the chart with the sheet's sizes and measurement lines. False with errorText()
    // when a selection failed.
    bool load(qelvo::ado::Connection &connection, const QString &sheetKey, BandedHeaderView &header);

    // The sizes read by the last load, all of them.
    QStringList sizes() const { return m_sizes; }
    // Empty, or the note that the sheet has more sizes than the chart shows.
    QString note() const;
    QString errorText() const { return m_errorText; }

private:
    QStringList m_fields;
    QStandardItemModel m_model;
    QStringList m_sizes;
    QString m_errorText;
};
