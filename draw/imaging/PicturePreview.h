// A preview frame of the picture adjustment dialogs: its picture stretched over the whole
// frame, aspect ratio not kept; without a picture the frame stays unpainted.
#pragma once

#include <QImage>
#include <QWidget>

class PicturePreview : public QWidget
{
    Q_OBJECT

public:
    explicit PicturePreview(QWidget *parent = nullptr);

    void SetPicture(const QImage &picture);
    const QImage &Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
