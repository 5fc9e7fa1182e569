/*
 * Draws a horizontal header in two levels, with band captions in a strip above the column
 * captions. QHeaderView keeps a single hidden flag per section, so applyColumn works it out from
 * the band's visibility and the column's own mark; changes to either, to a band's columns or to
 * the section count lead back to it. When painting, paintSection keeps the strip free and
 * paintEvent then fills it.
 */
#include "BandedHeaderView.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>
#include <limits>

BandedHeaderView::BandedHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
    // Bands may name columns before the model has them; they take effect here once the sections
    // exist.
    connect(this, &QHeaderView::sectionCountChanged, this, [this] { applyAll(); });
}

int BandedHeaderView::addBand(const QString &caption, const QList<int> &columns, bool visible)
{
    m_bands.append(Band{caption, {}, visible});
    // The band starts without columns, so that setBandColumns can take them from other bands and
    // set their visibility.
    setBandColumns(int(m_bands.size()) - 1, columns);
    updateGeometry();
    return int(m_bands.size()) - 1;
}

void BandedHeaderView::setBandColumns(int band, const QList<int> &columns)
{
    if (!validBand(band))
        return;
    // Columns dropped from the band need a fresh look too: one that leaves a hidden band shows
    // again unless it has its own mark.
    const QList<int> before = m_bands[band].columns;
    // Keeps each column in one band at most. With band 0 holding {1, 2}, giving {2, 3} to band 1
    // leaves {1} in band 0.
    for (Band &other : m_bands)
        for (int column : columns)
            other.columns.removeAll(column);
    m_bands[band].columns = columns;
    for (int column : before)
        applyColumn(column);
    for (int column : columns)
        applyColumn(column);
    viewport()->update();
}

QList<int> BandedHeaderView::bandColumns(int band) const
{
    return validBand(band) ? m_bands.at(band).columns : QList<int>();
}

void BandedHeaderView::setBandCaption(int band, const QString &caption)
{
    if (!validBand(band))
        return;
    m_bands[band].caption = caption;
    viewport()->update();
}

QString BandedHeaderView::bandCaption(int band) const
{
    return validBand(band) ? m_bands.at(band).caption : QString();
}

void BandedHeaderView::setBandVisible(int band, bool visible)
{
    if (!validBand(band) || m_bands.at(band).visible == visible)
        return;
    m_bands[band].visible = visible;
    for (int column : m_bands.at(band).columns)
        applyColumn(column);
    viewport()->update();
}

bool BandedHeaderView::isBandVisible(int band) const
{
    return validBand(band) && m_bands.at(band).visible;
}

int BandedHeaderView::bandOfColumn(int column) const
{
    for (int band = 0; band < m_bands.size(); ++band)
        if (m_bands.at(band).columns.contains(column))
            return band;
    return -1;
}

void BandedHeaderView::setColumnShown(int column, bool shown)
{
    // The mark is kept apart from the band's state, so hiding and showing a band does not bring
    // back a column hidden on its own.
    if (shown)
        m_ownHidden.remove(column);
    else
        m_ownHidden.insert(column);
    applyColumn(column);
}

void BandedHeaderView::applyColumn(int column)
{
    // setSectionHidden needs an existing section. The band entry or mark stays stored, and
    // applyAll uses it later.
    if (column < 0 || column >= count())
        return;
    const int band = bandOfColumn(column);
    const bool bandShown = band < 0 || m_bands.at(band).visible;
    setSectionHidden(column, !bandShown || m_ownHidden.contains(column));
}

void BandedHeaderView::applyAll()
{
    for (int column = 0; column < count(); ++column)
        applyColumn(column);
}

void BandedHeaderView::reset()
{
    // The base class goes first, as it may set up the sections anew.
    QHeaderView::reset();
    applyAll();
}

int BandedHeaderView::bandHeight() const
{
    return m_bands.isEmpty() ? 0 : fontMetrics().height() + 8;
}

QSize BandedHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // With a font height of 15 and a base hint of 20, the column row takes 23 and a band strip
    // adds 23, giving 46.
    size.setHeight(std::max(size.height(), fontMetrics().height() + 8) + bandHeight());
    return size;
}

QRect BandedHeaderView::bandRect(int band) const
{
    if (!isBandVisible(band))
        return {};
    // The start values are crossed, so a band with no visible column ends with left >= right and
    // an empty rectangle. Columns at 100 (width 50) and 150 (width 30) give left 100 and width 80.
    // The span runs from the first to the last, so a band's columns need to stand side by side.
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    for (int column : m_bands.at(band).columns) {
        if (column < 0 || column >= count() || isSectionHidden(column))
            continue;
        const int at = sectionViewportPosition(column);
        left = std::min(left, at);
        right = std::max(right, at + sectionSize(column));
    }
    if (left >= right)
        return {};
    return QRect(left, 0, right - left, bandHeight());
}

void BandedHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const QRect own = bandOfColumn(logicalIndex) < 0 ? rect : rect.adjusted(0, bandHeight(), 0, 0);
    QHeaderView::paintSection(painter, own, logicalIndex);
}

void BandedHeaderView::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    // The base class has finished its own painting by now, so a second painter may open on the
    // viewport, and the captions land on top.
    QPainter painter(viewport());
    for (int band = 0; band < m_bands.size(); ++band) {
        const QRect rect = bandRect(band);
        if (rect.isEmpty())
            continue;
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        option.section = band;
        option.text = m_bands.at(band).caption;
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
}
