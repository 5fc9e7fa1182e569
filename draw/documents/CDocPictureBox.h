// A picture box of the document manager: it shows a stored picture fitted on grey or
// stretched, or one of the program's bitmaps stretched, or nothing. A picture that does not
// decode shows the no-picture bitmap.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QWidget>

// Where a picture of that size is drawn in a box of that size: the full width or the full
// height, centred on the other axis. Empty for an empty picture.
QRectF FitPictureRect(const QSizeF &box, const QSizeF &picture);

class CDocPictureBox : public QWidget
{
    Q_OBJECT

public:
    // The box drawn when it holds no file, and the one for a file without picture.
    static constexpr int EmptyBoxBitmap = 1014;
    static constexpr int NoPictureBitmap = 1143;

    enum class Shown
    {
        Nothing,
        Fitted,
        Stretched,
        Bitmap
    };

    explicit CDocPictureBox(QWidget *parent = nullptr);

    void ShowFitted(const QByteArray &stream);
    void ShowStretched(const QByteArray &stream);
    void ShowBitmap(int number);

    Shown shown() const { return m_shown; }
    // The bitmap shown: the given one, or the no-picture bitmap for a stream that does not
    // decode; 0 for a decoded stream or nothing.
    int shownBitmap() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Show(Shown shown, const QByteArray &stream, int bitmap);

    Shown m_shown = Shown::Nothing;
    QImage m_picture;
    int m_nBitmap = 0;
};
