// The category commands of a panel's category tree: add a top-level or a sub-category (kind
// locked: "辅料" for the materials panel, "面料" for the texture-fill work panel), edit one,
// delete one with its subtree and the materials filed under it (the user's in the materials
// panel, everyone's in the work panel). Each item's text is the category name and its data the key. The
// panel routes its menu commands here and repaints its pictures after a delete.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CMatTypeDlg;
class MaterialContext;
struct MaterialCategory;
class QTreeWidget;
class QTreeWidgetItem;

class MaterialCategoryCommands
{
public:
    enum Command
    {
        AddTopCommand = 32971,
        AddSubCommand = 32972,
        EditCommand = 32973,
        DeleteCommand = 32974,
    };

    enum class Kind
    {
        Hardware,
        Fabric,
    };

    MaterialCategoryCommands(MaterialContext &context, QTreeWidget &tree, Kind kind = Kind::Hardware)
        : m_context(context), m_tree(tree), m_kind(kind)
    {
    }

    static QString KeyOf(const QTreeWidgetItem *item);
    // The category dialog in edit mode over the item's stored row; true on OK, with the
    // category's key, code, name, unit and kind text as typed.
    static bool AskEdit(MaterialContext &context, const QTreeWidgetItem *item, MaterialCategory &category);
    static void SetKey(QTreeWidgetItem *item, const QString &key);

    // Runs one of the four commands; false for another number.
    bool Run(int command);
    void OnAddTopCategory();
    void OnAddSubCategory();
    void OnEditCategory();
    void OnDeleteCategory();

    // Runs after a delete (the panel counts its pictures and shows their first page).
    std::function<void()> m_afterDelete;

private:
    void LockKind(CMatTypeDlg &dialog) const;

    MaterialContext &m_context;
    QTreeWidget &m_tree;
    Kind m_kind;
};
