// Dialog 135 "报表中心": the three report kinds of a drawing and the start of the report
// program "reporter" from the program folder. The report program gets the connection as AES
// texts under the shared key text; in the database password's place it gets the AES text
// of a DrawingSecretHandOver block name, from which it redeems the password once.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>
#include <QStringList>

class QComboBox;

class CReportPrintDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 135;

    explicit CReportPrintDlg(QWidget *parent = nullptr);

    // The report of a document type: 1 → kind 0, 2 → kind 2, 3 → kind 1; other types start
    // nothing. Always true.
    bool RunReport(int documentType);
    // The report program's seven arguments for the kind, blank-separated (empty for a kind
    // outside 0 to 2); with start, the program is started with them, each one argument (a
    // condition with blanks stays one). The password block is made only for that start.
    QString BuildReportArgs(int kind, bool start);
    // Starts the program (the program folder's reporter when empty), unless the report
    // cannot be printed, no drawing is active or the program is missing.
    void StartReporter(const QStringList &arguments, QString program);

    int m_nReportKind = -1;
    int m_bCanPrint = 0;

protected:
    bool OnInitDialog() override;

private:
    QComboBox *m_cbReportKind;
};
