#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class ClientDataSet;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TPublicFrm;
class TypeTreeView;

// Page 1 of the general dialog: one category tree of JqNormalType, found by its root name,
// browsed, picked from (double-click), edited and, for the style tree and the user
// "Admin", reordered by dragging a node onto a sibling. Every save, delete and drop
// reloads the tree from the database.
class TypeTreePage final : public QWidget
{
    Q_OBJECT
public:
    struct TickedItem
    {
        QString name;
        QString remark;
    };

    TypeTreePage(TPublicFrm &frame, QWidget *parent);
    ~TypeTreePage() override;

    // Edit mode shows the tool bar; pick mode (hidden) lists the tree without its root.
    void setToolBarShown(bool shown) { m_toolBarShown = shown; }
    bool toolBarShown() const { return m_toolBarShown; }
    bool editing() const { return m_editing; }

    ClientDataSet &Qry_Type() const { return *m_types; }
    TypeTreeView *dxDBTreeView1() const { return m_tree; }
    QToolBar *ToolBar1() const { return m_toolBar; }
    QLineEdit *cTypeNoBox() const { return m_code; }
    QLineEdit *cTypeNameBox() const { return m_name; }
    QLineEdit *cDescBox() const { return m_remark; }
    QLineEdit *parentNameBox() const { return m_parentName; }
    QLabel *dragHint() const { return m_dragHint; }
    QLabel *levelHint() const { return m_levelHint; }
    QTreeWidget *selectionList() const { return m_selList; }
    QAction *action(const QString &name) const;

    // The text of the selected node; empty without one.
    QString selectedText() const;
    // Makes the node of the key the selected node and the data set's current row.
    bool selectNode(const QString &key);
    // The ticked items of the side list.
    QList<TickedItem> tickedItems() const;

    void cxTabSheet2Show();
    void tbAddClick();
    void tbEditClick();
    void tbSaveClick();
    void tbCancelClick();
    void tbDeleteClick();
    void dxDBTreeView1Click();
    void dxDBTreeView1DblClick();
    // The drag starts on the node: it is remembered with its parent and level.
    void dxDBTreeView1MouseDown(QTreeWidgetItem *item);
    bool dxDBTreeView1DragOver(const QString &dragged, const QString &target) const;
    void dxDBTreeView1DragDrop(const QString &dragged, const QString &target);
    void cxButton57Click();

private:
    bool isStyleTree() const;
    bool dragAllowed() const;
    void ensureRoot();
    void loadTree();
    void buildTree();
    void SetTreeEditState(bool editing);
    void warnAndFocus(int message, QWidget *box);
    QTreeWidgetItem *selectedItem() const;
    int selectedLevel() const;
    void renameStatements(const QString &oldName, const QString &newName, int level, QStringList &sql,
                          QList<QVariantList> &values) const;

    TPublicFrm &m_frame;
    ClientDataSet *m_types;
    ClientDataSet *m_items;
    QToolBar *m_toolBar;
    TypeTreeView *m_tree;
    QWidget *m_editPanel;
    QLineEdit *m_code;
    QLineEdit *m_name;
    QLineEdit *m_remark;
    QLineEdit *m_parentName;
    QLabel *m_dragHint;
    QLabel *m_levelHint;
    QWidget *m_side;
    QTreeWidget *m_selList;
    QMenu *m_menu;
    QString m_parentKey;
    QString m_draggedKey;
    QString m_draggedParent;
    int m_draggedLevel = -1;
    bool m_toolBarShown = true;
    bool m_editing = false;
    bool m_inserting = false;
};
