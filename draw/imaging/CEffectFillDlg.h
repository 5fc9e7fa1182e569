// The effect-fill brush dialog (857, "效果填充"), modeless and without parent: four brush kinds
// and the brush's centre and edge colour. Each change is written at once into the region the
// effect-fill engine has selected, as one undo step; there is no OK or Cancel. The tool palette
// opens it beside the effect fill, finds it by its title and closes it.
#pragma once

#include "kernel/EffectBrush.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ColourChooser.h"

#include <array>

class CColorSwatchButton;
class EffectFillContext;
class QRadioButton;

class CEffectFillDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 857;
    static constexpr int TitleText = 61932;
    // "线性画刷", "放射画刷", "钻石画刷", "喷沙画刷": brush kinds 0 to 3.
    static constexpr std::array<int, 4> KindRadios{1170, 1301, 1186, 1187};
    static constexpr int CentreSwatch = 1042;
    static constexpr int EdgeSwatch = 1043;

    explicit CEffectFillDlg(EffectFillContext &context);

    // Writes each value that is 0 or more into the selected region (kind: brush mode, then the
    // centre and edge colour) and stores the change; nothing without a selected region.
    void ApplyBrush(int kind, int centre, int edge);
    // The kind and colours the controls show.
    EffectBrush Brush() const;

    ColourChooserFunction m_chooseColour = ChooseColour;

protected:
    bool OnInitDialog() override;

private:
    void OnKindClicked(int kind);
    void OnSwatchClicked(CColorSwatchButton *swatch);

    EffectFillContext &m_context;
    int m_nKind = -1;
    std::array<QRadioButton *, 4> m_kindRadios{};
    CColorSwatchButton *m_pCentre;
    CColorSwatchButton *m_pEdge;
};
