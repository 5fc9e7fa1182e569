// The trace window (dialog 1971): the text of every statement the database library runs
// while tracing is on, appended literally to a log with the newest entry selected. It has
// its own message port, through which the library sends the texts.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "platform/MessagePort.h"

class QPlainTextEdit;

class CDebugInfoDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1971;

    CDebugInfoDlg();

    // False when the window's port cannot be opened.
    bool CreateWindow();
    WindowHandle handle() const { return m_port.handle(); }

    // Appends a statement's text as the newest entry.
    void AppendTrace(const QString &statement);
    void ClearLog();
    QPlainTextEdit *log() const { return m_log; }
    int newestStart() const { return m_nNewestStart; }

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    QPlainTextEdit *m_log;
    MessagePort m_port;
    QString m_strNewest;
    int m_nNewestStart = 0;
};
