#pragma once

#include "SheetDetails.h"
#include "TBindFrm.h"
#include "UploadedFileSave.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class ClientDataSet;
class DataSetGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// "拖动上传后编辑文件信息": completes the rows a drop upload stored (template sheet, style
// number, classification and series) in cached edits that reach the database only with the
// save; pattern files must end up bound to a sheet. One file shows the single page, several
// the list page.
class TEditFileInfoAfterFragFileFrm final : public QDialog
{
    Q_OBJECT
public:
    enum Message
    {
        CancelQuestion = 0,
        PatternNeedsSheet = 1,
        NamedPatternNeedsSheet = 2,
        OnlyPatternsBind = 4,
        ChooseSheetTitle = 5,
        NewSheetFailed = 6,
        ChooseSeries = 7,
        OnlyTypeColumns = 8,
        NoRows = 9,
        OneFilePerSheet = 10,
        MessageCount
    };
    enum class Page
    {
        Single,
        List
    };

    explicit TEditFileInfoAfterFragFileFrm(QWidget *parent = nullptr);
    ~TEditFileInfoAfterFragFileFrm() override;

    QStringList Ary_Txt;
    Page page = Page::Single;
    QStringList derivedKeys; // rows whose sheet number was derived from the file name

    // Seams: the sheet picker, the sheet-details page, the category-tree page and the
    // confirmation (text, caption).
    std::function<std::optional<BoundSheet>(const QString &caption)> chooseSheet;
    std::function<bool(SheetDetails &details)> completeSheetDetails;
    std::function<void(const QString &caption, const QString &rootTypeName)> editCategoryTree;
    std::function<bool(const QString &text, const QString &caption)> confirm;

    ClientDataSet &ADOQuery1() const { return *m_rows; }
    QTreeWidget *dxDBTreeView4() const { return m_tree; }
    DataSetGrid *cxGrid6DBTableView1() const { return m_grid; }

    // Opens the rows of the keys in cached edits; the page by their number.
    bool LoadRows(const QStringList &keys);
    void LoadTypeTree();

    void BindExistingSheet();
    void CreateSheetAndBind();
    void ClearSheet(); // the list's third button
    void Lbl_ClearClick();
    // A double click on the type tree's node.
    void chooseSeries(QTreeWidgetItem *node);
    void cxButton51Click();
    // "向下复制" with the grid's focused column.
    void N1Click(const QString &focusedField);
    void cxButton1Click();
    void cxButton49Click();
    void cxButton48Click();
    // The close box and Escape: Cancel without the question, every edit discarded.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void InitMessages();
    void cxTabSheet41Show();
    bool isPatternRow() const;
    QString text(const QString &field) const;
    void setFields(const QList<std::pair<QString, QVariant>> &values);
    void leaveDerived();
    void takeSheetTypes(const QString &styleType, const QString &styleSeries);
    void showCurrentRow();
    bool saveList();
    bool writeAll(const QList<UploadedFileSave::DerivedSheet> &derived, const QStringList &started);

    ClientDataSet *m_rows;
    UploadedFileSave m_save;
    QStackedWidget *m_pages;
    DataSetGrid *m_grid;
    QTreeWidget *m_tree;
    QLineEdit *m_fileName;
    QLineEdit *m_sheetNo;
    QLineEdit *m_styleNo;
    QLineEdit *m_styleType;
    QLineEdit *m_styleSeries;
    QLabel *m_required;
    QToolButton *m_bindButton;
    QToolButton *m_newSheetButton;
    QLabel *m_clearLink;
    QPushButton *m_deriveButton;
    bool m_decided = false;
};
