#pragma once

#include "OperationMessages.h"
#include "PeerNotifier.h"
#include "RowCommandContext.h"

#include <QObject>

class ClientDataSet;
class TDataModule2;
class TDetailFrm;

// The data browser's row commands on its bar and drop-downs: delete (btn_Del on the file
// list), rename (dxBarBtn_ReName), lock and unlock (btn_Audit) and the sample states and
// exception record of "样品凭证", progress versions and backups (btn_Sort). It reads the
// lists' current and selected rows, runs the commands and answers with the window's refresh
// and return to the row.
class DetailFrmRowCommands final : public QObject
{
    Q_OBJECT
public:
    DetailFrmRowCommands(TDetailFrm &window, TDataModule2 &data);

    RowCommandContext &context() { return m_context; }

    void DeleteSelectedFiles();
    void RenameCurrentFile();
    void SetAuditLock();
    void SetSampleState(int tag);
    void RecordTemplateException();
    // "版本导航" on the file list's current file.
    void SortAndBackupCurrentFile();

private:
    void returnToRow(const QString &key);
    ClientDataSet &listOfFunction() const;

    TDetailFrm &m_window;
    PeerNotifier m_notifier;
    OperationMessages m_messages;
    RowCommandContext m_context;
};
