// The floating quick-button palette (dialog 1145), made without a parent and shown modeless.
// It has no system frame: its own caption moves it and its own box closes it. Docked at the
// top edge of the screen it slides up to a 10-pixel strip when the mouse leaves it and back
// down when the mouse touches the strip (PaletteDocking). ">" shows its two quick buttons;
// "动" lets them be dragged, "静" lets them run the command they were given (File > New).
#pragma once

#include "PaletteDocking.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <functional>

class CFreeToolButton;
class QLabel;
class QRadioButton;
class QTimer;

class CFreeToolButtonDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1145;
    static constexpr int ShowButtonsId = 1579;
    static constexpr int BackButtonId = 1043;
    static constexpr int MoveRadioId = 1580;
    static constexpr int StillRadioId = 1581;
    static constexpr int TimerInterval = 20;

    explicit CFreeToolButtonDlg(QWidget *parent = nullptr);

    void OnShowButtons();
    void OnMoveMode();
    void OnStillMode();
    // The mouse is over the palette: the timer of the current state (re)starts.
    void OnHover();
    // A step of the running timer for a cursor position (screen coordinates).
    void OnTimer(const QPoint &cursor);
    bool IsMoveMode() const { return m_nMoveRadio == 0; }
    bool IsStillMode() const { return m_nStillRadio == 0; }
    // A still quick button released: the command the palette was given.
    void RunQuickCommand();

    int m_nMoveRadio = 0;
    int m_nStillRadio = 1;
    PaletteDocking::State m_dock;
    // The quick buttons' command; the frame gives File > New.
    std::function<void()> m_quickCommand;
    CFreeToolButton *NewButton() const { return m_pBtnNew; }
    CFreeToolButton *OpenButton() const { return m_pBtnOpen; }
    QWidget *Caption() const { return m_caption; }
    int RunningTimer() const;

protected:
    bool OnInitDialog() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void WriteRadios();

    QWidget *m_caption;
    QRadioButton *m_moveRadio;
    QRadioButton *m_stillRadio;
    CFreeToolButton *m_pBtnNew;
    CFreeToolButton *m_pBtnOpen;
    QTimer *m_timer;
    bool m_bDragging = false;
    QPoint m_ptLast;
};
