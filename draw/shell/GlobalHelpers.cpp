/*
 * Finds the active drawing, its view and its layer, and reads and resets the input bar, starting
 * from theApp's main frame on each call. No lookup is cached, so results follow the active child
 * window. The readers pull the controls' texts into the bar's strings and then convert one of
 * them; the clearing functions write the strings and push them back. Without a frame, the lookups
 * give null and the readers zero.
 */
#include "GlobalHelpers.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"

#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "kernel/CZqMeasure.h"
#include "libs/sqldb/AfxConvert.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QMdiSubWindow *activeChild()
{
    CMainFrame *frame = theApp.m_pMainWnd;
    return frame ? frame->mdiArea()->activeSubWindow() : nullptr;
}

CZhiNengInPutDlg *inputBar()
{
    CMainFrame *frame = theApp.m_pMainWnd;
    return frame ? frame->inputBar() : nullptr;
}

// Returns a pointer into the bar itself, so writing through it changes the bar's string; the
// control follows only after UpdateData(false).
QString *inputValue(CZhiNengInPutDlg &bar, int index)
{
    switch (index) {
    case 0:
        return &bar.m_strField0;
    case 1:
        return &bar.m_strField1;
    case 2:
        return &bar.m_strField2;
    case 3:
        return &bar.m_strField3;
    default:
        return nullptr;
    }
}

// The value of that index after taking the controls' texts; nothing for a bad index.
const QString *readInput(int index)
{
    CZhiNengInPutDlg *bar = inputBar();
    // The index is checked before UpdateData, so a bad one leaves the bar untouched.
    if (!bar || !inputValue(*bar, index))
        return nullptr;
    bar->UpdateData(true);
    return inputValue(*bar, index);
}

void clearInputs(std::initializer_list<int> indexes)
{
    CZhiNengInPutDlg *bar = inputBar();
    if (!bar)
        return;
    // The pointer is used without a check, so callers may pass only indexes 0 to 3.
    for (const int index : indexes)
        *inputValue(*bar, index) = QStringLiteral("0");
    bar->UpdateData(false);
}

} // namespace

CSketchloomDoc *AfxGetActiveDoc()
{
    QMdiSubWindow *child = activeChild();
    if (!child)
        return nullptr;
    // A child without the property gives a null QObject, which the cast passes on as null.
    return qobject_cast<CSketchloomDoc *>(
        child->property(CSketchloomDoc::DocumentProperty).value<QObject *>());
}

QWidget *AfxGetActiveToolView()
{
    QMdiSubWindow *child = activeChild();
    if (!child || !child->widget())
        return nullptr;
    if (ViewRegistry::ClassName(child->widget()) == QLatin1String("CSketchloomView"))
        return nullptr;
    return child->widget();
}

CZqLayer *AfxGetActiveLayer()
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    return document ? &document->Layer() : nullptr;
}

QString AfxGetInputText(int index)
{
    const QString *value = readInput(index);
    return value ? *value : QStringLiteral("0");
}

int AfxGetInputIntValue(int number, int plain)
{
    // Numbers start at 1 here and indexes at 0: number 4 reads index 3, which is m_strField3.
    const QString *value = readInput(number - 1);
    if (!value)
        return 0;
    if (plain)
        return AfxAtoI(*value);
    // The cast drops the fraction towards zero: 37.8 pixels become 37 and -2.6 become -2.
    return static_cast<int>(CZqMeasure::LenToPixel(theApp.m_nLengthUnit, *value));
}

double AfxGetInputRealValue(int index, int toPixels)
{
    const QString *value = readInput(index);
    if (!value)
        return 0.0;
    if (toPixels)
        return CZqMeasure::LenToPixel(theApp.m_nLengthUnit, *value);
    return AfxAtoF(*value);
}

void AfxClearInputFields()
{
    clearInputs({0, 1, 2, 3});
}

void AfxClearFirstInputField()
{
    clearInputs({2});
}

void ResetInputBarValue()
{
    clearInputs({3});
}

QString GetMeasureLengthText()
{
    return CZqMeasure::m_strlen;
}

bool AfxCurveToolsAllowed()
{
    CSketchloomDoc *active = AfxGetActiveDoc();
    return !active || active->Layer().GetCurveApt().GetSize() > 0;
}
