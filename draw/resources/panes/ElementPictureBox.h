// One picture box of the element room: the placeholder (a white field framed in blue) until a
// picture is set, a picture on grey (150) fitted with its aspect and centred, and the
// placeholder again for bytes that do not decode.
#pragma once

#include <QImage>
#include <QWidget>

class ElementPictureBox : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void ShowPlaceholder();
    // The picture of the bytes; the placeholder when they do not decode.
    void ShowPicture(const QByteArray &bytes);
    bool ShowsPlaceholder() const { return m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
