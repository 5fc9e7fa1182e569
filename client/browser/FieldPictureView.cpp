/*
 * Decodes a blob field into a pixmap kept at full size and shows a scaled copy of it through
 * QLabel. The data set's signals lead to refresh, which decodes again, while a resize just repeats
 * the scaling.
 */
#include "FieldPictureView.h"

#include "ClientDataSet.h"
#include "CurrentRow.h"

#include <QMouseEvent>

FieldPictureView::FieldPictureView(const QString &name, ClientDataSet &dataSet, const QString &field,
                                   QWidget *parent)
    : QLabel(parent), m_dataSet(&dataSet), m_field(field)
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(80, 80);
    // With Ignored, the pixmap's own size does not drive the layout, so a large picture cannot
    // push the view wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(&dataSet, &ClientDataSet::currentChanged, this, &FieldPictureView::refresh);
    connect(&dataSet, &ClientDataSet::reset, this, &FieldPictureView::refresh);
    connect(&dataSet, &ClientDataSet::rowChanged, this, &FieldPictureView::refresh);
}

void FieldPictureView::refresh()
{
    // Cleared first, so a missing current row leaves an empty view instead of the previous
    // picture.
    m_picture = QPixmap();
    if (HasCurrentRow(*m_dataSet))
        m_picture.loadFromData(m_dataSet->field(m_field).toBytes());
    showScaled();
}

void FieldPictureView::showScaled()
{
    setPixmap(m_picture.isNull()
                  ? QPixmap()
                  : m_picture.scaled(contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void FieldPictureView::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit doubleClicked();
}

void FieldPictureView::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showScaled();
}
