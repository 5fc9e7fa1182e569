// The element-room view: in element mode the element-room engine places, picks and stacks the
// drawing's pictures (a right click on a selected one shows the stacking and picture menu); in
// save mode the selection tool selects and a right click stores the selection as a new basic
// element of the element category. Resource panels start placing a library element here.
#pragma once

#include "CQoTableToolView.h"

class ElementRoomEngine;

class CZqElementRoomView : public CQoTableToolView
{
    Q_OBJECT

public:
    // Menu 653 "换图层" and its commands.
    static constexpr int MenuNumber = 653;
    static constexpr int CommandToBack = 32979;
    static constexpr int CommandToFront = 32980;
    static constexpr int CommandBackward = 32981;
    static constexpr int CommandForward = 32982;
    static constexpr int CommandOutline = 33068;
    static constexpr int CommandSkeleton = 33131;
    static constexpr int CommandRestore = 33189;

    using CQoTableToolView::CQoTableToolView;

    void SetSaveMode(int mode) { m_bSaveMode = static_cast<quint8>(mode != 0); }
    int GetSaveMode() const { return m_bSaveMode; }
    // The next left click places the library element a resource panel stored.
    void BeginPlaceElement();
    // Placing off and every placed picture's frame shown until the next press.
    void ShowAllElementFrames();
    void DrawToolOverlay(QPainter *painter) override;
    bool OnViewCommand(int command) override;

    // The element-room category a saved element is filed under.
    QString m_strElementCategory;

    static void RegisterMenu();

protected:
    // Open in save mode: the selection tool takes the mouse, else the element-room engine.
    bool SelectionGateOpen() const override { return m_bSaveMode != 0; }
    void OnContextMenu(unsigned flags, const CZqPoint &point, QPoint device) override;

private:
    ElementRoomEngine *Engine() const;

    quint8 m_bSaveMode = 0;
};
