// The black-and-white dialog (dialog 881): the selected fill region's picture beside its black
// and white rendering with six colour weights, optionally tinted with a colour. A preview
// only: the region keeps its picture.
#pragma once

#include "BlackWhite.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ColourChooser.h"

#include <QImage>

class CColorSwatchButton;
class PictureAdjustContext;
class PicturePreview;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

class CBlackWhiteDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 881;

    CBlackWhiteDlg(PictureAdjustContext &context, QWidget *parent = nullptr);

    QComboBox *PresetCombo() const { return m_pPresets; }
    // Red, yellow, green, cyan, blue, magenta.
    QSlider *WeightSlider(int index) const { return m_weightSliders[index]; }
    QSlider *TintHueSlider() const { return m_pTintHue; }
    QSlider *TintSaturationSlider() const { return m_pTintSaturation; }
    QCheckBox *TintBox() const { return m_pTintOn; }
    CColorSwatchButton *TintButton() const { return m_pTintButton; }
    QRgb TintColour() const { return m_tint; }
    const BlackWhite::Hsv &TintHsv() const { return m_tintHsv; }
    const QImage &Result() const { return m_result; }

    ColourChooserFunction m_chooseColour = ChooseColour;

protected:
    bool OnInitDialog() override;

private:
    void BuildControls();
    void Render();
    void SetTint(QRgb tint);
    void OnTintSlider();
    void OnPreset(int row);
    void OnTintBox();
    void OnTintButton();
    void ShowTintTexts();

    PictureAdjustContext &m_context;
    QImage m_source;
    QImage m_result;
    QRgb m_tint = BlackWhite::DefaultTint;
    BlackWhite::Hsv m_tintHsv;
    PicturePreview *m_pResultFrame = nullptr;
    PicturePreview *m_pSourceFrame = nullptr;
    QComboBox *m_pPresets = nullptr;
    std::array<QSlider *, 6> m_weightSliders{};
    std::array<QLineEdit *, 6> m_weightEdits{};
    QCheckBox *m_pTintOn = nullptr;
    QSlider *m_pTintHue = nullptr;
    QSlider *m_pTintSaturation = nullptr;
    QLineEdit *m_pTintHueEdit = nullptr;
    QLineEdit *m_pTintSaturationEdit = nullptr;
    CColorSwatchButton *m_pTintButton = nullptr;
    std::array<QLabel *, 3> m_channelTexts{};
    QList<QWidget *> m_tintControls;
};
