// The backstage page "最近打开": a heading, a line and the list of recently used files, all
// stretched with the page. Its texts are not taken from the language file.
#pragma once

#include "CNumberedDialog.h"

#include <QStringList>

class QListWidget;

class CBackStagePageRecentFiles : public CNumberedDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 105;

    explicit CBackStagePageRecentFiles(QWidget *parent = nullptr);

    void SetFiles(const QStringList &files);
    QListWidget *fileList() const { return m_wndRecentFiles; }

protected:
    bool OnInitDialog() override;

private:
    QListWidget *m_wndRecentFiles;
};
