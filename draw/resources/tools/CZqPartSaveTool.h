// The part-save tool: a click or a rubber band selects elements of the drawing; the right
// button packs copies of them into a new part, with its default name and its middle as base
// point, and opens the add-attachment dialog, which files the named part in the library
// panel of the tool's kind. The drawing itself is not changed; Esc clears the selection.
#pragma once

#include "CAddAttachmentDlg.h"
#include "CZqSelectTool.h"
#include "CZqToolObject.h"

class CZqPartSaveTool : public CZqToolObject
{
public:
    static constexpr int kOpMode = 11169;
    static constexpr int kPrompt = 61501;
    // Library kinds, as the add-attachment dialog files them: the accessory panel, the
    // materials panel's fastener groups, the element room's graphic groups.
    static constexpr int AccessoryKind = CAddAttachmentDlg::AccessoryKind;
    static constexpr int FastenerKind = CAddAttachmentDlg::FastenerKind;
    static constexpr int ElementGraphicKind = CAddAttachmentDlg::ElementRoomKind;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    // Packs the selection and runs the add-attachment dialog; 0 when nothing was selected.
    int SavePart();

    // Set by the panel that starts the tool.
    int m_nSaveKind = AccessoryKind;

private:
    void EndGesture();

    CZqSelectTool m_SelectTool;
};
