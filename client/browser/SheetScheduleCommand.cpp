#include "SheetScheduleCommand.h"

#include "DatabaseErrorStop.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "RecordStampSave.h"
#include "RowCommandContext.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Dialect.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool notYetSet(const QString &type)
{
    return type.isEmpty() || type == u" "_s;
}

QVariant dateValue(const std::optional<QDate> &date)
{
    return date ? QVariant(*date) : QVariant();
}

// Sends WM_TASKS_CHANGED when the notice command ends, however it ends.
class TasksChangedAtEnd
{
public:
    explicit TasksChangedAtEnd(RowCommandContext &context) : m_context(context) {}
    ~TasksChangedAtEnd() { m_context.tasksChanged(); }
    TasksChangedAtEnd(const TasksChangedAtEnd &) = delete;
    TasksChangedAtEnd &operator=(const TasksChangedAtEnd &) = delete;

private:
    RowCommandContext &m_context;
};

} // namespace

SheetScheduleCommand::SheetScheduleCommand(RowCommandContext &context) : m_context(context)
{
    scheduleSheet = [](const QString &patternMaster) -> std::optional<SheetSchedule> {
        TPublicFrm2 window;
        window.page = TPublicFrm2::Page::Scheduling;
        SheetSchedule values;
        values.patternMaster = patternMaster;
        window.setSchedule(values);
        if (window.exec() != QDialog::Accepted)
            return std::nullopt;
        return window.schedule();
    };
    pickUser = [](const QString &mode, const QString &caption) {
        return Neighbours().pickUser(nullptr, mode, caption);
    };
}

SheetScheduleCommand::Sheet SheetScheduleCommand::readSheet(const QString &sheetKey)
{
    TSysMgr &sys = SysMgr();
    if (sheetKey.isEmpty())
        sys.RefuseWith(m_context.formText(218));
    qelvo::ado::Recordset row = SelectOrStop(
        m_context.data.ADOConnection1(),
        u"SELECT MID, cAuditMan, cType, cTempleteMan, cTempPlaner, tTempPlanDate FROM JqTemplete WHERE MID = ?"_s,
        QVariantList{sheetKey});
    if (row.recordCount() == 0) {
        sys.WarningMSNPop(m_context.formText(77));
        m_context.refreshList();
        StopSilently();
    }
    if (!row.field(u"cAuditMan"_s).toText().isEmpty())
        sys.RefuseWith(m_context.formText(85));
    return {sheetKey, row.field(u"cType"_s).toText(), row.field(u"cTempleteMan"_s).toText(),
            row.field(u"cTempPlaner"_s).toText(), row.field(u"tTempPlanDate"_s).toText()};
}

void SheetScheduleCommand::N_TemplateOrderClick(const QString &sheetKey, const QString &caption,
                                                const QString &hint)
{
    const Sheet sheet = readSheet(sheetKey);
    if (!sheet.type.isEmpty() && sheet.type != u"0"_s)
        SysMgr().RefuseWith(SysMgr().Text(122));
    if (caption == u"样板排期"_s)
        schedule(sheet, caption);
    else
        cancelSchedule(sheet, hint);
}

void SheetScheduleCommand::schedule(const Sheet &sheet, const QString &caption)
{
    if (!sheet.patternMaster.isEmpty() &&
        !m_context.confirm(
            u"当前板单已作后续打版工作通告,是否重新排期？\r\n纸样师傅："_s + sheet.patternMaster, caption))
        return;
    const std::optional<SheetSchedule> values = scheduleSheet(sheet.patternMaster);
    if (!values)
        return;
    qelvo::ado::Connection &connection = m_context.data.ADOConnection1();
    const QString now = connection.dialect().serverTime();
    const QString user = m_context.data.cUserCode;
    QString sets =
        u"cTempleteMan = ?, cTempPlaner = ?, cPTAuditMan = ?, tPaperTempState = ?, tTechnicDate = ?, "
        "tTempleteDate = ?, tTempPlanDate = %1, tPTtAuditDate = %1"_s.arg(now);
    QVariantList bound = {values->patternMaster,
                          user,
                          user,
                          dateValue(values->patternDate),
                          dateValue(values->sampleDate),
                          dateValue(values->requiredDate)};
    if (!values->sampleMaster.isEmpty()) {
        sets += u", cTechnician = ?"_s;
        bound << values->sampleMaster;
    }
    if (sheet.type.isEmpty())
        sets += u", cType = '0'"_s;
    bound << sheet.key;
    ExecuteRaisingStampOrStop(connection, u"UPDATE JqTemplete SET %1 WHERE MID = ?"_s.arg(sets), bound,
                              u"JqTemplete"_s, sheet.key, user);
    m_context.returnToRow(sheet.key);
    SysMgr().SuccessMSNPop(SysMgr().Text(45));
    sendTaskNotice(values->patternMaster);
}

void SheetScheduleCommand::cancelSchedule(const Sheet &sheet, const QString &hint)
{
    const QString question = u"确定取消样板排期？\r\n纸样师傅："_s + sheet.patternMaster + u"\r\n排期人："_s +
                             sheet.planner + u"\r\n排期时间："_s + sheet.planned;
    if (!m_context.confirm(question, hint))
        return;
    ExecuteRaisingStampOrStop(
        m_context.data.ADOConnection1(),
        u"UPDATE JqTemplete SET cTempleteMan = NULL, cTempPlaner = NULL, tTempPlanDate = NULL, "
        "cPTAuditMan = NULL, tPTtAuditDate = NULL, tPaperTempState = NULL, tTechnicDate = NULL, "
        "tTempleteDate = NULL, cType = CASE WHEN cType = '0' THEN NULL ELSE cType END WHERE MID = ?"_s,
        QVariantList{sheet.key}, u"JqTemplete"_s, sheet.key, m_context.data.cUserCode);
    m_context.returnToRow(sheet.key);
    SysMgr().SuccessMSNPop(SysMgr().Text(45));
}

void SheetScheduleCommand::N68Click(const QString &sheetKey, const QString &caption, const QString &hint)
{
    const Sheet sheet = readSheet(sheetKey);
    const TasksChangedAtEnd recount(m_context);
    qelvo::ado::Connection &connection = m_context.data.ADOConnection1();
    if (caption == m_context.formText(159)) {
        const QString user = pickUser(u"Plate"_s, m_context.formText(11));
        if (user.isEmpty())
            return;
        ExecuteRaisingStampOrStop(
            connection,
            u"UPDATE JqTemplete SET cTempleteMan = ?, cTempPlaner = ?, tTempPlanDate = %1%2 WHERE MID = ?"_s
                .arg(connection.dialect().serverTime(),
                     notYetSet(sheet.type) ? u", cType = '0'"_s : QString()),
            QVariantList{user, m_context.data.cUserCode, sheet.key}, u"JqTemplete"_s, sheet.key,
            m_context.data.cUserCode);
        m_context.returnToRow(sheet.key);
        sendTaskNotice(user);
    } else if (caption == m_context.formText(160)) {
        if (sheet.type != u"0"_s && !notYetSet(sheet.type))
            SysMgr().RefuseWith(m_context.formText(134));
        if (!m_context.confirm(FormatMessage(m_context.formText(108), {sheet.patternMaster}), hint))
            return;
        ExecuteRaisingStampOrStop(
            connection,
            u"UPDATE JqTemplete SET cTempleteMan = NULL, cTempPlaner = NULL, tTempPlanDate = "
            "NULL, cType = CASE WHEN cType = '0' THEN NULL ELSE cType END WHERE MID = ?"_s,
            QVariantList{sheet.key}, u"JqTemplete"_s, sheet.key, m_context.data.cUserCode);
        m_context.returnToRow(sheet.key);
    }
}

void SheetScheduleCommand::N_ModifyMakerClick(const QString &sheetKey, const QString &auditMan)
{
    if (sheetKey.isEmpty())
        return;
    if (!auditMan.isEmpty())
        SysMgr().RefuseWith(SysMgr().Text(117));
    if (!m_context.askYesCancel(u"\r\n"_s + m_context.formText(2)))
        return;
    const QString user = pickUser(u"Template"_s, m_context.formText(1));
    if (user.isEmpty())
        return;
    ExecuteRaisingStampOrStop(
        m_context.data.ADOConnection1(), u"UPDATE JqTemplete SET cMaker = ? WHERE MID = ?"_s,
        QVariantList{user, sheetKey}, u"JqTemplete"_s, sheetKey, m_context.data.cUserCode);
    m_context.returnToRow(sheetKey);
    SysMgr().SuccessMSNPop(SysMgr().Text(45));
}
