#pragma once

#include <QImage>
#include <QWidget>

// The splash window between the login and the main window: a borderless, centred window
// whose whole look is a picture with an alpha channel, its transparent pixels see-through.
class TLoadingFrm final : public QWidget
{
    Q_OBJECT

public:
    explicit TLoadingFrm(QWidget *parent = nullptr);

    // The splash picture: 550 x 373 with per-pixel alpha.
    static QImage picture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
