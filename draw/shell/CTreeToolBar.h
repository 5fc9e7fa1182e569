// The tool palette's bar: no buttons of its own, a caption band with the window text over
// the palette dialog. It floats in a CTreeToolMiniFrame and always reports itself vertical.
#pragma once

#include <QFont>
#include <QWidget>

class CToolTreeDlg;

class CTreeToolBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ControlNumber = 61446;
    static constexpr int CaptionHeight = 23;

    explicit CTreeToolBar(QWidget *parent = nullptr);

    CToolTreeDlg *palette() const { return m_wndToolTree; }
    // Columns 1 to 3; a change relays the parent out.
    void SetColumns(int columns);
    int columns() const { return m_nColumns; }
    Qt::Orientation orientation() const { return Qt::Vertical; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CToolTreeDlg *m_wndToolTree;
    int m_nColumns = 2;
    QFont m_captionFont;
};
