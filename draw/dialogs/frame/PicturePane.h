// The picture area of the file dialogs' panels: a framed pane that draws a picture held by
// its dialog, stretched over the pane or fitted into it.
#pragma once

#include <QFrame>
#include <QImage>

class PicturePane : public QFrame
{
public:
    enum class Fit
    {
        // Over the whole pane.
        Stretch,
        // Proportions kept, centred on a grey ground (so that a white page shows its edges).
        CentredOnGround
    };

    // picture: the dialog's member, read at every paint.
    PicturePane(const QImage &picture, Fit fit, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &m_picture;
    Fit m_fit;
};
