#include "SheetMaterials.h"

#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "KeyText.h"
#include "MaterialLineSizeCounts.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"
#include "platform/ado/Connection.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ScopedTransaction.h"

#include <QSignalBlocker>

#include <utility>

namespace {

constexpr quint32 AllSheetsRight = 0x8000;
constexpr quint32 OthersMaterialsRight = 0x200;

} // namespace

void CheckSheetMaterialsEditable(const QString &sheetKey)
{
    if (sheetKey.isEmpty())
        SysMgr().RefuseWith(QStringLiteral("尚未确定对应的板单信息"));
    TDataModule2 &data = DataModule2();
    qelvo::ado::Recordset sheet = SelectOrStop(
        data.ADOConnection1(),
        QStringLiteral("SELECT MID, cTempleteNo, cMaker, cAuditMan FROM JqTemplete WHERE MID = ?"),
        QVariantList{sheetKey});
    if (sheet.recordCount() == 0)
        StopSilently();
    if (!sheet.field(QStringLiteral("cAuditMan")).toText().isEmpty())
        SysMgr().RefuseWith(QStringLiteral("面辅料对应的板单[%1]已锁定审核,无法继续操作")
                                .arg(sheet.field(QStringLiteral("cTempleteNo")).toText()));
    const QString maker = sheet.field(QStringLiteral("cMaker")).toText();
    const bool allowed = maker.isEmpty() || maker.compare(data.cUserCode, Qt::CaseInsensitive) == 0 ||
                         (data.UserRights & (AllSheetsRight | OthersMaterialsRight)) != 0;
    if (!allowed)
        SysMgr().RefuseWith(QStringLiteral("您不具备操作他人[%1]所属板单对应的面辅料的权限").arg(maker));
}

bool FindMaterialInList(const QString &materialKey, ClientDataSet &lines)
{
    if (lines.recordCount() == 0)
        return false;
    const QString current = lines.field(QStringLiteral("MID")).toText();
    bool found = false;
    {
        // Views and after-scroll work wait until the walk is over.
        const QSignalBlocker quiet(lines);
        for (bool more = lines.first(); more && !lines.isEof(); more = lines.next()) {
            if (lines.field(QStringLiteral("MLID")).toText().compare(materialKey, Qt::CaseInsensitive) == 0) {
                found = true;
                break;
            }
        }
        if (!found)
            lines.locate({QStringLiteral("MID")}, {current});
    }
    emit lines.currentChanged(lines.recNo());
    return found;
}

namespace {

// JqNeedMaterial column <- JqMaterial column.
const std::pair<const char *, const char *> MaterialColumnNames[] = {
    {"MLID", "MID"},
    {"cTypeName", "cBigType"},
    {"cMatState", "cPrintType"},
    {"cVairy", "cVariety"},
    {"sCustName", "cSupplierName"},
    {"cDesc", "cDescription"},
    {"fPrice", "dPrice"},
    {"cMaterialNo", "cMaterialNo"},
    {"cMaterialName", "cMaterialName"},
    {"cColor", "cColor"},
    {"cSpecs", "cSpecs"},
    {"cSpecs2", "cSpecs2"},
    {"cSpecs3", "cSpecs3"},
    {"cCustMaterialNo", "cCustMaterialNo"},
    {"cVariety2", "cVariety2"},
    {"cOldMatNo", "cOldMatNo"},
    {"cMatEHName", "cMatEHName"},
    {"cUnit", "cUnit"},
    {"cColorNo", "cColorNo"},
    {"cMoneyUnit", "cMoneyUnit"},
    {"cWidth", "cWidth"},
    {"cWidthUnit", "cWidthUnit"},
    {"cGauzeNum", "cGauzeNum"},
    {"bComplexMat", "bComplexMat"},
    {"cLength", "cLength"},
    {"cLength2", "cLength2"},
    {"cLength3", "cLength3"},
    {"cThickness", "cThickness"},
    {"cGrain", "cGrain"},
    {"cSetupMode", "cSetupMode"},
};

} // namespace

const QList<std::pair<QString, QString>> &MaterialLineColumns()
{
    static const QList<std::pair<QString, QString>> columns = [] {
        QList<std::pair<QString, QString>> pairs;
        for (const auto &[line, material] : MaterialColumnNames)
            pairs.append({QString::fromLatin1(line), QString::fromLatin1(material)});
        return pairs;
    }();
    return columns;
}

void CopyMaterialIntoLine(const qelvo::ado::Recordset &material, ClientDataSet &line)
{
    for (const auto &[target, source] : MaterialLineColumns())
        line.setFieldValue(target, material.field(source).value());
}

namespace {

void addMaterialLine(qelvo::ado::Connection &connection, const QString &sheetKey, const QString &materialKey,
                     int serialNo)
{
    QStringList targets = {QStringLiteral("MID"), QStringLiteral("LID"), QStringLiteral("cBranchCode"),
                           QStringLiteral("iSerialNo")};
    QStringList sources = {QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"),
                           QStringLiteral("?")};
    for (const auto &[target, source] : MaterialLineColumns()) {
        targets << target;
        sources << source;
    }
    const QString sql =
        QStringLiteral("INSERT INTO JqNeedMaterial (%1) SELECT %2 FROM JqMaterial WHERE MID = ?")
            .arg(targets.join(QStringLiteral(", ")), sources.join(QStringLiteral(", ")));
    if (connection.execute(sql, QVariantList{NewGuidText(), sheetKey,
                                             QString::fromLatin1(UserAccountStore::DefaultBranchCode),
                                             serialNo, materialKey}) < 0)
        StopOnDatabaseError(connection);
}

} // namespace

void WriteSheetMaterials(qelvo::ado::Connection &connection, const QString &sheetKey, const QString &user,
                         const std::function<void()> &write)
{
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    write();
    if (!qelvo::ado::RecordVersions::RaiseAny(connection, QStringLiteral("JqNeedMaterial"), sheetKey, user))
        StopOnDatabaseError(connection);
    transaction.commit();
}

void PickMaterials(const QString &sheetKey, ClientDataSet &lines, int &added, int &present,
                   const MaterialLinesStore &store)
{
    added = 0;
    present = 0;
    TSysMgr &sys = SysMgr();
    qelvo::ado::Connection &connection = DataModule2().ADOConnection1();
    QStringList picked;
    if (!Neighbours().pickMaterials(sys.Text(157), picked))
        return;
    if (picked.isEmpty()) {
        sys.WarningMSNPop(sys.Text(158));
        return;
    }
    QStringList missing;
    for (const QString &material : std::as_const(picked)) {
        if (FindMaterialInList(material, lines))
            ++present;
        else
            missing << material;
    }
    const auto add = [&connection, &sheetKey, &missing, serialNo = lines.recordCount()]() mutable {
        for (const QString &material : std::as_const(missing))
            addMaterialLine(connection, sheetKey, material, ++serialNo);
        WriteMaterialLineSizeCounts(connection, sheetKey);
    };
    if (!missing.isEmpty()) {
        if (!store)
            WriteSheetMaterials(connection, sheetKey, DataModule2().cUserCode, add);
        else if (!store(add))
            return;
    }
    added = int(missing.size());
    if (added > 0) {
        QString message = FormatMessage(sys.Text(159), {added});
        if (present > 0)
            message += FormatMessage(sys.Text(160), {present});
        sys.SuccessMSNPop(message);
    } else if (present > 0) {
        sys.WarningMSNPop(sys.Text(161));
    }
}
