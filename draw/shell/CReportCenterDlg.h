// Dialog 134 "报表中心": a maximised dialog with the report templates of a drawing. Its
// viewer shows the chosen template laid out with the company's names, or the template's path
// and why it cannot be shown.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include "PreparedReport.h"

#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QStackedWidget;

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
    // Button 1042: the viewer shows the template with the company's names.
    void OnRefreshReport();

    QString m_strCompanyName;
    QString m_strCompanyEName;
    int m_nReport = 0;
    QPrintPreviewWidget *viewer() const { return m_wndViewer; }
    // The pages shown; none when the template could not be read.
    const QList<PreparedPage> &pages() const { return m_pages; }
    // What the viewer says when it shows no pages.
    QString failureText() const;

protected:
    bool OnInitDialog() override;

private:
    void paintPages(QPrinter *printer);

    QComboBox *m_cbReport;
    QStackedWidget *m_viewerArea;
    QPrintPreviewWidget *m_wndViewer;
    QLabel *m_failure;
    QList<PreparedPage> m_pages;
};
