// A quick button of the floating palette: in the palette's move mode it follows a left drag
// inside the palette (and may leave its area) and runs nothing; in still mode it stays put
// and its left release runs the palette's command.
#pragma once

#include <QToolButton>

class CFreeToolButtonDlg;

class CFreeToolButton : public QToolButton
{
    Q_OBJECT

public:
    CFreeToolButton(CFreeToolButtonDlg &palette, const QString &name);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    CFreeToolButtonDlg &m_palette;
    bool m_bDragging = false;
    QPoint m_ptLast;
};
