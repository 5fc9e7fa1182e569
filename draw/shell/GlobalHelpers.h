// The program-wide lookups of the active drawing and the readers of the tool input bar's
// values, all reached through the application's main frame.
#pragma once

#include <QString>

class CSketchloomDoc;
class CZqLayer;
class QWidget;

// None when there is no main frame, no active child or the child has no document.
CSketchloomDoc *AfxGetActiveDoc();
// The active child's view, none while it is the plain document view (class name
// "CSketchloomView").
QWidget *AfxGetActiveToolView();
CZqLayer *AfxGetActiveLayer();
// False only while an active drawing holds no curve: the tools and views that work on curves
// wait for one.
bool AfxCurveToolsAllowed();

// Input index 0 is the value field (edit 1018), 1 to 3 the fields 1014, 1015, 1016.
QString AfxGetInputText(int index);
// Input number 1 to 4 (index 0 to 3); plain: a decimal integer, else converted to pixels by
// the kernel with the application's length unit and truncated.
int AfxGetInputIntValue(int number, int plain);
// Input index 0 to 3; toPixels: converted to pixels by the kernel, else a real number.
double AfxGetInputRealValue(int index, int toPixels);
void AfxClearInputFields();
void AfxClearFirstInputField();
void ResetInputBarValue();
QString GetMeasureLengthText();
