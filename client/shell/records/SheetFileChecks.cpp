#include "SheetFileChecks.h"

#include "DatabaseErrorStop.h"
#include "MessageFormat.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Recordset.h"

namespace {

qelvo::ado::Recordset openRows(const QString &sql, const QVariantList &values)
{
    return SelectOrStop(DataModule2().ADOConnection1(), sql, values);
}

QString text(const qelvo::ado::Recordset &rows, const char *column)
{
    return rows.field(QString::fromLatin1(column)).toText();
}

} // namespace

QString PatternFileCondition()
{
    return QStringLiteral("f.cType <> '' AND f.cType <> 'Draw' AND f.cFileExt IN "
                          "(SELECT cName FROM FilePathExt WHERE iType = 0 AND cFileType = 'Pattern')");
}

void ShowFilesOfKindForSheet(const QString &kind, const QString &sheetMID)
{
    const bool pattern = kind.compare(u"Pattern", Qt::CaseInsensitive) == 0;
    const bool spec = kind.compare(u"Spec", Qt::CaseInsensitive) == 0;
    const QString select = QStringLiteral("SELECT f.MID, f.cFileName, f.cMaker, f.tMakeDate FROM TBX_File f "
                                          "WHERE f.LID = ? AND ");
    QVariantList values = {sheetMID};
    QString condition;
    if (pattern) {
        condition = PatternFileCondition();
    } else {
        condition = QStringLiteral("f.cType = 'Draw' AND f.cFileType = ?");
        values << (spec ? QStringLiteral("Spec") : QStringLiteral("WorkUp"));
    }
    const qelvo::ado::Recordset rows = openRows(select + condition, values);
    if (rows.recordCount() == 0)
        return;
    TSysMgr &sys = SysMgr();
    const QString kindWord = sys.Text(pattern ? 66 : spec ? 70 : 71);
    const QString message = (pattern ? sys.Text(151) : QString()) +
                            FormatMessage(sys.Text(152), {kindWord, text(rows, "cFileName")}) + u'\n' +
                            FormatMessage(sys.Text(148), {text(rows, "cMaker")}) + u'\n' +
                            FormatMessage(sys.Text(153), {text(rows, "tMakeDate")});
    sys.RefuseWith(message);
}

int CountTemplatesWithoutFiles()
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM JqTemplete a "
                                       "WHERE (a.cTempleteMan = ? OR COALESCE(a.cTempleteMan, '') = '') "
                                       "AND NOT EXISTS (SELECT 1 FROM TBX_File f WHERE f.LID = a.MID "
                                       "AND f.LID <> '' AND ") +
                        PatternFileCondition() + u')';
    const qelvo::ado::Recordset rows = openRows(sql, {DataModule2().cUserCode});
    const int count = rows.field(0).toInt();
    if (count == 0)
        SysMgr().RefuseWith(SysMgr().Text(46));
    return count;
}

SheetPatternFile DescribeSheetPatternFile(const QString &sheetMID)
{
    const qelvo::ado::Recordset rows =
        openRows(QStringLiteral("SELECT MID, cFileName, cMaker, tLastAccessTime, cSort FROM TBX_File "
                                "WHERE cFileType_ IN ('Pattern', 'Grading') AND LID = ?"),
                 {sheetMID});
    if (rows.recordCount() == 0)
        return {};
    TSysMgr &sys = SysMgr();
    return {text(rows, "MID"),
            QStringList{sys.Text(147), FormatMessage(sys.Text(148), {text(rows, "cMaker")}),
                        FormatMessage(sys.Text(149), {text(rows, "tLastAccessTime")}),
                        FormatMessage(sys.Text(150), {text(rows, "cSort")})}
                .join(u'\n')};
}

QString FindSheetDrawingOfType(const QString &fileType, const QString &sheetKey)
{
    const qelvo::ado::Recordset rows = openRows(
        QStringLiteral("SELECT MID FROM TBX_File WHERE cFileType = ? AND cType = 'Draw' AND LID = ?"),
        {fileType, sheetKey});
    return rows.recordCount() > 0 ? text(rows, "MID") : QString();
}
