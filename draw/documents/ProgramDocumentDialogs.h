// The document dialogs the drawing program installs into its shell.
#pragma once

#include "draw/shell/DocumentDialogs.h"

#include <memory>

class CArrangeSheet;

class ProgramDocumentDialogs : public DocumentDialogs
{
public:
    ProgramDocumentDialogs();
    ~ProgramDocumentDialogs() override;

    bool OpenRecord(const QString &key, const QString &table, const QString &column, const QString &kind,
                    const QString &templateKey) override;
    bool ReopenThemePlate(CSketchloomDoc &document) override;
    int ManageDocuments() override;
    int ArrangeNewFile(int &page) override;
    void RunPageStep(int page) override;
    int SaveNewRecord(const QString &workingFile, QString &fileName) override;
    std::unique_ptr<CBCGPBaseLanguageDlg> CreateStyleMatchPane() override;
    void LoadCombination(CBCGPBaseLanguageDlg &pane) override;
    QWidget *CreateFilePanelBar(PaneHost &host) override;
    void RefreshFilePanel() override;
    void RepaintFilePanel() override;
    int QueryStyles(QStringList &selection) override;
    void PickEmployee(QWidget *owner, const PersonTaker &take) override;
    void SaveStyleTemplates(CQoViewHost &host, const QList<CZqPartDatas> &parts) override;

    // The new-file sheet of the running File > New, kept until its page step ran.
    CArrangeSheet *ArrangeSheet() const { return m_pArrangeSheet.get(); }

private:
    std::unique_ptr<CArrangeSheet> m_pArrangeSheet;
};
