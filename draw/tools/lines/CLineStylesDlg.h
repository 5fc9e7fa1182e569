// The line styles dialog (264, "线属性定义"), modeless and without parent: colour, pen width,
// transparency and pen style of the line definition that the line property tool puts on the
// selected lines. It opens with the last definition applied as solid.
#pragma once

#include "LineDefinition.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ColourChooser.h"

class CColorSwatchButton;
class CQoViewHost;
class CLineWidthCombo;
class CSliderStatic;
class QLineEdit;

class CLineStylesDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 264;
    static constexpr int TitleText = 61516;
    static constexpr int ColourButtonId = 1042;
    static constexpr int WidthEditId = 1072;
    static constexpr int TransparencySliderId = 1169;
    static constexpr int PenStyleListId = 1189;

    explicit CLineStylesDlg(CQoViewHost &host);

    // Reads the controls first.
    LineDefinition GetLineDefinition();

    ColourChooserFunction m_chooseColour = ChooseColour;

protected:
    bool OnInitDialog() override;

private:
    CQoViewHost &m_host;
    void ReadControls();
    void WriteControls();
    void OnColourButton();

    CColorSwatchButton *m_wndColour = nullptr;
    QLineEdit *m_editWidth = nullptr;
    CSliderStatic *m_wndTransparency = nullptr;
    CLineWidthCombo *m_wndPenStyles = nullptr;
    COLORREF m_crColour = 0;
    double m_dWidth = 1.0;
    int m_nTransparency = 10;
};
