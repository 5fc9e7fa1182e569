// The size template dialog (650 "尺寸模板"): a modeless picker of measurement positions for
// size labels and the editor of the size templates it picks from. The tree 1237 holds the size
// categories (JqNormalType under the size root), read a level at a time as items are selected
// or expanded; the list 1238 the JqSizeTemplete rows of the selected category. "确定" or a
// double click on a row takes the row's position (column 1), size (5) and quality requirement
// (4), hides the dialog and hands the three texts to the text input dialog that opened it.
// The context menus 960 (tree) and 961 (list) add, edit and delete categories and rows
// through CSizeTemplateEditDlg. One instance serves the whole run.
#pragma once

#include "SizeTypeNode.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class CQoViewHost;
class CReportCtrl;
class CSizeTemplateEditDlg;
class CTextInputDlg;
class QTreeWidget;
class QTreeWidgetItem;

class CSizeTemplateDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 650;
    static constexpr int TreeMenu = 960;
    static constexpr int ListMenu = 961;
    static constexpr const char *RootKey = "F4D4285F-AE97-4B0A-9013-905CB2260304";
    // The columns of the list; the last, hidden, holds the row's MID.
    enum Column : int
    {
        ColumnCode,
        ColumnPosition,
        ColumnPositionEN,
        ColumnTolerance,
        ColumnRequirement,
        ColumnSize,
        ColumnUnit,
        ColumnKey,
    };
    enum Command : int
    {
        CommandNewSubcategory = 33061,
        CommandEditCategory = 33062,
        CommandDeleteCategory = 33063,
        CommandNewSize = 33064,
        CommandEditSize = 33065,
        CommandDeleteSize = 33066,
        CommandNewTopCategory = 33067,
    };

    CSizeTemplateDlg(CQoViewHost &host, QWidget *parent);
    ~CSizeTemplateDlg() override;

    void SetNotifyTarget(CTextInputDlg *target);
    QTreeWidget *tree() const { return m_tree; }
    CReportCtrl *list() const { return m_list; }

    // "确定": without a selected row it shows 61906.
    void OnOK();
    // "取消": only hides.
    void OnCancel();
    // A double click on the list: picks the selected row, nothing without one.
    void OnListDoubleClick();
    // The commands of the two context menus.
    void OnCommand(int command);

    QString m_strResultPosition;
    QString m_strResultSize;
    QString m_strResultRequirement;

    // Runs an editor modally; tests answer in its place.
    std::function<int(CSizeTemplateEditDlg &)> m_runEditor;

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    CQoViewHost &m_host;
    // Reads the children of key (the root for an empty key) under parent (the top level for
    // none), in place of the parent's placeholder.
    void LoadCategories(QTreeWidgetItem *parent, const QString &key);
    void LoadSizes(const QString &category);
    void OnCategoryChanged(QTreeWidgetItem *item);
    void OnItemExpanded(QTreeWidgetItem *item);
    // Empties the tree and the list and reads the top categories again.
    void ReloadTopCategories();
    void SetHeadings();
    void Pick(int row);
    void ShowMenu(int number);
    SizeTypeNode *NodeOf(const QTreeWidgetItem *item) const;
    // The editor's run; true for IDOK.
    bool RunEditor(CSizeTemplateEditDlg &editor);
    bool Confirmed();
    // The selected category when the list shows none of its sizes; null without one, or
    // after the refusal when the list holds rows.
    SizeTypeNode *CategoryWithoutSizes(const char *refusal);
    // The selected category's item; null after "请先选择尺寸类别".
    QTreeWidgetItem *SizeCategory();
    // Runs a size editor for the category; on IDOK the category's sizes are read again.
    void RunSizeEditor(CSizeTemplateEditDlg &editor, const QString &category);

    void OnNewCategory(int mode);
    void OnEditCategory();
    void OnDeleteCategory();
    void OnNewSize();
    void OnEditSize();
    void OnDeleteSize();

    QTreeWidget *m_tree;
    CReportCtrl *m_list;
    QPointer<CTextInputDlg> m_pNotify;
    std::vector<std::unique_ptr<SizeTypeNode>> m_nodes;
};
