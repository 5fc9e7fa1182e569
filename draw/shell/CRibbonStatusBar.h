// The frame's status bar: four icon elements (page frame, wire frame or fill, material
// display, page region with its two sub-items), the tool input bar while a tool shows it, a
// hint line, the version text, the tool name, the zoom box, the zoom text and slider, and a
// progress element that long operations add and remove.
#pragma once

#include <QStatusBar>

class FrameCommands;
class QLabel;
class QProgressBar;

class CRibbonStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    static constexpr int ProgressId = 62285;
    static constexpr int ToolNameId = 110;
    static constexpr int ZoomBoxId = 32875;
    // The zoom box's entry selected at start: "100%".
    static constexpr int ZoomBoxStartIndex = 5;

    CRibbonStatusBar(FrameCommands &commands, const QString &versionText, QWidget *parent = nullptr);

    // The element of that number; none when absent.
    QWidget *FindElement(int id) const;
    // The width of a new progress element: none below 20 free pixels, at most 150.
    static int ProgressWidth(int freeWidth);
    // Width not taken by the elements.
    int freeWidth() const;

    // Gives the tool input bar its place after the icon elements; the bar stays as shown or
    // hidden, and the status bar keeps the bar's height either way, so the drawings above do
    // not change size when a tool shows or hides it.
    void PlaceInputBar(QWidget *bar);
    // The hint line: what the tool waits for or the mode that is on; empty clears it.
    void ShowHint(const QString &text);
    QLabel *hintLine() const { return m_hint; }

    void ShowProgressBar(bool show, int upperBound);
    void SetProgressPos(int position);

private:
    QProgressBar *m_progress = nullptr;
    QWidget *m_inputBar = nullptr;
    QLabel *m_hint = nullptr;
};
