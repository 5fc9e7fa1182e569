/*
 * Opens the named data sets that a report-type code needs and adapts the template objects in
 * memory to the rows found. PrepareReportData stores the key, checks the template's objects, loads
 * the company row and then hands over to one prepare method per group of codes. Those methods
 * chain open() calls, so the first statement that fails ends the preparation with its text in
 * m_errorText. Work tables are filled before the data sets that read them are opened, and steps
 * that depend on row counts come after the matching open().
 */
#include "ReportPreparation.h"

#include "ReportDataModule2.h"
#include "ReportExpressions.h"
#include "ReportModel.h"
#include "TDataModule1.h"

#include <QDate>
#include <QLocale>

using qelvo::ado::Recordset;
using ReportTemplateRules::MeasureLayout;

namespace {

// The branch whose company row every report shows.
const char *const CompanyBranch = "{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}";

// The cutting-cost columns the fittings sheet lists.
const char *const FittingsColumns =
    "MID, cCuttingPieceName, cSize, iNum, dGrossPerimeter, dRate, dLength, dWidth, cMaterielType, "
    "cMaterielName, cMaterielNo, cFabricWidthName, dUnitNum, dUnitPrice, dPrice, cDescription, dUseRate, "
    "cColor, cColorNo, cColorEn, cBarcode, cAngleLength, cSetupMode, cPosition, cCalcName, cCalcFormula, "
    "iBlade, cType, cCode, cCutPieceKind, cStructure, dGrossArea, dNetArea, dModifyRate, dModifyRateW";

const char *const SheetSelect = "SELECT * FROM JqTemplete WHERE MID = ?";
const char *const WorkUpGuideSelect =
    "SELECT * FROM WorkUpGuide WHERE COALESCE(cType, '') = 'WorkUp' AND COALESCE(LID, '') = ? "
    "ORDER BY iSerialNo";

} // namespace

ReportPreparation::ReportPreparation(TDataModule1 &dataSets, ReportModel::Report &report)
    : m_dataSets(dataSets), m_report(report)
{
}

// Finds the data set by name and runs the statement with the values bound to its ? marks in order.
// A failure returns false with m_errorText already filled, so callers can chain calls with && and
// simply pass the result on.
bool ReportPreparation::open(const char *dataSetName, const QString &sql, const QVariantList &values)
{
    Recordset *rows = m_dataSets.rowsOf(QLatin1String(dataSetName));
    if (!rows) {
        m_errorText = QStringLiteral("No data set \"%1\".").arg(QLatin1String(dataSetName));
        return false;
    }
    // The same data set can be opened more than once in one preparation, as frxDB_SizeTemp is for
    // the specification sheet, so its earlier rows are closed first.
    rows->close();
    if (rows->open(sql, values))
        return true;
    m_errorText = rows->errorText();
    return false;
}

// Moves the data set to its first row as a side effect. An unknown data set or one without rows
// gives a null string, not an error.
QString ReportPreparation::firstValue(const char *dataSetName, const char *field) const
{
    Recordset *rows = m_dataSets.rowsOf(QLatin1String(dataSetName));
    if (!rows || rows->recordCount() == 0)
        return {};
    rows->moveFirst();
    return rows->field(QLatin1String(field)).toText();
}

// A band that the template doesn't have is passed over, so callers need not test for it.
void ReportPreparation::hide(const char *bandName)
{
    if (ReportModel::Band *band = m_report.findBand(QLatin1String(bandName)))
        band->visible = false;
}

bool ReportPreparation::PrepareReportData(const QString &reportType, const QString &condition,
                                          const ReportPrintOptions &options)
{
    // The condition becomes m_key, which the prepare methods bind as the record's own MID or as
    // the LID of the rows that belong to it. Only the style print selects by the chosen series
    // instead.
    m_key = condition;
    m_missingObject = ReportTemplateRules::FirstMissingObject(m_report, reportType);
    // Error text and picture of an earlier call are cleared, so the getters describe this call
    // alone.
    m_errorText.clear();
    m_templatePicture = QImage();
    // This comes before any data is opened: later steps use some Find() results, such as Memo76
    // and MemoBasic, without a null test, so a template that lacks an object must stop here.
    if (!m_missingObject.isEmpty())
        return false;
    if (!open("frxDB_Company", TDataModule1::CompanySelect() + QStringLiteral(" WHERE cBranchCode = ?"),
              {QLatin1String(CompanyBranch)}))
        return false;
    // Codes are compared in upper case, so "qo_r_t_150" reaches prepareSpec() as well.
    const QString code = reportType.toUpper();
    if (code == u"QO_R_T_147" || code == u"QO_R_T_148")
        return prepareStyle();
    if (code == u"QO_R_T_149")
        return prepareWorkUp();
    if (code == u"QO_R_T_150")
        return prepareSpec();
    if (code == u"QO_R_T_151" || code == u"QO_R_T_166" || code == u"QO_R_T_167")
        return prepareSampleNotice(code, options);
    if (code == u"QO_R_T_152")
        return prepareStylePrint(options);
    if (code == u"QO_R_T_161")
        return prepareCuttingSheet();
    if (code == u"QO_R_T_162")
        return prepareSpecSheet();
    if (code == u"QO_R_T_165")
        return prepareFittingsSheet(options);
    // A code without a branch above needs only the company row and counts as prepared.
    return true;
}

bool ReportPreparation::prepareStyle()
{
    // The inner DISTINCT reduces the style's materials to one row per pair of MLID and name. The
    // left joins keep a material that has no JqMaterial or picture row; its columns from there are
    // then null.
    return open("frxDB_BasicStyle", QStringLiteral("SELECT * FROM JqBasicStyle WHERE MID = ?"), {m_key}) &&
           open("frx_StylePicture",
                QStringLiteral(
                    "SELECT MID, LID, cBranchCode, cType, cFileType, iImage FROM TBX_File WHERE LID = ? "
                    "AND cType = 'Draw' AND cFileType = 'ProductStyle'"),
                {m_key}) &&
           open("frxDB_StyleMat",
                QStringLiteral(
                    "SELECT a.cMaterialName, b.cClothBook, b.iClothBookPage, b.cClothBookNo, c.iPicture "
                    "FROM (SELECT DISTINCT MLID, cMaterialName FROM JqNeedMaterial WHERE LID = ?) a "
                    "LEFT JOIN JqMaterial b ON a.MLID = b.MID "
                    "LEFT JOIN jqerppictur.JqPicture c ON b.MID = c.LID"),
                {m_key});
}

// Needs the picture data set to be open already. A sheet without a drawing is no failure: the
// method returns true and leaves the guide data set alone.
bool ReportPreparation::workUpGuideOf(const char *pictureDataSet)
{
    Recordset *pictures = m_dataSets.rowsOf(QLatin1String(pictureDataSet));
    if (!pictures || pictures->recordCount() == 0)
        return true;
    // Guide rows belong to the drawing, not to the sheet, so their LID is compared with the MID of
    // the first picture row instead of with m_key.
    return open("frxDB_WorkUpGuide", QLatin1String(WorkUpGuideSelect), {firstValue(pictureDataSet, "MID")});
}

bool ReportPreparation::prepareWorkUp()
{
    // The order counts: workUpGuideOf() reads the first row of frxDB_WorkUpPicture, and && ensures
    // that it runs only after that set has been opened.
    return open("frxDB_Templete", QLatin1String(SheetSelect), {m_key}) &&
           open("frxDB_WorkUpPicture",
                QStringLiteral(
                    "SELECT MID, iImage FROM TBX_File WHERE cType = 'Draw' AND cFileType = 'WorkUp' "
                    "AND LID = ?"),
                {m_key}) &&
           workUpGuideOf("frxDB_WorkUpPicture");
}

bool ReportPreparation::prepareSpec()
{
    return open("frxDB_Templete", QLatin1String(SheetSelect), {m_key}) &&
           open("frxDB_SpecPicture",
                QStringLiteral("SELECT MID, iImage FROM TBX_File WHERE cType = 'Draw' AND cFileType = 'Spec' "
                               "AND LID = ?"),
                {m_key}) &&
           measureTable(MeasureLayout::Spec);
}

// Reads through a recordset of its own, so no data set of the report is disturbed. The sizes are
// appended in iSerialNo order, the order in which the table builders receive them; a sheet without
// sizes gives true and an empty list.
bool ReportPreparation::sheetSizes(QStringList *sizes)
{
    Recordset rows(m_dataSets.data().ADOCon_Data);
    if (!rows.open(QStringLiteral("SELECT cSize FROM JqStyleSize WHERE LID = ? ORDER BY iSerialNo"),
                   QVariantList{m_key})) {
        m_errorText = rows.errorText();
        return false;
    }
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
        *sizes << rows.field(QStringLiteral("cSize")).toText();
    return true;
}

bool ReportPreparation::measureTable(MeasureLayout layout)
{
    QStringList sizes;
    // Only a negative result of FillMeasureTemp means failure; zero goes on. The work table must
    // be filled before frxDB_SizeTemp selects from it, and the template is altered only after all
    // three steps have succeeded.
    if (m_dataSets.FillMeasureTemp(m_key, &m_errorText) < 0 || !sheetSizes(&sizes) ||
        !open("frxDB_SizeTemp", QStringLiteral("SELECT * FROM %1 ORDER BY cSizeGroup, iSerialNo")
                                    .arg(QLatin1String(TDataModule1::MeasureWorkTable))))
        return false;
    ReportTemplateRules::BuildMeasureTable(m_report, layout, sizes);
    return true;
}

// An option that is switched off hides its bands and skips their statements, while the sheet row,
// the size table, the picture and the date are handled in every case.
bool ReportPreparation::prepareSampleNotice(const QString &code, const ReportPrintOptions &options)
{
    if (!open("frxDB_Templete", QLatin1String(SheetSelect), {m_key}))
        return false;
    if (options.materials) {
        // The material type table decides which rows belong to a list. Only the two fixed
        // conditions below replace %1, first for the main materials and then for the others; the
        // key stays a bound value.
        const QString materials = QStringLiteral(
            "SELECT * FROM JqNeedMaterial WHERE LID = ? AND cTypeName IN (SELECT DISTINCT cTypeName FROM "
            "JqMaterialType WHERE %1) ORDER BY iSerialNo");
        if (!open("frxDBMaterial", materials.arg(QStringLiteral("cType = 'MainMat'")), {m_key}) ||
            !open("frxDBOtherMat",
                  materials.arg(QStringLiteral("cType <> 'MainMat' AND cTypeName <> 'MainMat'")), {m_key}))
            return false;
    } else {
        hide("MasterData7");
    }

    QStringList sizes;
    // As with the measures, the work table is filled first and read through frxDBColorSize
    // afterwards; the sizes gathered here then go to BuildSizeTable.
    if (m_dataSets.FillSizeTemp(m_key, &m_errorText) < 0 || !sheetSizes(&sizes) ||
        !open("frxDBColorSize", QStringLiteral("SELECT * FROM %1 ORDER BY iSerialNo")
                                    .arg(QLatin1String(TDataModule1::SizeWorkTable))))
        return false;
    ReportTemplateRules::BuildSizeTable(m_report, sizes);

    // QO_R_T_166 takes the sheet's Spec file, QO_R_T_167 a stored picture with a non-empty LID,
    // and QO_R_T_151 no picture. Its WHERE 1 = 0 still opens the set with an IPicture column but
    // without rows, so nothing is loaded below. The alias in each statement lets the reading code
    // use one field name.
    bool pictureOpened = true;
    if (code == u"QO_R_T_166")
        pictureOpened =
            open("frxDBTempletePic",
                 QStringLiteral("SELECT iImage AS IPicture FROM TBX_File WHERE cFileType = 'Spec' AND "
                                "LID = ?"),
                 {m_key});
    else if (code == u"QO_R_T_167")
        pictureOpened = open("frxDBTempletePic",
                             QStringLiteral("SELECT iPicture AS IPicture FROM jqerppictur.JqPicture WHERE "
                                            "COALESCE(LID, '') <> '' AND LID = ?"),
                             {m_key});
    else
        pictureOpened =
            open("frxDBTempletePic", QStringLiteral("SELECT iImage AS IPicture FROM TBX_File WHERE 1 = 0"));
    if (!pictureOpened)
        return false;
    // The pointer is used without a test because open() has just found this data set by the same
    // name.
    if (Recordset *pictures = m_dataSets.rowsOf(QStringLiteral("frxDBTempletePic"));
        pictures->recordCount() > 0) {
        pictures->moveFirst();
        m_templatePicture.loadFromData(pictures->field(QStringLiteral("IPicture")).value().toByteArray());
    }

    // The frame is sized from the number of colour rows before the picture is fitted, since
    // FitPictureToFrame takes the height and width that Picture1 has at that moment. Without a
    // picture row, m_templatePicture is still null when it is passed on.
    ReportTemplateRules::SizePictureFrame(m_report,
                                          m_dataSets.rowsOf(QStringLiteral("frxDBColorSize"))->recordCount());
    if (ReportModel::Object *picture = m_report.Find(QStringLiteral("Picture1")))
        picture->image =
            ReportTemplateRules::FitPictureToFrame(m_templatePicture, picture->height, picture->width);

    if (options.sizeChart) {
        if (!measureTable(MeasureLayout::SampleNotice))
            return false;
    } else {
        hide("Header4");
        hide("MasterData6");
    }
    if (options.workUpGuide) {
        // The guide of the sheet's first sewing drawing, as the sewing sheet takes it.
        Recordset drawings(m_dataSets.data().ADOCon_Data);
        if (!drawings.open(
                QStringLiteral("SELECT MID FROM TBX_File WHERE cFileType = 'WorkUp' AND cType = 'Draw' "
                               "AND LID = ?"),
                QVariantList{m_key})) {
            m_errorText = drawings.errorText();
            return false;
        }
        // Without a drawing an invalid QVariant is bound, not an empty string: the statement turns
        // a missing LID into '' through COALESCE, so an empty string would pick up guide rows that
        // belong to no drawing.
        const QVariant drawing = drawings.recordCount() > 0
                                     ? QVariant(drawings.field(QStringLiteral("MID")).toText())
                                     : QVariant();
        if (!open("frxDB_WorkUpGuide", QLatin1String(WorkUpGuideSelect), {drawing}))
            return false;
    } else {
        hide("Header5");
        hide("MasterData8");
    }
    ReportModel::Object *date = m_report.Find(QStringLiteral("Memo76"));
    // The template's own label is kept and today's date put directly behind it; trimming first
    // removes blanks between the two.
    date->text = date->text.trimmed() + ReportExpressions::dateText(QDate::currentDate());
    return true;
}

bool ReportPreparation::prepareStylePrint(const ReportPrintOptions &options)
{
    // The condition on b.cFileType drops styles without a 'Plate' picture in spite of the left
    // join, and a style with two such pictures gives two rows. COALESCE makes a style without a
    // theme compare as ''.
    return open(
        "frxDBStylePrint",
        QStringLiteral(
            "SELECT a.*, b.iPicture AS IPicture FROM JqBasicStyle a LEFT JOIN jqerppictur.JqPicture b "
            "ON b.LID = a.MID WHERE COALESCE(b.cFileType, '') = 'Plate' AND COALESCE(a.cTheme, '') = ?"),
        {options.series});
}

// The LID of a TBX_CuttingMat row can hold the MID of a fitting or that of the sheet itself.
// frx_NonCutpieceMat follows the first link through TBX_CuttingCost, frxDBOther takes the second
// directly, and frx_NonMatFittings lists the fittings to which no material points.
bool ReportPreparation::prepareCuttingSheet()
{
    // In the last statement the key is bound twice, once for each ? mark. The inner LID IN
    // condition also keeps null out of the NOT IN list; a single null there would make the test
    // true for no row, and the list would come out empty.
    return open("ds_size",
                QStringLiteral(
                    "SELECT MID, cFileName, cTempletNo, cStyleNo, cFileType, cUnit, cDesigner, cBasicSpec, "
                    "cDescription, cCustStyleNo, cPaperMaker FROM TBX_File WHERE MID = ?"),
                {m_key}) &&
           open("frx_NonCutpieceMat",
                QStringLiteral("SELECT a.*, b.cCuttingPieceName, b.dLength AS Length_, b.dWidth AS Width_, "
                               "b.cDescription, b.cPosition AS Position_ FROM TBX_CuttingMat a LEFT JOIN "
                               "TBX_CuttingCost b ON a.LID = b.MID WHERE b.cType = 'Fittings' AND b.LID = ? "
                               "ORDER BY a.cStructure, a.cMaterialName"),
                {m_key}) &&
           open("frxDBOther",
                QStringLiteral(
                    "SELECT * FROM TBX_CuttingMat WHERE LID = ? ORDER BY cStructure, cMaterialName"),
                {m_key}) &&
           open("frx_NonMatFittings",
                QStringLiteral(
                    "SELECT * FROM TBX_CuttingCost WHERE cType = 'Fittings' AND LID = ? AND MID NOT IN "
                    "(SELECT DISTINCT LID FROM TBX_CuttingMat WHERE LID IN (SELECT MID FROM "
                    "TBX_CuttingCost WHERE LID = ?))"),
                {m_key, m_key});
}

bool ReportPreparation::prepareSpecSheet()
{
    if (!open(
            "frxDB_SpecPicture",
            QStringLiteral("SELECT * FROM TBX_File WHERE cType = 'Draw' AND cFileType = 'Spec' AND LID = ?"),
            {m_key}) ||
        !open("frxDB_WorkUpPicture",
              QStringLiteral(
                  "SELECT * FROM TBX_File WHERE cFileType = 'WorkUp' AND cType = 'Draw' AND LID = ?"),
              {m_key}) ||
        !workUpGuideOf("frxDB_WorkUpPicture"))
        return false;
    // The text of MemoBasic in the template serves as a parameter: it names the material type
    // whose quantities frxDB_Buckle adds up per material. A blank text skips that statement.
    const QString materialType = m_report.Find(QStringLiteral("MemoBasic"))->text.trimmed();
    if (!materialType.isEmpty() &&
        !open(
            "frxDB_Buckle",
            QStringLiteral("SELECT cTypeName, cMaterialName, SUM(dUnitNum) AS NUM FROM JqNeedMaterial WHERE "
                           "cTypeName = ? AND LID = ? GROUP BY cTypeName, cMaterialName"),
            {materialType, m_key}))
        return false;
    // Both layouts use the same key, and each call refills the work table and reopens
    // frxDB_SizeTemp. In frxDBOtherMat the GROUP BY has no sum to serve; it merges rows that agree
    // in all five columns.
    return measureTable(MeasureLayout::SpecSheetFirst) && measureTable(MeasureLayout::SpecSheetSecond) &&
           open("frxDB_Templete", QLatin1String(SheetSelect), {m_key}) &&
           open("frxDBColorSize", QStringLiteral("SELECT * FROM JqSize WHERE LID = ? ORDER BY iSerialNo"),
                {m_key}) &&
           open("frxDBOtherMat",
                QStringLiteral(
                    "SELECT cTypeName, cMaterialName, cColor, cSpecs, cWidth FROM JqNeedMaterial WHERE "
                    "LID = ? AND cTypeName IN (SELECT DISTINCT cTypeName FROM JqMaterialType WHERE "
                    "cType <> 'MainMat') GROUP BY cTypeName, cMaterialName, cColor, cSpecs, cWidth"),
                {m_key});
}

bool ReportPreparation::prepareFittingsSheet(const ReportPrintOptions &options)
{
    if (!open("ds_size", QStringLiteral("SELECT * FROM TBX_File WHERE MID = ?"), {m_key}))
        return false;
    // The count object is optional, so the statement runs only for a template that has it. COUNT
    // without GROUP BY returns one row even when nothing matches, so a sheet without cutting
    // pieces shows 0.
    if (ReportModel::Object *count = m_report.Find(QStringLiteral("Memo_CuttingPieceNum"))) {
        Recordset pieces(m_dataSets.data().ADOCon_Data);
        if (!pieces.open(QStringLiteral("SELECT COUNT(MID) AS NUM FROM TBX_CuttingCost WHERE cType = "
                                        "'CuttingPiece' AND LID = ?"),
                         QVariantList{m_key})) {
            m_errorText = pieces.errorText();
            return false;
        }
        count->text = pieces.field(QStringLiteral("NUM")).toText();
    }
    // This arg() fills only %1, the lowest marker, and leaves %2 and %3 for the calls below. With
    // 'Fittings' and cCode the text ends in "cType IN ('Fittings') AND LID = ? ORDER BY cCode".
    const QString fittings =
        QStringLiteral("SELECT %1 FROM TBX_CuttingCost WHERE cType IN (%2) AND LID = ? ORDER BY %3")
            .arg(QLatin1String(FittingsColumns));
    if (!open("frxDB_PicTure", QStringLiteral("SELECT MID, iStyleImage FROM TBX_File WHERE MID = ?"),
              {m_key}) ||
        !open("frxDB_Print_Fittings", fittings.arg(QStringLiteral("'Fittings'"), QStringLiteral("cCode")),
              {m_key}) ||
        !open("frxDB_Print_Fittings_hw",
              fittings.arg(QStringLiteral("'Fittings_hw', 'Fittings_hw_i'"), QStringLiteral("cType, cCode")),
              {m_key}) ||
        !open("frxDB_Print_Others",
              fittings.arg(QStringLiteral("'Fittings_word', 'Fittings_others'"),
                           QStringLiteral("cType, cCode")),
              {m_key}))
        return false;
    // Valid only after the opens above have succeeded, because the data set pointer is not tested.
    const auto rowsOf = [this](const char *name) {
        return m_dataSets.rowsOf(QLatin1String(name))->recordCount();
    };
    ReportTemplateRules::StretchFittingsLines(m_report, rowsOf("frxDB_Print_Fittings"),
                                              rowsOf("frxDB_Print_Fittings_hw"),
                                              rowsOf("frxDB_Print_Others"));
    for (const char *name : {"MasterData6", "Header4"}) {
        // Visibility is set in both directions here, unlike hide(), so the option can also show
        // bands that the template has switched off.
        if (ReportModel::Band *band = m_report.findBand(QLatin1String(name)))
            band->visible = options.secondOption;
    }
    if (!options.secondOption)
        return true;
    // The drawings of the 'Fittings_hw_i' rows are read only with the second option, and a failure
    // here still fails the whole preparation.
    return open("frxDB_Print_Fittings_hw_Img",
                QStringLiteral("SELECT MID, iImage, cCuttingPieceName FROM TBX_CuttingCost WHERE cType = "
                               "'Fittings_hw_i' AND LID = ? ORDER BY cCode"),
                {m_key});
}
