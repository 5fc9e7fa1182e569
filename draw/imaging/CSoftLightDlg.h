// The soft light dialog (dialog 884): the selected fill region's picture brightened by the
// position of its "模糊程度" slider, always from the working copy, beside the working copy. A
// preview only: the region keeps its picture.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QImage>

class PictureAdjustContext;
class PicturePreview;
class QSlider;

class CSoftLightDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 884;
    static constexpr int ButtonOk = 1102;
    static constexpr int ButtonCancel = 1103;

    CSoftLightDlg(PictureAdjustContext &context, QWidget *parent = nullptr);

    QSlider *TransparencySlider() const { return m_pTransparency; }
    QSlider *BlurSlider() const { return m_pBlur; }
    const QImage &Working() const { return m_working; }

protected:
    bool OnInitDialog() override;

private:
    void Brighten();

    PictureAdjustContext &m_context;
    QImage m_working;
    QImage m_source;
    QSlider *m_pTransparency = nullptr;
    QSlider *m_pBlur = nullptr;
    PicturePreview *m_pWorkingFrame = nullptr;
    PicturePreview *m_pSourceFrame = nullptr;
};
