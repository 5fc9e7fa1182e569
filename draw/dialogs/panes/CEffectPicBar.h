// The style-effect bar: an information pane carrying the style-effect combination panel
// (dialog 1122), with the caption buttons 33 to 35 docked and floating.
#pragma once

#include "CDockingPaneBar.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <memory>

class CWorkspaceMiniFrameWnd;

class CEffectPicBar : public CDockingPaneBar
{
    Q_OBJECT

public:
    // The bar takes the panel as its own; a null panel gives an empty one of template 1122.
    CEffectPicBar(int controlId, const QString &caption, std::unique_ptr<CBCGPBaseLanguageDlg> panel,
                  QWidget *parent = nullptr);
    ~CEffectPicBar() override;

    CBCGPBaseLanguageDlg &effectPane() { return *m_pEffectPane; }
    CWorkspaceMiniFrameWnd &captionBar() { return *m_pCaption; }

    // A pressed caption button: 33 "自动播放", 34 "上一步", 35 "下一步" in a message box;
    // any other hit code does nothing.
    void OnPressButtons(int hitCode);

private:
    std::unique_ptr<CBCGPBaseLanguageDlg> m_pEffectPane;
    CWorkspaceMiniFrameWnd *m_pCaption;
};
