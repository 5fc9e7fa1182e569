// The preview frame of a material picture: the picture given last, stretched over the frame
// by the paint handler, or the placeholder bitmap when there is none.
#pragma once

#include <QFrame>
#include <QImage>

class MaterialPreview : public QFrame
{
    Q_OBJECT

public:
    MaterialPreview(int placeholderBitmap, QWidget *parent = nullptr);

    // A null image shows the placeholder.
    void SetPicture(const QImage &picture);
    const QImage &Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_nPlaceholder;
    QImage m_picture;
};
