/*
 * Looks up themes and their pictures on the caller's data set and copies the rows into plain
 * lists. CurrentThemeKey goes from the design task to a theme name and from there to the theme's
 * key, which is the key ListPictures expects. ReadThemeTree loads all themes in one pass and
 * groups them by type; its keys come from the same column, so they fit ListPictures too.
 */
#include "ThemePictureRecords.h"

#include "libs/sqldb/CSQLDataSetBase.h"

namespace ThemePictureRecords {

namespace {

// The first row's column of a statement with one bound value; empty without a row.
QString FirstValue(CSQLDataSetBase &data, const QString &sql, const QString &value, const QString &column)
{
    if (!data.ExecSql(sql, SqlParameters(QVariantList{value})))
        return {};
    return data.GetFieldValue(column);
}

} // namespace

QString CurrentThemeKey(CSQLDataSetBase &data, const QString &designTaskKey)
{
    if (designTaskKey.isEmpty())
        return {};
    // The task holds the theme's name, not its key, hence the second lookup. If two themes share
    // the name, the first row returned wins, and the statement sets no order.
    const QString theme = FirstValue(data, QStringLiteral("SELECT cTheme FROM MarketAnalysis WHERE MID = ?"),
                                     designTaskKey, QStringLiteral("cTheme"));
    if (theme.isEmpty())
        return {};
    return FirstValue(data, QStringLiteral("SELECT MID FROM FashionManage WHERE cTheme = ?"), theme,
                      QStringLiteral("MID"));
}

QList<ThemePicture> ListPictures(CSQLDataSetBase &data, const QString &themeKey, Listing listing)
{
    QList<ThemePicture> pictures;
    if (themeKey.isEmpty())
        return pictures;
    // Just the operator is put in as text; the type itself is bound. COALESCE turns a null type
    // into an empty one, for which <> holds; a bare null would fail both tests and its row would
    // appear in neither listing.
    const QString typeTest =
        listing == Listing::ReferenceSources ? QStringLiteral("=") : QStringLiteral("<>");
    const QString sql = QStringLiteral("SELECT MID, cName, cDesc, cType, iPic FROM FashionThemePlate "
                                       "WHERE LID = ? AND iPic IS NOT NULL AND COALESCE(cType, '') ") +
                        typeTest + QStringLiteral(" ? ORDER BY cName");
    if (!data.ExecSql(sql, SqlParameters(QVariantList{themeKey, QStringLiteral("PicSrc")})))
        return pictures;
    for (; !data.IsEof(); data.MoveNext()) {
        ThemePicture picture{data.GetFieldValue(QStringLiteral("MID")),
                             data.GetFieldValue(QStringLiteral("cName")),
                             data.GetFieldValue(QStringLiteral("cDesc")),
                             data.GetFieldValue(QStringLiteral("cType")),
                             {}};
        std::unique_ptr<MemoryStream> stream;
        data.DaoReadSteamFromDatabase(QStringLiteral("iPic"), stream);
        if (stream)
            picture.picture = stream->data();
        pictures << picture;
    }
    return pictures;
}

ThemeTree ReadThemeTree(CSQLDataSetBase &data)
{
    ThemeTree tree;
    if (!data.ExecSql(QStringLiteral("SELECT MID, cType, cTheme FROM FashionManage ORDER BY cType, cTheme")))
        return tree;
    for (; !data.IsEof(); data.MoveNext()) {
        const QString type = data.GetFieldValue(QStringLiteral("cType"));
        // The database may sort types without case: a theme goes under its own type's node.
        auto node = std::find_if(tree.types.begin(), tree.types.end(),
                                 [&type](const ThemeType &known) { return known.type == type; });
        if (node == tree.types.end()) {
            tree.types << ThemeType{type, {}, {}};
            // Appending can move the list's elements and so invalidates node, which is taken again
            // from the new end.
            node = std::prev(tree.types.end());
        }
        // The key is added before the number is taken, so the new size is the number itself: the
        // third theme read gets 3 and its key is keys[2], even if its type's node was made for the
        // first theme.
        tree.keys << data.GetFieldValue(QStringLiteral("MID"));
        node->themes << data.GetFieldValue(QStringLiteral("cTheme"));
        node->numbers << int(tree.keys.size());
    }
    data.Close();
    return tree;
}

} // namespace ThemePictureRecords
