#pragma once

#include <QHeaderView>
#include <QList>
#include <QSet>
#include <QString>

// A horizontal header with bands: each band is a caption drawn over a group of columns,
// above their own captions. A hidden band hides its columns; a shown band shows those of
// its columns that are not hidden on their own. Columns outside every band keep the full
// header height.
class BandedHeaderView final : public QHeaderView
{
    Q_OBJECT
public:
    explicit BandedHeaderView(QWidget *parent = nullptr);

    // The new band's number; bands are numbered in the order they were added.
    int addBand(const QString &caption, const QList<int> &columns = {}, bool visible = true);
    int bandCount() const { return int(m_bands.size()); }
    void setBandColumns(int band, const QList<int> &columns);
    QList<int> bandColumns(int band) const;
    void setBandCaption(int band, const QString &caption);
    QString bandCaption(int band) const;
    void setBandVisible(int band, bool visible);
    bool isBandVisible(int band) const;
    // The band that holds the column; -1 for none.
    int bandOfColumn(int column) const;
    // A column's own visibility; it shows only while its band does too.
    void setColumnShown(int column, bool shown);
    bool isColumnShown(int column) const { return !m_ownHidden.contains(column); }
    // Where the band's caption is drawn, in viewport coordinates; empty while nothing of it
    // shows.
    QRect bandRect(int band) const;

    QSize sizeHint() const override;
    void reset() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    struct Band
    {
        QString caption;
        QList<int> columns;
        bool visible = true;
    };
    bool validBand(int band) const { return band >= 0 && band < m_bands.size(); }
    int bandHeight() const;
    void applyColumn(int column);
    void applyAll();

    QList<Band> m_bands;
    QSet<int> m_ownHidden;
};
