// The fabric recolour dialog (dialog 885): the selected fill region's picture, a reference copy
// that "确定" turns grey, and a result copy that "换色" scales from the reference's most frequent
// colour to a chosen one, always from the working copy. A preview only: the region keeps its
// picture. The dominant colour and the recolour run on a worker thread with a progress bar in
// the dialog, whose buttons wait meanwhile; closing the dialog stops the work.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ColourChooser.h"

#include <QImage>

#include <atomic>

class COwnerDrawCombo;
class PictureAdjustContext;
class PicturePreview;
class QProgressBar;
class QThread;

class CRecolorDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 885;
    static constexpr int ButtonGrey = 1102;
    static constexpr int ButtonRecolour = 1043;
    static constexpr int ButtonCancel = 1103;

    CRecolorDlg(PictureAdjustContext &context, QWidget *parent = nullptr);
    ~CRecolorDlg() override;

    QRgb DominantColour() const { return m_dominant; }
    const QImage &Reference() const { return m_reference; }
    const QImage &Result() const { return m_result; }
    COwnerDrawCombo *SampleCombo() const { return m_pSamples; }
    // True while a recolour runs on the worker.
    bool IsWorking() const { return m_worker != nullptr; }

    ColourChooserFunction m_chooseColour = ChooseColour;

protected:
    bool OnInitDialog() override;
    void hideEvent(QHideEvent *event) override;

private:
    void OnGrey();
    void OnRecolour();
    void OnRecolourDone(int run, QRgb dominant, const QImage &result);
    void StopWork();
    void EnableWorkButtons(bool enabled);

    PictureAdjustContext &m_context;
    QImage m_picture;
    QImage m_workingCopy;
    QImage m_reference;
    QImage m_result;
    QRgb m_dominant = 0xFFFFFFFF;
    PicturePreview *m_pSwatch = nullptr;
    PicturePreview *m_pResultFrame = nullptr;
    PicturePreview *m_pPictureFrame = nullptr;
    PicturePreview *m_pReferenceFrame = nullptr;
    COwnerDrawCombo *m_pSamples = nullptr;
    QProgressBar *m_pProgress = nullptr;
    QThread *m_worker = nullptr;
    std::atomic<bool> m_stop = false;
    // Counts the recolour runs, so a result that arrives after its run was stopped is dropped.
    int m_run = 0;
};
