// The cross arrange dialog (1584 "交点排列"): the step as a length in the current unit, the number
// of points it arranges, the ring radius (layer units, as typed) and whether the zigzag line
// ("辅助线") and a part ("配件") go in. A changed length arranges the points again at once.
#pragma once

#include "CInchFractionDlg.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"

class CZqCrossPtPaiLieTool;
class QCheckBox;
class QLineEdit;

class CCrossPtArrangeDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1584;

    using Runner = ClassRunner<CCrossPtArrangeDlg>::Run;
    static void SetRunner(Runner runner) { ClassRunner<CCrossPtArrangeDlg>::Set(std::move(runner)); }

    CCrossPtArrangeDlg(CZqCrossPtPaiLieTool *tool, QWidget *view);

    // The installed runner, else the window modally; the number of the button that closed it.
    int Run();

    // The length read in the current unit, the points arranged again and counted.
    void OnLengthChanged();
    void OnZigzagClicked();
    void OnAsPartClicked();

    CZqCrossPtPaiLieTool *tool;
    QWidget *view;
    CInchFractionDlg fractionPopup;
    QString lengthText = QStringLiteral("0");
    QString countText = QStringLiteral("1");
    QString radiusText = QStringLiteral("5");
    QLineEdit *lengthEdit;
    QLineEdit *countEdit;
    QLineEdit *radiusEdit;
    QCheckBox *zigzagCheck;
    QCheckBox *asPartCheck;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ReadTexts();
    void Redraw();
};
