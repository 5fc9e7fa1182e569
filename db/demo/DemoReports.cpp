/*
 * Registers the report types with their template files, sets the company's names and completes one
 * sheet, looked up by its number, with sizes, measures, quantities, materials and working steps.
 * fill() runs these in turn and stops at the first failure; a missing sheet counts as success.
 * fillSheet() works down from the sheet: its own rows carry the sheet's key, while working steps
 * and cutting lines carry the keys of its drawings. The size names S, M and L recur in several
 * tables and have to agree between them.
 */
#include "DemoReports.h"

#include "Catalogs.h"
#include "Connection.h"
#include "DemoRowWriter.h"
#include "StandardReportTemplates.h"
#include "platform/Kilobytes.h"

using namespace Qt::StringLiterals;

namespace qelvo::db {

namespace {

const char *const Branch = DemoRowWriter::Branch;

// code becomes the number in names such as QO_R_T_147, which serve both as the type's name and to
// find its template. useTab, tabIndex and usePic go unchanged into the type's row.
struct ReportKind
{
    int code;
    const char *formClass;
    int useTab, tabIndex, usePic;
    const char *title;
};

// The report types: form class and the printing window's options.
constexpr ReportKind Kinds[] = {
    {147, "ProductStyle", 0, 0, 0, "产品设计信息表"},
    {148, "ProductStyle", 0, 0, 0, "产品设计信息表(物料图)"},
    {152, "ProductStyle", 1, 0, 0, "系列款式表"},
    {149, "WorkUp", 0, 0, 0, "缝制工艺图"},
    {150, "Spec", 0, 0, 0, "规格图(尺寸表)"},
    {162, "Spec", 0, 0, 0, "规格表"},
    {151, "Template", 1, 2, 0, "样品通知单"},
    {166, "Template", 1, 2, 0, "样品通知单(规格图)"},
    {167, "Template", 1, 2, 0, "样品通知单(成品图)"},
    {161, "CADFile", 0, 0, 0, "裁剪单"},
    {165, "CADFile", 0, 0, 1, "五金配件表"},
};

// One colour with its count per size; a row here becomes three rows in JqSize.
struct Quantity
{
    int serial;
    const char *number, *colour;
    double s, m, l;
};
constexpr Quantity Quantities[] = {{1, "01", "本白", 10, 20, 30}, {2, "02", "藏青", 5, 5, 5}};

} // namespace

bool DemoReports::fill()
{
    // Read first because later rows are stamped with it; an empty time is taken as a failure.
    m_now = m_writer.now();
    if (m_now.isEmpty())
        return false;
    if (!fillCatalogue() || !fillCompany())
        return false;
    bool ok = false;
    const QVariant sheet =
        first(u"SELECT MID FROM JqTemplete WHERE cTempleteNo = ?"_s, {QLatin1String(SheetNumber)}, &ok);
    if (!ok)
        return false;
    return sheet.isNull() || fillSheet(sheet.toString());
}

// Each kind becomes three rows: the type, the report that names it through code, and the template
// file, whose LID is the report's key. Existing rows are not looked for, so a call adds the whole
// set.
bool DemoReports::fillCatalogue()
{
    const QString storage =
        ado::Catalogs::qualified(QLatin1String(ado::Catalogs::picture), u"JqFileStorage"_s);
    for (const ReportKind &kind : Kinds) {
        const QString code = u"QO_R_T_%1"_s.arg(kind.code);
        const QString report = DemoRowWriter::newKey();
        const QByteArray file = StandardReportTemplates::File(code);
        if (!run(u"INSERT INTO JqReportType (cTypeName, cFormClass, IsUseTab, TabIndex, IsUsePic) "
                 "VALUES (?, ?, ?, ?, ?)"_s,
                 {code, QLatin1String(kind.formClass), kind.useTab, kind.tabIndex, kind.usePic}) ||
            !run(u"INSERT INTO JqReport (MID, cReportType, cFormClass, cForm, cReportName, cReportTitle, "
                 "cEdition, cMaker, tMakeDate, bIsUsed, IsLock, bSystem, cBranchCode) "
                 "VALUES (?, ?, ?, ?, ?, ?, 0, 'admin', ?, 1, 0, 1, ?)"_s,
                 {report, code, QLatin1String(kind.formClass), QLatin1String(kind.formClass),
                  code + u".fr3"_s, QString::fromUtf8(kind.title), m_now, QLatin1String(Branch)}) ||
            !run(u"INSERT INTO %1 (MID, LID, FileName, FileType, FileSize, Files, FileUser, FileDate) "
                 "VALUES (?, ?, ?, '报表', ?, ?, 'admin', ?)"_s.arg(storage),
                 {DemoRowWriter::newKey(), report, code + u".fr3"_s, KilobytesRoundedUp(file.size()), file,
                  m_now}))
            return false;
    }
    return true;
}

bool DemoReports::fillCompany()
{
    bool ok = false;
    const QVariant found =
        first(u"SELECT cBranchCode FROM JqBranchdef WHERE cBranchCode = ?"_s, {QLatin1String(Branch)}, &ok);
    if (!ok)
        return false;
    // The order suits both statements: the branch code is last in the UPDATE for its WHERE, and
    // the INSERT lists its columns to match, with the new key added behind.
    const QVariantList names{QString::fromUtf8(CompanyName), QLatin1String(CompanyEnglishName),
                             QLatin1String(Branch)};
    if (!found.isNull())
        return run(u"UPDATE JqBranchdef SET cBranchCName = ?, cBranchEName = ? WHERE cBranchCode = ?"_s,
                   names);
    return run(u"INSERT INTO JqBranchdef (cBranchCName, cBranchEName, cBranchCode, MID, bActive) "
               "VALUES (?, ?, ?, ?, 1)"_s,
               names + QVariantList{DemoRowWriter::newKey()});
}

// Sizes and measures are added only if the sheet has none, and categories only if the name is
// unknown. Quantities and needed materials are added on each call, and so are the steps if there
// is a sewing drawing.
bool DemoReports::fillSheet(const QString &sheet)
{
    bool ok = false;
    const QVariant sizes = first(u"SELECT COUNT(*) FROM JqStyleSize WHERE LID = ?"_s, {sheet}, &ok);
    if (!ok)
        return false;
    if (sizes.toInt() == 0) {
        int serial = 0;
        for (const char *size : {"S", "M", "L"})
            if (!run(u"INSERT INTO JqStyleSize (MID, LID, iSerialNo, cSize) VALUES (?, ?, ?, ?)"_s,
                     {DemoRowWriter::newKey(), sheet, serial++, QLatin1String(size)}))
                return false;
    }
    const QVariant measures = first(u"SELECT COUNT(*) FROM JqMeasure WHERE LID = ?"_s, {sheet}, &ok);
    if (!ok)
        return false;
    if (measures.toInt() == 0) {
        const std::pair<const char *, double> points[] = {{"衣长", 70}, {"胸围", 104}, {"袖长", 60}};
        int line = 0;
        for (const auto &[position, base] : points) {
            ++line;
            // Starts at -1 so that M gets the base value: 70 gives 68, 70 and 72 for S, M and L.
            // fillFittings() names M as the basic size, which has to match.
            int step = -1;
            for (const char *size : {"S", "M", "L"})
                if (!run(u"INSERT INTO JqMeasure (MID, LID, cPositionCN, fNum, cSize, iSerialNo, cSerialNo, "
                         "cSizeType, cTolerance, cTolerance_) VALUES (?, ?, ?, ?, ?, ?, ?, '', '1', '1')"_s,
                         {DemoRowWriter::newKey(), sheet, QString::fromUtf8(position), base + 2 * step++,
                          QLatin1String(size), line, QString::number(line)}))
                    return false;
        }
    }
    for (const Quantity &quantity : Quantities) {
        const std::pair<const char *, double> perSize[] = {
            {"S", quantity.s}, {"M", quantity.m}, {"L", quantity.l}};
        // INSERT from SELECT copies the style number out of the sheet's own row, so the sheet key
        // is bound last, for the WHERE. The first colour gives S 10, M 20 and L 30.
        for (const auto &[size, number] : perSize)
            if (!run(u"INSERT INTO JqSize (MID, LID, iSerialNo, cColorNo, cColor, cSize, fNum, cStyleNo) "
                     "SELECT ?, MID, ?, ?, ?, ?, ?, cCompStyleNo FROM JqTemplete WHERE MID = ?"_s,
                     {DemoRowWriter::newKey(), quantity.serial, QLatin1String(quantity.number),
                      QString::fromUtf8(quantity.colour), QLatin1String(size), number, sheet}))
                return false;
    }
    const std::pair<const char *, const char *> types[] = {{"面料", "MainMat"}, {"纽扣", "Hardware"}};
    for (const auto &[name, type] : types) {
        // The name alone decides, whatever the parent, so a category of that name made elsewhere
        // is kept and no second one is added.
        const QVariant known = first(u"SELECT COUNT(*) FROM JqMaterialType WHERE cTypeName = ?"_s,
                                     {QString::fromUtf8(name)}, &ok);
        if (!ok ||
            (known.toInt() == 0 &&
             !run(u"INSERT INTO JqMaterialType (MID, cBranchCode, cTypeName, cType) VALUES (?, ?, ?, ?)"_s,
                  {DemoRowWriter::newKey(), QLatin1String(Branch), QString::fromUtf8(name),
                   QLatin1String(type)})))
            return false;
    }
    struct Need
    {
        const char *type, *name, *number, *colour;
        double units;
    };
    // The button stands in two rows, 4 and 2, which add up to the 6 named in the working step
    // below and in fittings line H1.
    const Need needs[] = {{"面料", "全棉府绸", "M-0001", "白色", 1.5},
                          {"纽扣", "四眼纽扣", "A-0001", "黑色", 4},
                          {"纽扣", "四眼纽扣", "A-0001", "黑色", 2}};
    int serial = 0;
    for (const Need &need : needs)
        if (!run(
                u"INSERT INTO JqNeedMaterial (MID, LID, MLID, cTypeName, cMaterialName, cMaterialNo, cColor, "
                "dUnitNum, iSerialNo, cBranchCode) SELECT ?, ?, (SELECT MIN(MID) FROM JqMaterial WHERE "
                "cMaterialNo = ?), ?, ?, ?, ?, ?, ?, ? FROM JqTemplete WHERE MID = ?"_s,
                {DemoRowWriter::newKey(), sheet, QLatin1String(need.number), QString::fromUtf8(need.type),
                 QString::fromUtf8(need.name), QLatin1String(need.number), QString::fromUtf8(need.colour),
                 need.units, ++serial, QLatin1String(Branch), sheet}))
            return false;
    // MIN settles on one drawing if the sheet has several and gives NULL if it has none; the steps
    // are then skipped.
    const QVariant sewing = first(u"SELECT MIN(MID) FROM TBX_File WHERE LID = ? AND cType = 'Draw' AND "
                                  "cFileType = 'WorkUp'"_s,
                                  {sheet}, &ok);
    if (!ok)
        return false;
    if (!sewing.isNull()) {
        const char *const steps[] = {"领口锁边后压明线 0.1 cm", "袖口卷边 2 cm", "钉四眼纽扣 6 粒"};
        serial = 0;
        for (const char *step : steps)
            if (!run(u"INSERT INTO WorkUpGuide (MID, LID, cType, iSerialNo, cContent, cMaker, cBranchCode, "
                     "tMakeDate) VALUES (?, ?, 'WorkUp', ?, ?, 'admin', ?, ?)"_s,
                     {DemoRowWriter::newKey(), sewing.toString(), ++serial, QString::fromUtf8(step),
                      QLatin1String(Branch), m_now}))
                return false;
    }
    const QVariant spec = first(u"SELECT MIN(MID) FROM TBX_File WHERE LID = ? AND cType = 'Draw' AND "
                                "cFileType = 'Spec'"_s,
                                {sheet}, &ok);
    if (!ok)
        return false;
    return spec.isNull() || fillFittings(spec.toString());
}

// Sets the drawing's basic data and lists its pieces and fittings by type. A line's name fills the
// piece, material and description columns alike.
bool DemoReports::fillFittings(const QString &file)
{
    if (!run(u"UPDATE TBX_File SET cBasicSpec = 'M', cCustStyleNo = 'C-0001', cPaperMaker = 'admin' "
             "WHERE MID = ?"_s,
             {file}))
        return false;
    struct Line
    {
        const char *type, *name, *code;
        int count;
    };
    const Line lines[] = {{"CuttingPiece", "前片", "P1", 2},     {"CuttingPiece", "后片", "P2", 1},
                          {"CuttingPiece", "袖子", "P3", 2},     {"Fittings", "领衬", "F1", 1},
                          {"Fittings", "袋布", "F2", 2},         {"Fittings_hw", "四眼纽扣", "H1", 6},
                          {"Fittings_others", "洗水唛", "O1", 1}};
    for (const Line &line : lines) {
        // Kept in a variable because the material row below refers to its line by this key.
        const QString key = DemoRowWriter::newKey();
        if (!run(u"INSERT INTO TBX_CuttingCost (MID, LID, cType, cCuttingPieceName, iNum, cCode, "
                 u"cMaterielName, "
                 "cDescription) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                 {key, file, QLatin1String(line.type), QString::fromUtf8(line.name), line.count,
                  QLatin1String(line.code), QString::fromUtf8(line.name), QString::fromUtf8(line.name)}))
            return false;
        // Of the lines above, only F1 gets a material row of its own; its LID is the cutting
        // line's key, not the file's.
        if (QLatin1String(line.code) == u"F1"_s &&
            !run(u"INSERT INTO TBX_CuttingMat (MID, LID, cMaterialName, cStructure, dUnitNum) "
                 "VALUES (?, ?, '无纺衬', '里', 0.2)"_s,
                 {DemoRowWriter::newKey(), key}))
            return false;
    }
    return true;
}

} // namespace qelvo::db
