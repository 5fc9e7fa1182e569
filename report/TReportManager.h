#pragma once

#include "platform/ado/RecordVersions.h"

#include <QDialog>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class CatalogueCellsModel;
class ClientDataSet;
class ClientDataSetModel;
class GridFilterModel;
class LockedRowsModel;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolBar;
class QWidget;
class ReportPrompts;
class TDataModule2;

// The report catalogue "报表管理": the JqReport rows of the account set with their templates
// stored in the picture catalog's JqFileStorage. Rows are added and edited here, templates
// uploaded from local files, designed, exported and refreshed from the local template folder.
class TReportManager final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MessageCount = 17;
    // The fixed branch code of new rows and of the company row.
    static constexpr const char *BranchCode = "{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}";
    // Runs the designer on a template; the designer's save calls DesignerSave.
    using DesignerRunner = std::function<void(TReportManager &, const QByteArray &templateBytes)>;

    explicit TReportManager(TDataModule2 &data, QWidget *parent = nullptr);
    ~TReportManager() override;

    static QStringList builtInMessages();
    QString message(int index) const { return Ary_Txt.value(index); }
    void setDesignerRunner(DesignerRunner runner);
    ReportPrompts &prompts() const;

    void SetBrowseMode(bool browse);
    bool HasStoredFile(const QString &mid);
    // Stores the template of the row LID, from memory or from the local file, in one
    // transaction; a template row that must stay unchanged is locked in the same transaction
    // and its local file removed after the commit. False after the error box.
    bool StoreReportFile(const QString &lid, const QString &fileName, bool fromMemory,
                         const QByteArray &bytes, const QString &localPath);
    void SyncOneReport(QObject *sender);
    // The designer's save of the designed template; whether it counts as saved.
    bool DesignerSave(const QByteArray &templateBytes);

    void AddClick();
    void EditClick();
    void DeleteClick();
    void SaveClick();
    void CancelClick();
    void DesignClick();
    void ExportClick();
    void ExportAllClick();
    void SyncAllClick();
    void ChooseFileClick();

    ClientDataSet *Qry_Report;
    QString cLocateRprtMID;
    bool IsDesigner = false;

    QToolBar *toolBar;
    QAction *btnAdd;
    QAction *btnEdit;
    QAction *btnDelete;
    QAction *btnSave;
    QAction *btnCancel;
    QAction *btnDesign;
    QAction *btnExport;
    QAction *btnExportAll;
    QAction *btnSyncAll;
    QAction *chkReplace;
    QWidget *editPanel;
    QLineEdit *edtReportName;
    QPushButton *btnChoose;
    QPushButton *btnSync;
    QLineEdit *edtReportTitle;
    QComboBox *cmbReportType;
    QCheckBox *chkIsUsed;
    QPlainTextEdit *memExplain;
    QTableView *cxGrid1DBTableView1;
    QMenu *gridMenu;
    QAction *miAdd;
    QAction *miEdit;
    QAction *miDelete;
    QAction *miSync;

    // Esc: the cancel of an edit, else the window closes.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A new edition of the designed report as a row of Qry_Report (posted); mid gets its key.
    bool AppendEdition(QString &mid);
    // The designed template stored (under a new edition when asked) in one transaction: a
    // failure or a crash leaves neither the edition's row nor its file.
    bool StoreDesigned(QString &mid, bool newEdition, const QByteArray &templateBytes);
    // The first object the data preparation of the designed row's type needs and the
    // template lacks; empty when none is missing.
    QString missingObject(const QByteArray &templateBytes) const;
    void openRows();
    void LoadReportTypes();
    void refillReportTypes();
    // The type list shows each code with its system report's title and holds the code.
    void addReportType(const QString &code);
    QString chosenReportType() const;
    void chooseReportType(const QString &code);
    void fillEditPanel();
    void takeEditPanel();
    // The current row after the grid's selection; false after message 0 when there is none.
    bool currentRow();
    void selectCurrentInGrid();
    bool isLocked() const;
    bool refuseWhenLocked();
    QString localTemplatePath(const QString &reportName) const;
    QByteArray storedFile(const QString &mid, bool *found);
    void updateCommands();

    TDataModule2 &m_data;
    ClientDataSetModel *m_model;
    CatalogueCellsModel *m_cells;
    LockedRowsModel *m_lockedRows;
    GridFilterModel *m_filter;
    DesignerRunner m_designer;
    QString m_localPath;
    bool m_browsing = true;
    // The values of the row being designed.
    QVariantMap m_designed;
    // The edit stamp of the template being designed, as the designer opened it.
    qelvo::ado::RecordStamp m_designStamp;
    QStringList Ary_Txt;
};
