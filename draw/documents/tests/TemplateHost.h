#pragma once
// A view host over the application's data set with a style-template panel of the test's own,
// handed to the dialogs and the panel under test.
#include "CSketchloomApp.h"

#include "draw/resources/panes/CDaoMoBangDlg.h"
#include "draw/views/base/CQoViewHost.h"

class TemplateHost : public CQoViewHost
{
public:
    TemplateHost() = default;
    TemplateHost(const TemplateHost &) = delete;
    TemplateHost &operator=(const TemplateHost &) = delete;

    bool HasMainWindow() const override { return true; }
    CSQLDataSetBase *DataSet() const override { return &theApp.m_dataSet; }
    QWidget *MainFramePanel(const QString &className) const override
    {
        return className == QLatin1String("CDaoMoBangDlg") ? panel : nullptr;
    }

    CDaoMoBangDlg *panel = nullptr;
};
