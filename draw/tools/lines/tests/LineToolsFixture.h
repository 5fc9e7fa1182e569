// The tool views over a small layer as the program makes them for this library: the line tool
// library's engines registered first, the framework's tools after them.
#pragma once

#include "CZqLabelTool.h"
#include "LineTools.h"

#include "CTextInputDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/views/tests/ToolViewFamilySupport.h"

#include <QLineEdit>
#include <gtest/gtest.h>

inline ToolMakers LineAndFrameworkTools()
{
    ToolMakers makers;
    LineTools::RegisterTools(makers);
    ViewTools::RegisterTools(makers);
    return makers;
}

// Draws a two-point leader with the label engine and right-clicks: the text input dialog that
// opened, or null.
inline CTextInputDlg *PlaceLabel(CZqLabelTool &label, const CZqPoint &from, const CZqPoint &to)
{
    label.OnLButtonDown(0, ZQPOINT{from.x, from.y, 0.0});
    label.OnLButtonDown(0, ZQPOINT{to.x, to.y, 0.0});
    if (!label.FinishLabel(0, to))
        return nullptr;
    return qobject_cast<CTextInputDlg *>(label.Host().TextSettings().openDialog.data());
}

// A label view of the line tool library over an empty layer, active in the host, with the
// text input dialog it opens.
struct LabelViewFixture : FamilyFixture
{
    explicit LabelViewFixture(const QString &viewClass) : FamilyFixture(false, LineAndFrameworkTools())
    {
        Show(viewClass);
        host.activeView = view.get();
        host.activeDocument = &document;
        host.TextSettings().endLines = 0;
    }
    ~LabelViewFixture() { delete host.TextSettings().openDialog.data(); }
    CTextInputDlg *Dialog() { return qobject_cast<CTextInputDlg *>(host.TextSettings().openDialog.data()); }
    void Click(double x, double y)
    {
        Send(ToolMessage::LButtonDown, Device(x, y));
        Send(ToolMessage::LButtonUp, Device(x, y));
    }
    // Types the text into the open dialog and confirms it.
    void Confirm(const QString &text, const QString &part = QString(), const QString &size = QString())
    {
        ASSERT_NE(Dialog(), nullptr);
        qobject_cast<QLineEdit *>(FindControl(Dialog(), 1045))->setText(text);
        if (!part.isEmpty())
            qobject_cast<QLineEdit *>(FindControl(Dialog(), 1231))->setText(part);
        if (!size.isEmpty())
            qobject_cast<QLineEdit *>(FindControl(Dialog(), 1232))->setText(size);
        Dialog()->OnOK();
    }
};
