#pragma once

#include <QLabel>

class ClientDataSet;

// A picture view over one blob field of a data set: it shows the current row's picture,
// scaled into the view, follows the row and the data set's reloads, and reports a
// double-click.
class FieldPictureView final : public QLabel
{
    Q_OBJECT
public:
    FieldPictureView(const QString &name, ClientDataSet &dataSet, const QString &field,
                     QWidget *parent = nullptr);

    ClientDataSet &dataSet() const { return *m_dataSet; }
    // Whether a picture is shown (the current row's field holds a readable picture).
    bool showsPicture() const { return !m_picture.isNull(); }
    void refresh();

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showScaled();

    ClientDataSet *m_dataSet; // outlives the view: both belong to the same owner
    QString m_field;
    QPixmap m_picture;
};
