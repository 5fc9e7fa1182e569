// Dialog 134 "报表中心": a maximised dialog with the report templates of a drawing. Its
// viewer is a panel that names the chosen template file and the company; a report viewer
// control takes its place when the program gets one.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>

class QComboBox;
class QLabel;

class CReportCenterDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 134;

    explicit CReportCenterDlg(QWidget *parent = nullptr);

    // The company's names from JqBranchdef ("公司名称：" before the Chinese one).
    void LoadCompanyNames();
    // The template file of the selected entry under the program folder's "CReport/"; empty
    // without an active drawing or for an index outside 0 to 2.
    QString TemplatePath() const;
    // Button 1042: the viewer shows the template path and the company.
    void OnRefreshReport();

    QString m_strCompanyName;
    QString m_strCompanyEName;
    int m_nReport = 0;
    QLabel *viewer() const { return m_wndViewer; }

protected:
    bool OnInitDialog() override;

private:
    QComboBox *m_cbReport;
    QLabel *m_wndViewer;
};
