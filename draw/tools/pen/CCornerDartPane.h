// The corner dart pane (1190 "角省"): the dart's width and length typed in the current length
// unit or fine-tuned with their sliders (a step of 0.1 from the last typed value), the fold
// line, its side and the horizontal switch; every change rebuilds the dart at once and shows
// its lengths AB and AC and its height.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "kernel/CZqMeasure.h"

class CZqCornerDartTool;
class QCheckBox;
class QLineEdit;
class QSlider;

class CCornerDartPane : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1190;
    static constexpr int SliderRange = 10;

    CCornerDartPane(CZqCornerDartTool *tool, QWidget *view);

    void OnChangeLength();
    void OnLengthSlider();
    void OnChangeWidth();
    void OnWidthSlider();
    void OnFoldLine();
    void OnFoldDirection();
    void OnHorizontal();
    void UpdateReadouts();

    CZqMeasure measure;
    QWidget *view;
    CZqCornerDartTool *tool;
    double baseWidth = 0.0;
    double baseLength = 0.0;
    QLineEdit *widthEdit;
    QLineEdit *lengthEdit;
    QSlider *widthSlider;
    QSlider *lengthSlider;
    QLineEdit *baseReadout;
    QLineEdit *sideReadout;
    QLineEdit *heightReadout;
    QCheckBox *foldLineCheck;
    QCheckBox *foldDirectionCheck;
    QCheckBox *horizontalCheck;

private:
    // A value typed in its box becomes the base of its slider, which goes back to 0.
    void TakeTypedValue(QLineEdit *edit, QSlider *slider, double &base, double &value);
    // The slider's position in steps of 0.1 from the base, shown in the box.
    void TakeSliderValue(QLineEdit *edit, QSlider *slider, double base, double &value);
    void Rebuild();
    void Repaint();
};
