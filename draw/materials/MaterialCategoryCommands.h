// The category commands of the materials panel on its category tree: add a top-level or a
// sub-category (kind locked at "辅料"), edit one, delete one with its subtree and the user's
// materials filed under it. Each item's text is the category name and its data the key. The
// panel routes its menu commands here and repaints its pictures after a delete.
#pragma once

#include <QString>

#include <functional>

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

    MaterialCategoryCommands(MaterialContext &context, QTreeWidget &tree) : m_context(context), m_tree(tree)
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
    MaterialContext &m_context;
    QTreeWidget &m_tree;
};
