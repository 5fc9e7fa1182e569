// The hue, lightness and saturation dialog (dialog 880): every change of its sliders or edits
// adjusts the working copy of the selected fill region's picture and writes the result straight
// into the region, so the drawing follows. "取消" puts the region's own bytes back; "确定" and the
// close box keep the last picture, as one undo step when it differs from the one at opening.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class PictureAdjustContext;
class PicturePreview;
class QSlider;
class QSpinBox;

class CDaoBrightDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 880;
    static constexpr int ButtonOk = 1102;
    static constexpr int ButtonCancel = 1103;
    static constexpr int ButtonZero = 1044;
    static constexpr int LoadFailedMessage = 62245;

    CDaoBrightDlg(PictureAdjustContext &context, QWidget *parent = nullptr);

    QSlider *HueSlider() const { return m_pHueSlider; }
    QSlider *SaturationSlider() const { return m_pSaturationSlider; }
    QSlider *LightnessSlider() const { return m_pLightnessSlider; }
    QSpinBox *SaturationEdit() const { return m_pSaturationEdit; }
    // The working copy's path; empty when the region had no picture.
    const QString &WorkingCopyPath() const { return m_strWorkingCopy; }
    const QImage &AdjustedPicture() const { return m_working; }

    void done(int result) override;

protected:
    bool OnInitDialog() override;

private:
    void BuildControls();
    void ReadPicture();
    void OnSlider(QSlider *slider, QSpinBox *edit);
    void OnEdit(QSpinBox *edit, QSlider *slider);
    void Readjust();
    void SetToZero();

    PictureAdjustContext &m_context;
    // The region's bytes at opening, written back unchanged by "取消".
    QByteArray m_original;
    QImage m_working;
    QString m_strWorkingCopy;
    PicturePreview *m_pBottomFrame = nullptr;
    PicturePreview *m_pTopFrame = nullptr;
    QSlider *m_pLightnessSlider = nullptr;
    QSlider *m_pSaturationSlider = nullptr;
    QSlider *m_pHueSlider = nullptr;
    QSpinBox *m_pHueEdit = nullptr;
    QSpinBox *m_pLightnessEdit = nullptr;
    QSpinBox *m_pSaturationEdit = nullptr;
    bool m_bWritten = false;
};
