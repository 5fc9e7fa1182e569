// The element room's picture library in ProductElement: category rows ("Tree", main ones
// with an empty or NULL LID), element rows ("Basic", LID their category, cRemark the name,
// iImage the picture bytes). Every value is bound.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

class CSQLDataSetBase;

namespace ElementRoomRecords {

struct CategoryRow
{
    QString key;
    QString parent;
    QString name;
};

struct CategoryNode
{
    CategoryRow row;
    QList<CategoryRow> children;
};

struct ElementPicture
{
    QString key;
    QString name;
    QByteArray picture;
};

// The main categories (empty parent) in key order, each with the rows whose parent is its key
// in key order; rows under any other parent are left out. Keys compare as binary text.
QList<CategoryNode> BuildTree(const QList<CategoryRow> &rows);
// The category rows; empty when the statement fails.
QList<CategoryRow> ReadCategories(CSQLDataSetBase &data);
// The elements with a picture filed under the category, in the order the database gives.
QList<ElementPicture> CategoryPictures(CSQLDataSetBase &data, const QString &category);
// The elements with a picture whose name is LIKE the pattern, taken as typed.
QList<ElementPicture> SearchPictures(CSQLDataSetBase &data, const QString &pattern);
// A new category row under parent (empty for a main one); its new key.
QString AddCategory(CSQLDataSetBase &data, const QString &parent, const QString &name);
// A main category: what is filed in its sub-categories, its sub-categories and own elements,
// then its row.
void DeleteMainCategory(CSQLDataSetBase &data, const QString &key);
// A sub-category: what is filed in it, then its row.
void DeleteSubCategory(CSQLDataSetBase &data, const QString &key);
void DeleteElement(CSQLDataSetBase &data, const QString &key);
// A local picture file filed under the category with its file name; its new key.
QString AddLocalPicture(CSQLDataSetBase &data, const QString &category, const QString &path);

// Where a picture of the size is drawn in a box: as large as fits with its aspect, centred
// across the free direction; a null rectangle for a picture without pixels.
QRectF FitInBox(const QSize &box, const QSize &picture);

} // namespace ElementRoomRecords
