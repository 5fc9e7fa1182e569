#pragma once

#include <QDialog>
#include <QSet>
#include <QStringList>

#include <functional>

class ClientDataSet;
class ClientDataSetModel;
class QAction;
class QMenu;
class QPlainTextEdit;
class QTableView;
class TDataModule2;

// "附件管理": the attachments of one owner (a stored file, kind "cfPlate", or a template
// sheet, "cfTemplate") in JqFileStorage of the picture catalog. Files are added by the file
// dialog or dropped onto the grid, opened for editing as a watched copy, downloaded,
// deleted, and given a category or a remark. Embedded (a parent given) it is a plain child
// widget and load() lists all of the owner's attachments; as the modal window of
// ShowAccessoryDialog it lists only what was added while it is open.
class TAccessoryFrm final : public QDialog
{
    Q_OBJECT
public:
    explicit TAccessoryFrm(TDataModule2 &data, QWidget *parent = nullptr);
    ~TAccessoryFrm() override;

    // Sets the owner without loading: the list then shows only the rows added here.
    void setOwner(const QString &ownerKind, const QString &ownerKey);
    // Sets the owner and lists all of its attachments.
    void load(const QString &ownerKind, const QString &ownerKey);
    void closeRows();
    void reloadRows();

    QString OwnerKey;
    QString OwnerKind;
    QStringList Ary_Txt;

    // Adds the files (dropped: dated and signed by the client, else dated by the server).
    void AddFiles(const QStringList &paths, bool dropped);
    void Pop_AccessoryPopup();
    void N28Click();
    void N74Click();
    void N64Click();
    void N75Click();
    void N56Click();
    void N58Click();

    // The desktop's opening of a written copy or folder (replaced in tests).
    std::function<void(const QString &path)> openPath;

    ClientDataSet &Qry_Accessory() const { return *m_rows; }
    QTableView *cxGrid1() const { return m_grid; }
    QMenu *Pop_Accessory() const { return m_menu; }
    QAction *N75 = nullptr;

    // The folder of the editing copies: TempLoadedAccessory/ below the program folder.
    QString copyFolder() const;

private:
    void buildWidgets();
    void requireRow() const;
    QString rowText(const QString &field) const;
    // The row's stored bytes and names, read again by its key.
    struct StoredAttachment
    {
        bool found = false;
        QString fileName;
        QString fileType;
        QByteArray bytes;
        bool empty = true;
    };
    StoredAttachment readStored(const QString &key) const;
    bool addFile(const QString &path, bool dropped, int limit);
    void ReportUpload(int chosen, int uploaded, int limit);
    void showCurrentRow();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    TDataModule2 &m_data;
    bool m_listAll = false;
    QSet<QString> m_added;
    ClientDataSet *m_rows;
    ClientDataSetModel *m_model;
    QTableView *m_grid;
    QPlainTextEdit *m_remark;
    QMenu *m_menu;
};

// Creates the attachments window for the owner, shows it modally with an empty list and
// frees it.
void ShowAccessoryDialog(const QString &ownerKey, const QString &ownerKind);
