#pragma once

#include "FileHistoryBatches.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>

class ClientDataSet;
class ClientDataSetModel;
class FileHistoryRowsModel;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTableView;
class TDataModule2;

// A page of one file's history rows in TBX_File_Slave: the grid of the rows, the read-only
// remark "备注" and the thumbnail "预览图" beside it behind a splitter that does not close.
// Embedded (a parent given) it is a plain child widget; load(key) shows that file's rows.
// The two pages name their columns, menu and numbered texts; what they share is here.
class FileHistoryPage : public QWidget
{
    Q_OBJECT
public:
    struct Column
    {
        QString caption;
        QString field;
        bool shown;
        bool customisable = true;
    };

    ~FileHistoryPage() override;

    // Gives the page the file and opens its rows.
    void load(const QString &fileKey);
    void closeRows();
    // Opens the rows of the file again.
    void reloadRows();

    QString FileMID;
    QStringList Ary_Txt;

    // The data browser's answers: its refresh (WM_BROWSER_REFRESH, done when it returns) and
    // its return to the file's row with the row handler run once. The embedding browser
    // sets them; alone the page does nothing more.
    std::function<void()> refreshBrowser = [] {};
    std::function<void(const QString &fileKey)> returnToFile = [](const QString &) {};

    ClientDataSet &ADOQuery1() const { return *m_rows; }
    QTableView *cxGrid1() const { return m_grid; }
    QMenu *popupMenu() const { return m_menu; }
    QPlainTextEdit *remarkBox() const { return m_remark; }
    QLabel *ImageEnDBView1() const { return m_thumbnail; }
    bool isColumnShown(const QString &field) const;
    void setColumnShown(const QString &field, bool shown);

    // The large picture of the row (iImage) in the picture viewer, titled "预览图".
    void ImageEnDBView1DblClick();

    // The icons of the file types by lower-case extension, built once for every history page
    // of a browser; none while the language file is exported.
    static QHash<QString, QPixmap> extensionIcons(TDataModule2 &data);
    void setExtensionIcons(QHash<QString, QPixmap> icons);

protected:
    FileHistoryPage(TDataModule2 &data, const QString &className, const QString &caption, int slaveKind,
                    QList<Column> columns, QStringList messages, QWidget *parent);
    // The last step of a page's constructor: its texts and language file.
    void finishCreate();

    TDataModule2 &m_data;

    // The selected row; refuses with catalogue text 63 when there is none.
    FileHistoryBatches::HistoryRow requireSelectedRow() const;
    QString rowText(const QString &field) const;
    // Reloads the rows and selects the row with that SerialNo again.
    void reloadAt(const QVariant &serialNo);
    // The browser's refresh and return to the file, the page's rows again, and the toast.
    void finishRestore(const QString &toastPrefix);
    // Opens the remark editor on the row's remark; the edited text is written by the
    // condition (with its values) on TBX_File_Slave, then the page reselects the row.
    void editRemark(const QString &condition, const QVariantList &values);
    // The question with OK and Cancel; false on Cancel.
    static bool askOkCancel(const QString &message);

    virtual void rowDoubleClicked() = 0;

private:
    void buildWidgets(const QString &caption);
    void arrangeColumns();
    void showCurrentRow();
    void followSelection();
    void showColumnMenu(const QPoint &at);
    void keyPressEvent(QKeyEvent *event) override;

    QString m_className;
    int m_slaveKind;
    QList<Column> m_columns;
    ClientDataSet *m_rows;
    ClientDataSetModel *m_model;
    FileHistoryRowsModel *m_display;
    QTableView *m_grid;
    QPlainTextEdit *m_remark;
    QLabel *m_thumbnail;
    QMenu *m_menu;
};
