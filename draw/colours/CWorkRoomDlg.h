// The texture-fill work panel (dialog 428) that the work-room bar carries: the panel from
// which the texture and linear fill tools take materials. Its material pictures and the five
// texture values come with the colour library; until then it holds its "当前主题" button
// (1205), the weave editor's button (1120) and initialises once, on first use.
#pragma once

#include "draw/dialogs/CResizableDialog.h"

class CWorkRoomDlg : public CResizableDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 428;
    static constexpr int CurrentThemeButton = 1205;
    static constexpr int WeaveEditorButton = 1120;

    explicit CWorkRoomDlg(QWidget *parent = nullptr);

    // Initialises the panel the first time it is used; later calls do nothing.
    void InitOnFirstShow();
    int m_bFirstShowDone = 0;

    // Runs the weave editor modally, without a parent window; its result is not used.
    void OnBtnCreateStruct();
    // The program folder (ending with a separator), under which the weave editor saves.
    QString m_strProgramFolder;
};
