// The line placing dialog (1194 "画线定位"): moves the start point of a new pen line along one
// of the curves through the clicked point by a typed increment, forwards or from the other end;
// the buttons step through those curves. The pen line tool opens it.
#pragma once

#include "CInchFractionDlg.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqMeasure.h"

class CZqPenLineTool;
class QCheckBox;
class QLineEdit;
class QPushButton;

class CLinePositionDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1194;

    CLinePositionDlg(CZqPenLineTool *tool, QWidget *view);

    // Moves the pen line's start to length + or - increment along the curve; back to the click
    // when that falls outside it.
    void PlaceStartPoint(const CZqCurve &along, double length, double increment);
    void OnEditChange();
    void OnOtherEnd();
    void OnPrevious() { StepCurve(-1); }
    void OnNext() { StepCurve(1); }

    CInchFractionDlg fractionPopup;
    CZqMeasure lengthFormatter;
    QWidget *view;
    CZqPenLineTool *tool;
    CZqCurve curve{2, 0, 1.0, 0};
    int curveCount = 0;
    int curveIndex = 0;
    CZqPoint clickPoint;
    QLineEdit *incrementEdit;
    QPushButton *nextButton;
    QPushButton *previousButton;
    QLineEdit *lengthEdit;
    QCheckBox *otherEndCheck;
    QString lengthText = QStringLiteral("0");
    QString incrementText = QStringLiteral("0");

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ReadTexts();
    void PlaceFromTexts();
    void StepCurve(int step);
    void AppendFraction(QLineEdit *edit);
};
