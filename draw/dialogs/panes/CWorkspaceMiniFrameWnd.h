// The caption of the style-effect bar, docked and floating alike: the bar's title, the three
// caption buttons of hit codes 33 to 35 (without glyphs, tips by text number) and the float
// and close buttons. Floating, it is the bar's floating frame. The three buttons are set
// after the frame's own, 35, 34, 33 docked and 33, 34, 35 floating, the first set standing
// next to the frame's buttons. A pressed caption button goes to the bar it carries.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QDockWidget;
class QHBoxLayout;
class QLabel;
class QToolButton;

class CWorkspaceMiniFrameWnd : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FirstHitCode = 33;
    static constexpr int LastHitCode = 35;
    // Tip text number of a caption button: 62293 + hit code - 33.
    static int TipTextNumber(int hitCode) { return 62293 + hitCode - FirstHitCode; }

    CWorkspaceMiniFrameWnd(QDockWidget &bar, std::function<void(int hitCode)> onPressButton);

    // The three caption buttons in the order they stand, left to right.
    std::vector<QToolButton *> captionButtons() const;
    QToolButton *captionButton(int hitCode) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void SetCaptionButtons(bool floating);

    QDockWidget &m_bar;
    std::function<void(int)> m_onPressButton;
    QLabel *m_caption;
    QHBoxLayout *m_buttons;
    std::vector<QToolButton *> m_captionButtons;
};
