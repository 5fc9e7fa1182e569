#pragma once

#include <QWidget>

// The dimming curtain behind a modal dialog: a frameless, topmost window over the whole
// screen at 180/255 opacity, without controls. The keyboard cannot close it (Esc and Alt+F4
// do nothing); only its owner does, through release().
class THooliganFrm final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Opacity = 180;

    explicit THooliganFrm(QWidget *parent = nullptr);

    // Shows the curtain over the screen of the parent (or the primary screen).
    void cover();
    // Closes the curtain.
    void release();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_released = false;
};
