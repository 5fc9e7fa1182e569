#include "PatternFileCommands.h"

#include "BrowserQueries.h"
#include "DatabaseErrorStop.h"
#include "ExcludedFolderScope.h"
#include "HistoryCopies.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PathText.h"
#include "RecordStampSave.h"
#include "StoredFileWriter.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "TemplateSheetCopy.h"
#include "platform/PlainFileName.h"
#include "platform/Shell.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"
#include "platform/ado/TableInfo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

PatternFileCommands::PatternFileCommands(TDataModule2 &data, QStringList formTexts)
    : m_data(data), m_texts(std::move(formTexts))
{
    openDocument = [](const QString &path) { Shell::openDocument(path); };
}

QString PatternFileCommands::PastedName(const QString &typed, const QString &sourceExtension) const
{
    const QString name = NameWithExtension(typed, sourceExtension);
    if (!IsPlainFileName(name) || name == sourceExtension)
        SysMgr().RefuseWith(u"文件名称无效：%1"_s.arg(typed));
    return name;
}

QString PatternFileCommands::CopyPatternFile(const QString &sourceKey, const QString &newName)
{
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    const qelvo::ado::TableInfo table = connection.tableInfo(u"TBX_File"_s);
    const QString now = connection.dialect().serverTime();
    const QString key = NewGuidText();
    const QVariant null(QMetaType::fromType<QString>());
    // Columns given a value of their own, by name; every other column is copied.
    const QList<std::pair<QString, QVariant>> given = {{u"MID"_s, key},
                                                       {u"cFileName"_s, newName},
                                                       {u"cMaker"_s, m_data.cUserCode},
                                                       {u"cModifyMan"_s, m_data.cUserCode},
                                                       {u"cPaperState"_s, u"1"_s},
                                                       {u"iFileVersion"_s, 1},
                                                       {u"cStyleNo"_s, null},
                                                       {u"cStyleCode"_s, null},
                                                       {u"cTempletNo"_s, null},
                                                       {u"LID"_s, null},
                                                       {u"cAuditMan"_s, null},
                                                       {u"tAuditDate"_s, null}};
    const QStringList serverTimes{u"tMakeDate"_s, u"tModifyDate"_s, u"tLastAccessTime"_s};
    QStringList columns;
    QStringList sources;
    QVariantList values;
    for (const QString &column : table.columns) {
        columns << column;
        if (serverTimes.contains(column, Qt::CaseInsensitive)) {
            sources << now;
            continue;
        }
        const auto found = std::find_if(given.cbegin(), given.cend(), [&column](const auto &entry) {
            return entry.first.compare(column, Qt::CaseInsensitive) == 0;
        });
        if (found == given.cend()) {
            sources << column;
            continue;
        }
        sources << (found->second.isNull() ? u"NULL"_s : u"?"_s);
        if (!found->second.isNull())
            values << found->second;
    }
    values << sourceKey;
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    ExecuteOrStop(connection,
                  u"INSERT INTO TBX_File (%1) SELECT %2 FROM TBX_File WHERE MID = ?"_s.arg(
                      columns.join(u", "_s), sources.join(u", "_s)),
                  values);
    transaction.commit();
    const QVariant found =
        connection.scalar(u"SELECT COUNT(*) FROM TBX_File WHERE MID = ?"_s, QVariantList{key});
    if (found.toInt() != 1)
        SysMgr().RefuseWith(formText(24));
    SysMgr().SuccessMSNPop(SysMgr().Text(45));
    return key;
}

void PatternFileCommands::DeletePatternFile(const QString &key)
{
    TSysMgr &sys = SysMgr();
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    const qelvo::ado::Recordset row = SelectOrStop(
        connection,
        u"SELECT MID, cAuditMan, LID, cMaker, cFileExt, cFileType_, cFileName FROM TBX_File WHERE MID = ?"_s,
        QVariantList{key});
    if (row.recordCount() == 0)
        sys.RefuseWith(formText(218));
    if (!row.field(u"cAuditMan"_s).toText().isEmpty())
        sys.RefuseWith(formText(85));
    if (row.field(u"cMaker"_s).toText().compare(m_data.cUserCode, Qt::CaseInsensitive) != 0)
        sys.RefuseWith(FormatMessage(formText(66), {QString()}));
    if (!confirm(u"\r\n"_s + sys.DeletedConfirm()))
        return;
    const QString sheet = row.field(u"LID"_s).toText();
    const bool resetsSheet =
        !sheet.isEmpty() &&
        row.field(u"cFileType_"_s).toText().compare(u"Pattern"_s, Qt::CaseInsensitive) == 0;
    const QString now = connection.dialect().serverTime();
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    ExecuteOrStop(connection, u"UPDATE TBX_File SET bIsDelete = 1, tdeletetime = %1 WHERE MID = ?"_s.arg(now),
                  QVariantList{key});
    CopyRowToSlaveTable(key, u"TBX_File"_s);
    ExecuteOrStop(connection, u"DELETE FROM TBX_File WHERE MID = ?"_s, QVariantList{key});
    // A drawing open on the file is refused when it saves, told that the file is gone.
    RaiseStampOrStop(connection, u"TBX_File"_s, key, m_data.cUserCode);
    if (resetsSheet) {
        ExecuteOrStop(connection, u"UPDATE JqTemplete SET cSynchState = NULL, cType = '0' WHERE MID = ?"_s,
                      QVariantList{sheet});
        RaiseStampOrStop(connection, u"JqTemplete"_s, sheet, m_data.cUserCode);
        ExecuteOrStop(
            connection,
            u"INSERT INTO OperationLogFile (MID, LID, cDesc, cMaker, tMakeDate, cOperateType) VALUES "
            u"(?, ?, ?, ?, %1, 'SyncState')"_s.arg(now),
            QVariantList{NewGuidText(), sheet,
                         u"因关联打版文件["_s + row.field(u"cFileName"_s).toText() +
                             u"]被删除，置空同步状态"_s,
                         m_data.cUserCode});
    }
    transaction.commit();
    if (resetsSheet)
        tasksChanged();
    sys.SuccessMSNPop(sys.Text(45));
}

void PatternFileCommands::DeleteSheet(const QString &sheetKey)
{
    TSysMgr &sys = SysMgr();
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    if (sheetKey.isEmpty())
        sys.RefuseWith(formText(218));
    const qelvo::ado::Recordset sheet = SelectOrStop(
        connection, u"SELECT MID, cAuditMan FROM JqTemplete WHERE MID = ?"_s, QVariantList{sheetKey});
    if (sheet.recordCount() == 0)
        sys.RefuseWith(formText(218));
    if (!sheet.field(u"cAuditMan"_s).toText().isEmpty())
        sys.RefuseWith(formText(85));
    const QVariant bound = connection.scalar(
        u"SELECT COUNT(*) FROM TBX_File WHERE LID = ? AND COALESCE(cType, '') NOT IN ('', 'Draw') AND "
        u"cFileExt IN "
        u"(SELECT cName FROM FilePathExt WHERE iType = 0 AND COALESCE(cFileType, '') <> '')"_s,
        QVariantList{sheetKey});
    if (!bound.isValid())
        StopOnDatabaseError(connection);
    if (bound.toInt() > 0)
        sys.RefuseWith(formText(87));
    if (!confirm(u"\r\n"_s + sys.DeletedConfirm()))
        return;
    ExecuteOrStop(connection, u"DELETE FROM JqTemplete WHERE MID = ?"_s, QVariantList{sheetKey});
    tasksChanged();
    sys.SuccessMSNPop(sys.Text(45));
}

bool PatternFileCommands::IgnoreRedState(const QString &key, bool sheet)
{
    TSysMgr &sys = SysMgr();
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    const qelvo::ado::Recordset row = SelectOrStop(
        connection,
        sheet ? u"SELECT MID, cSynchState, cTempleteType AS cVersion FROM JqTemplete WHERE MID = ?"_s
              : u"SELECT MID, LID, cSynchState, cSort AS cVersion FROM TBX_File WHERE MID = ?"_s,
        QVariantList{key});
    if (row.recordCount() == 0)
        sys.RefuseWith(formText(218));
    if (row.field(u"cSynchState"_s).toText() != u"R"_s)
        sys.RefuseWith(u"当前记录的同步状态已变化,请及时刷新"_s);
    BrowserQueries queries(connection);
    const QString target =
        sheet ? queries.GetSortValue(key, 2) : queries.GetSortValue(row.field(u"LID"_s).toText(), 1);
    const QString own = row.field(u"cVersion"_s).toText();
    if (target.isEmpty() || own.compare(target, Qt::CaseInsensitive) == 0)
        return false;
    const QString question =
        sheet ? u"该操作将刷新当前板单的进度版本为:"_s + target + u"，以同步关联的打版文件，是否继续操作?"_s
              : u"该操作将刷新当前文件的进度版本为:"_s + target + u"，以同步关联的板单，是否继续操作?"_s;
    if (!confirmPrompt(question, u"忽略红灯同步状态"_s))
        return false;
    const QString now = connection.dialect().serverTime();
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    ExecuteOrStop(connection,
                  sheet ? u"UPDATE JqTemplete SET cTempleteType = ?, cSynchState = 'G' WHERE MID = ?"_s
                        : u"UPDATE TBX_File SET cSort = ?, cSynchState = 'G' WHERE MID = ?"_s,
                  QVariantList{target, key});
    RaiseStampOrStop(connection, sheet ? u"JqTemplete"_s : u"TBX_File"_s, key, m_data.cUserCode);
    ExecuteOrStop(connection,
                  u"INSERT INTO OperationLogFile (MID, LID, cDesc, cMaker, tMakeDate, cOperateType) VALUES "
                  u"(?, ?, ?, ?, %1, 'SyncState')"_s.arg(now),
                  QVariantList{NewGuidText(), key, u"因进行[忽略红灯同步状态]操作，刷新同步状态（绿灯）"_s,
                               m_data.cUserCode});
    transaction.commit();
    return true;
}

PatternFileCommands::PastedSheet PatternFileCommands::PasteSheet(const QString &copiedKey)
{
    TSysMgr &sys = SysMgr();
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    const qelvo::ado::Recordset source =
        SelectOrStop(connection, u"SELECT * FROM JqTemplete WHERE MID = ?"_s, QVariantList{copiedKey});
    PastedSheet pasted;
    if (copiedKey.isEmpty() || source.recordCount() == 0) {
        sys.WarningMSNPop(formText(229));
        pasted.outcome = Paste::SourceGone;
        return pasted;
    }
    SheetDetails details;
    details.styleNo = source.field(u"cCompStyleNo"_s).toText();
    details.styleType = source.field(u"cStyleType"_s).toText();
    details.styleSeries = source.field(u"cStyleSeries"_s).toText();
    details.progressVersion = source.field(u"cTempleteType"_s).toText();
    details.followUpMan = source.field(u"cMaker"_s).toText();
    if (!Neighbours().completeSheetDetails(details))
        return pasted;
    pasted.key =
        CopyTemplateSheet(copiedKey, details.sheetNo, details.styleNo, details.standardSize, details.sizes,
                          details.followUpMan, details.styleSeries, details.styleType);
    if (pasted.key.isEmpty()) {
        sys.WarningMSNPop(formText(24));
        return pasted;
    }
    pasted.outcome = Paste::Done;
    pasted.styleType = details.styleType;
    pasted.styleSeries = details.styleSeries;
    pasted.styleNo = details.styleNo;
    return pasted;
}

PatternFileCommands::Paste PatternFileCommands::PastePatternFile(const QString &copiedKey,
                                                                 const QString &hint)
{
    const qelvo::ado::Recordset source = SelectOrStop(
        m_data.ADOConnection1(), u"SELECT MID, cFileExt, cFileType_ FROM TBX_File WHERE MID = ?"_s,
        QVariantList{copiedKey});
    if (copiedKey.isEmpty() || source.recordCount() == 0) {
        SysMgr().WarningMSNPop(formText(245));
        return Paste::SourceGone;
    }
    const QString extension = source.field(u"cFileExt"_s).toText();
    QString typed;
    if (!Neighbours().nameDesignFile(extension, typed))
        return Paste::Cancelled;
    const QString name = PastedName(typed, extension);
    const bool saveAs =
        StoredFileWriter::isPatternProject(extension) &&
        confirmPrompt(QStringList{formText(247), formText(248), formText(249), formText(250)}.join(u"\r\n"_s),
                      hint);
    if (saveAs)
        OpenForSaveAs(copiedKey, name);
    else
        CopyPatternFile(copiedKey, name);
    return Paste::Done;
}

void PatternFileCommands::OpenForSaveAs(const QString &sourceKey, const QString &newName)
{
    const QString folder = m_data.options().programFolder + u"/TempFolder/"_s;
    QDir().mkpath(folder);
    const qelvo::ado::Recordset source =
        SelectOrStop(m_data.ADOConnection1(), u"SELECT iFile, iImage FROM TBX_File WHERE MID = ?"_s,
                     QVariantList{sourceKey});
    const QByteArray bytes = source.field(u"iFile"_s).toBytes();
    if (source.recordCount() == 0 || bytes.isEmpty())
        SysMgr().RefuseWith(formText(251));
    {
        const ExcludedFolderScope excluded(folder);
        StoredFileWriter::writeWithPicture(folder + newName, bytes, source.field(u"iImage"_s).toBytes(),
                                           QDateTime());
        openDocument(folder + newName);
    }
}
