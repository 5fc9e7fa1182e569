#include "RelatedDrawingRows.h"

#include "draw/shell/CSketchloomApp.h"

DrawingRows CollectDrawingRows(const QString &sql, const SqlParameters &parameters)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    DrawingRows rows;
    if (data.ExecSql(sql, parameters)) {
        for (; !data.IsEof(); data.MoveNext())
            rows.emplace(data.GetFieldValue(QStringLiteral("MID")),
                         data.GetFieldValue(QStringLiteral("LID")));
    }
    data.Close();
    return rows;
}

DrawingRows StyleColorSchemeRows(const QString &styleKey)
{
    return CollectDrawingRows(
        QStringLiteral(
            "SELECT MID, LID FROM TBX_File WHERE cType = 'Draw' AND cFileType = 'Color' AND LID IN "
            "(SELECT MID FROM TBX_File WHERE cType = 'Draw' AND cFileType = 'ProductStyle' AND LID = ?)"),
        SqlParameters(QVariantList{styleKey}));
}

DrawingRows StyleMatchRows(const QString &styleKey)
{
    return CollectDrawingRows(
        QStringLiteral("SELECT MID, LID FROM TBX_File WHERE MID IN "
                       "(SELECT DISTINCT cMatchFileMID FROM QoStyleByStyle WHERE cMainID = ?)"),
        SqlParameters(QVariantList{styleKey}));
}

QSet<QString> StyleColorSchemeKeys(const QString &styleKey)
{
    QSet<QString> keys;
    for (const auto &row : StyleColorSchemeRows(styleKey))
        keys.insert(row.first);
    return keys;
}
