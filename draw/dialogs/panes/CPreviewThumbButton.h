// The buttons of the preview pane and of the open-drawings list: the list button (mode 0),
// a thumbnail of an open drawing (1), the back and forward arrows (2, 3) and an entry of the
// list window (4). A thumbnail shows its drawing small with its title, state marks, menu
// and close box; a press brings the drawing to the front, closes it or opens its menu.
#pragma once

#include "draw/dialogs/controls/COwnerDrawButton.h"
#include "kernel/ZqTypes.h"

class CNewPreviewDlg;

class CPreviewThumbButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    enum Mode
    {
        ListButton = 0,
        Thumbnail = 1,
        BackArrow = 2,
        ForwardArrow = 3,
        ListEntry = 4,
    };
    // The thumbnail's menu (542 "预览图菜单") and its commands.
    static constexpr int MenuNumber = 542;
    static constexpr int CommandCopyNew = 32919;
    static constexpr int CommandAddColour = 32920;

    CPreviewThumbButton(CNewPreviewDlg &pane, QWidget *parent, int controlId, int mode);

    void SetBackColour(COLORREF colour);
    // Brings the drawing to the front and tells the pane it is selected.
    void ActivateDocument();

    QString m_strTitle;
    int m_nMode;
    COLORREF m_crBack = 0xDDD4D0;
    COLORREF m_crNormal = 0xDDD4D0;
    int m_nDocIndex = -1;
    bool m_bSelected = false;
    int m_bStoredMark = 0;
    int m_nCtrlId;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void DrawThumbnail(QPainter &painter, const QRect &itemRect);
    void DrawListEntry(QPainter &painter, const QRect &itemRect);
    void PressThumbnail(QPoint point);
    void PressListEntry();
    void CloseDrawing();
    void ShowMenu(QPoint point);

    CNewPreviewDlg &m_pane;
};
