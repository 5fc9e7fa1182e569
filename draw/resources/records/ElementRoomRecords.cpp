/*
 * Reads and edits a two-level picture library kept in one table, where cType tells category rows
 * from element rows and LID points to the row above. Categories are read flat and arranged in
 * memory by BuildTree, so their query needs no order. The two picture queries share one helper and
 * differ only in their condition. Deletions work from the lowest level up. Nothing is kept between
 * calls except the cursor of the data set passed in.
 */
#include "ElementRoomRecords.h"

#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace ElementRoomRecords {

namespace {

// Compares the UTF-8 bytes, so the order does not depend on the locale: "B" (byte 66) comes before
// "a" (byte 97).
bool KeyOrder(const CategoryRow &a, const CategoryRow &b)
{
    return a.key.toUtf8() < b.key.toUtf8();
}

// The condition becomes part of the SQL text, so it must be a fixed fragment with exactly one "?",
// which the value fills.
QList<ElementPicture> ReadPictures(CSQLDataSetBase &data, const QString &condition, const QString &value)
{
    QList<ElementPicture> pictures;
    // The count and the selection share this text and its parameter, so both speak of the same
    // rows.
    const QString where =
        QStringLiteral(" FROM ProductElement WHERE cType = 'Basic' AND iImage IS NOT NULL AND ") + condition;
    const SqlParameters parameters(QVariantList{value});
    const long count = data.GetRowsCount(QStringLiteral("SELECT COUNT(*)") + where, parameters);
    if (count <= 0 || !data.ExecSql(QStringLiteral("SELECT MID, cRemark, iImage") + where, parameters))
        return pictures;
    // The count taken beforehand also caps the loop, so the list cannot grow past it.
    for (; !data.IsEof() && pictures.size() < count; data.MoveNext()) {
        ElementPicture picture;
        picture.key = data.GetFieldValue(QStringLiteral("MID"));
        picture.name = data.GetFieldValue(QStringLiteral("cRemark"));
        std::unique_ptr<MemoryStream> stream;
        data.DaoReadSteamFromDatabase(QStringLiteral("iImage"), stream);
        // Without a stream the element is still listed, with its key and name and an empty
        // picture.
        if (stream)
            picture.picture = stream->data();
        pictures.append(picture);
    }
    return pictures;
}

void Exec(CSQLDataSetBase &data, const QString &sql, const QString &value)
{
    data.ExecSql(sql, SqlParameters(QVariantList{value}));
}

} // namespace

QList<CategoryNode> BuildTree(const QList<CategoryRow> &rows)
{
    QList<CategoryRow> sorted = rows;
    // A stable sort leaves rows with equal keys in the order they were read.
    std::stable_sort(sorted.begin(), sorted.end(), KeyOrder);
    QList<CategoryNode> roots;
    for (const CategoryRow &row : sorted) {
        if (row.parent.isEmpty())
            roots.append(CategoryNode{row, {}});
    }
    // Needs a second pass because a child may sort before its parent: with parent "b" and child
    // "a", the root "b" must already be in the list when "a" is placed.
    for (const CategoryRow &row : sorted) {
        if (row.parent.isEmpty())
            continue;
        for (CategoryNode &root : roots) {
            if (root.row.key == row.parent) {
                root.children.append(row);
                // If two roots share a key, the first takes all the children and the other gets
                // none.
                break;
            }
        }
    }
    return roots;
}

QList<CategoryRow> ReadCategories(CSQLDataSetBase &data)
{
    QList<CategoryRow> rows;
    if (!data.ExecSql(QStringLiteral("SELECT MID, LID, cRemark FROM ProductElement WHERE cType = 'Tree'")))
        return rows;
    for (; !data.IsEof(); data.MoveNext()) {
        rows.append({data.GetFieldValue(QStringLiteral("MID")), data.GetFieldValue(QStringLiteral("LID")),
                     data.GetFieldValue(QStringLiteral("cRemark"))});
    }
    return rows;
}

QList<ElementPicture> CategoryPictures(CSQLDataSetBase &data, const QString &category)
{
    return ReadPictures(data, QStringLiteral("LID = ?"), category);
}

QList<ElementPicture> SearchPictures(CSQLDataSetBase &data, const QString &pattern)
{
    return ReadPictures(data, QStringLiteral("cRemark LIKE ?"), pattern);
}

QString AddCategory(CSQLDataSetBase &data, const QString &parent, const QString &name)
{
    // The key is made here, so the caller gets it without reading the row back.
    const QString key = AfxGuidToString();
    data.ExecSql(
        QStringLiteral("INSERT INTO ProductElement (MID, LID, cType, cRemark) VALUES (?, ?, 'Tree', ?)"),
        SqlParameters(QVariantList{key, parent, name}));
    return key;
}

void DeleteMainCategory(CSQLDataSetBase &data, const QString &key)
{
    // Must run first: the inner selection finds the sub-categories by their own rows, which the
    // next statement deletes.
    Exec(data,
         QStringLiteral("DELETE FROM ProductElement WHERE COALESCE(LID, '') IN "
                        "(SELECT MID FROM ProductElement WHERE COALESCE(LID, '') = ?)"),
         key);
    Exec(data, QStringLiteral("DELETE FROM ProductElement WHERE COALESCE(LID, '') = ?"), key);
    Exec(data, QStringLiteral("DELETE FROM ProductElement WHERE MID = ?"), key);
}

void DeleteSubCategory(CSQLDataSetBase &data, const QString &key)
{
    Exec(data, QStringLiteral("DELETE FROM ProductElement WHERE COALESCE(LID, '') = ?"), key);
    Exec(data, QStringLiteral("DELETE FROM ProductElement WHERE MID = ?"), key);
}

void DeleteElement(CSQLDataSetBase &data, const QString &key)
{
    Exec(data, QStringLiteral("DELETE FROM ProductElement WHERE MID = ?"), key);
}

QString AddLocalPicture(CSQLDataSetBase &data, const QString &category, const QString &path)
{
    const QString key = AfxGuidToString();
    data.DaoSaveBasicToElement(key, category, path, QStringLiteral("Basic"), QFileInfo(path).fileName());
    return key;
}

QRectF FitInBox(const QSize &box, const QSize &picture)
{
    const double w = picture.width(), h = picture.height(), bw = box.width(), bh = box.height();
    if (w <= 0.0 || h <= 0.0)
        return QRectF();
    // The smaller of the two scales decides. A 50 x 50 picture in a 100 x 200 box has scales 4
    // (height) and 2 (width), so the width is filled: the height becomes 100 and the top 50.
    if (bh / h > bw / w) {
        const double height = h * bw / w;
        return QRectF(0.0, (bh - height) / 2.0, bw, height);
    }
    // Here the height is the tighter side: a 100 x 100 picture in a 200 x 100 box gets width 100
    // and left edge 50. Equal scales also end here and fill the box with no margin.
    const double width = w * bh / h;
    return QRectF((bw - width) / 2.0, 0.0, width, bh);
}

} // namespace ElementRoomRecords
