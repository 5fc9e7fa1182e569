// The stitch editor (dialog 906, "针迹编辑器") of the pattern-stitch panel: twenty cells clicked
// between stitch (black) and gap (white), the dash pattern they make previewed as a dashed
// line. It always starts with every cell a stitch; 1102 hands the runs to the opener, 1103
// ends with 1189, Esc with 2 and Enter with 1.
#pragma once

#include "StitchRuns.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class QFrame;

class CStitchEditDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 906;
    static constexpr int OkButtonId = 1102;
    static constexpr int CancelButtonId = 1103;
    static constexpr int CancelResult = 1189;

    explicit CStitchEditDlg(QWidget *parent = nullptr);

    // Modal, or through the class's installed run (tests).
    int Run();

    // A left press at a point of the dialog: the strip's cell there (not cell 0) flips.
    void OnCellPress(const QPoint &point);

    StitchRuns::Cells m_nCells{};
    QList<float> m_pRuns;
    int m_nRuns = 0;
    QFrame *StripFrame() const { return m_stcCells; }
    QFrame *PreviewFrame() const { return m_stcPreview; }

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFrame *m_stcPreview;
    QFrame *m_stcCells;
};
