// The fill choice dialog (template 286): a brush colour picked here becomes the application's
// current fill. The texture button has no behaviour.
#pragma once

#include "draw/dialogs/ColourChooser.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>

class CSelectFillDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 286;
    static constexpr COLORREF InitialBrushColour = 0x00FFFF;

    explicit CSelectFillDlg(QWidget *parent = nullptr);

    ColourChooserFunction m_chooseColour = ChooseColour;
    int m_nFillMode = 0;
    COLORREF m_crFill = 0xFFFFFF;
    QString m_strTexture;

    void OnBrushFill();
};
