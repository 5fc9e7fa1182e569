// The operation log QoLogManager: who did what to a stored file and for how long.
#include "CSQLDataSetBase.h"

#include "OperationTimeText.h"

#include <cmath>

namespace {

// The columns of the action that both the add and the rewrite of a log row write. The duration
// column holds whole minutes: a fraction is rounded half away from zero here, so both back ends
// store the same number (PostgreSQL would round an integer column itself, SQLite would keep it).
RowValues &withAction(RowValues &values, const QString &moveType, const QString &moveDescribe,
                      const QString &startTime, const QString &endTime, double timeLength)
{
    return values.text(QStringLiteral("cMoveType"), moveType)
        .text(QStringLiteral("cMoveDescribe"), moveDescribe)
        .text(QStringLiteral("tStartTime"), startTime)
        .text(QStringLiteral("tEndTime"), endTime)
        .measure(QStringLiteral("iTimeLength"), std::round(timeLength));
}

} // namespace

void CSQLDataSetBase::NewQoLogManager(QString moveType, QString moveDescribe, QString startTime,
                                      QString endTime, double timeLength, QString fileMID, QString fileName,
                                      QString owner, QString operatorName, QString branchCode)
{
    RowValues values;
    values.text(QStringLiteral("cAttriFunction"), QStringLiteral("TavoCAD"));
    withAction(values, moveType, moveDescribe, startTime, endTime, timeLength);
    values.text(QStringLiteral("cFileMID"), fileMID)
        .text(QStringLiteral("cFileName"), fileName)
        .text(QStringLiteral("cAttriPerson"), owner)
        .text(QStringLiteral("cOperator"), operatorName)
        .text(QStringLiteral("cBranchCode"), branchCode);
    AddTableRow(QStringLiteral("QoLogManager"), values,
                OperationReport::formA(QStringLiteral("QoLogManager")));
}

void CSQLDataSetBase::UpDataQoLogManager(QString sql, QString moveType, QString moveDescribe,
                                         QString startTime, QString endTime, double timeLength,
                                         const SqlParameters &parameters)
{
    RowValues values;
    withAction(values, moveType, moveDescribe, startTime, endTime, timeLength);
    EditFirstRow(sql, parameters, values, OperationReport::formB(), true);
}

void CSQLDataSetBase::RecordQoLogManagerInfo(QString moveType, QString moveDescribe, QString fileMID,
                                             QString operatorName, QString branchCode)
{
    const QString now = localTimeText();
    const SqlParameters file(QVariantList{fileMID});
    const QString maker = GetCurStrFieldVal(QStringLiteral("SELECT cMaker FROM TBX_File WHERE MID = ?"),
                                            QStringLiteral("cMaker"), file);
    const QString fileName = GetCurStrFieldVal(QStringLiteral("SELECT cFileName FROM TBX_File WHERE MID = ?"),
                                               QStringLiteral("cFileName"), file);
    NewQoLogManager(moveType, moveDescribe, now, now, 0.0, fileMID, fileName, maker, operatorName,
                    branchCode);
}
