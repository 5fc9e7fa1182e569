// Materials of the material library: JqMaterial, supplier prices and compound components.
#include "CSQLDataSetBase.h"

namespace {

// Both adds and the grain edit name their table through this constant. UpDateMatInfo does not use
// it, since its caller brings the whole statement, so a change of the table name has to reach
// those callers too.
const QString materials = QStringLiteral("JqMaterial");

// The text columns of a material that the full add and the rewrite share, in their order.
struct MaterialTexts
{
    // The order of these members is a contract: NewMatInfo and UpDateMatInfo fill the struct by
    // position. As they are all QString, a member inserted or moved here without the same change
    // in both lists still compiles, but puts texts into the wrong columns. A list that is too
    // short leaves the last members empty.
    QString materialNo, materialName, width, bigType, middleType, smallType, oldMatNo, matEHName, barcode,
        shortcode, supplierName, customerName, custMaterialNo, shortName, local, brand, colorNo, color,
        colorEN, specs, specs2, specs3, unit, styleNo, variety, variety2, gauzeNum, size, kWeight,
        description, length, length2, length3, thickness, grain, setupMode;
};

// The shared texts, with the branch code where one is given, and the width unit after them.
RowValues &withMaterialTexts(RowValues &values, const MaterialTexts &m, const QString &branchCode,
                             const QString &widthUnit)
{
    // The chain works on the caller's own RowValues and returns a reference to it, so a caller can
    // go on adding columns in the same expression. Here the member names meet their column names,
    // which makes this the one place to change when a shared column is renamed.
    return values.text(QStringLiteral("cMaterialNo"), m.materialNo)
        .text(QStringLiteral("cMaterialName"), m.materialName)
        .text(QStringLiteral("cWidth"), m.width)
        .text(QStringLiteral("cBigType"), m.bigType)
        .text(QStringLiteral("cMiddleType"), m.middleType)
        .text(QStringLiteral("cSmallType"), m.smallType)
        .text(QStringLiteral("cOldMatNo"), m.oldMatNo)
        .text(QStringLiteral("cMatEHName"), m.matEHName)
        .text(QStringLiteral("cBarcode"), m.barcode)
        .text(QStringLiteral("cShortcode"), m.shortcode)
        .text(QStringLiteral("cSupplierName"), m.supplierName)
        .text(QStringLiteral("cCustomerName"), m.customerName)
        .text(QStringLiteral("cCustMaterialNo"), m.custMaterialNo)
        .text(QStringLiteral("cShortName"), m.shortName)
        .text(QStringLiteral("cLocal"), m.local)
        .text(QStringLiteral("cBrand"), m.brand)
        .text(QStringLiteral("cColorNo"), m.colorNo)
        .text(QStringLiteral("cColor"), m.color)
        .text(QStringLiteral("cColorEN"), m.colorEN)
        .text(QStringLiteral("cSpecs"), m.specs)
        .text(QStringLiteral("cSpecs2"), m.specs2)
        .text(QStringLiteral("cSpecs3"), m.specs3)
        .text(QStringLiteral("cUnit"), m.unit)
        .text(QStringLiteral("cStyleNo"), m.styleNo)
        .text(QStringLiteral("cVariety"), m.variety)
        .text(QStringLiteral("cVariety2"), m.variety2)
        .text(QStringLiteral("cGauzeNum"), m.gauzeNum)
        .text(QStringLiteral("cSize"), m.size)
        .text(QStringLiteral("cKWeight"), m.kWeight)
        .text(QStringLiteral("cDescription"), m.description)
        .text(QStringLiteral("cLength"), m.length)
        .text(QStringLiteral("cLength2"), m.length2)
        .text(QStringLiteral("cLength3"), m.length3)
        .text(QStringLiteral("cThickness"), m.thickness)
        .text(QStringLiteral("cGrain"), m.grain)
        .text(QStringLiteral("cSetupMode"), m.setupMode)
        .text(QStringLiteral("cBranchCode"), branchCode)
        .text(QStringLiteral("cWidthUnit"), widthUnit);
}

// The flag is stored as text. Any nonzero value counts as active, so 1, 2 and -1 all give "1", and
// 0 alone gives "0".
QString activeFlag(int active)
{
    return active ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Adds a material with the full set of descriptive texts and reports success to the caller, unlike
// the overload below, which returns nothing. The two overloads differ in their number of arguments
// and begin differently: this one with the material number, the other with the maker. MID and
// cMaker are not written here.
bool CSQLDataSetBase::NewMatInfo(QString materialNo, QString materialName, QString width, QString bigType,
                                 QString middleType, QString smallType, QString oldMatNo, QString matEHName,
                                 QString barcode, QString shortcode, QString supplierName,
                                 QString customerName, QString custMaterialNo, QString shortName,
                                 QString local, QString brand, QString colorNo, QString color,
                                 QString colorEN, QString specs, QString specs2, QString specs3, QString unit,
                                 QString styleNo, QString variety, QString variety2, QString gauzeNum,
                                 QString size, QString kWeight, QString description, int active,
                                 QString makeDate, QString length, QString length2, QString length3,
                                 QString thickness, QString grain, QString setupMode, QString branchCode,
                                 QString widthUnit)
{
    // The struct follows its own member order, not that of the parameters: active and makeDate
    // stand between description and length in the signature, but are left out here and added to
    // the row separately.
    const MaterialTexts texts{materialNo,     materialName, width,    bigType,   middleType,   smallType,
                              oldMatNo,       matEHName,    barcode,  shortcode, supplierName, customerName,
                              custMaterialNo, shortName,    local,    brand,     colorNo,      color,
                              colorEN,        specs,        specs2,   specs3,    unit,         styleNo,
                              variety,        variety2,     gauzeNum, size,      kWeight,      description,
                              length,         length2,      length3,  thickness, grain,        setupMode};
    RowValues values;
    // The flag and the date are not part of MaterialTexts, so they are appended after the shared
    // columns. UpDateMatInfo repeats these two lines, and a change to one usually concerns the
    // other.
    withMaterialTexts(values, texts, branchCode, widthUnit)
        .text(QStringLiteral("bIsActive"), activeFlag(active))
        .text(QStringLiteral("tMakedate"), makeDate);
    // False means that the name check, the new row, the writing of its values or the final Update
    // failed. The pending row is discarded in the last three cases.
    return AddTableRow(materials, values, OperationReport::formA(materials));
}

// Adds a material with a different choice of columns from the overload above: it has the maker,
// the colour system, the texture, the hand feel and the cloth book, and lacks for example the
// width, the specs and the barcode. The caller supplies MID, so it knows the key of the new row
// beforehand.
void CSQLDataSetBase::NewMatInfo(QString maker, QString materialNo, QString materialName, QString bigType,
                                 QString middleType, QString smallType, QString supplierName, QString brand,
                                 QString kWeight, QString colorNo, QString color, QString colorSystem,
                                 QString unit, QString length, QString length2, QString length3,
                                 QString thickness, QString setupMode, QString texture, QString, QString,
                                 QString clothBookNo, QString clothBook, QString clothBookPage,
                                 QString handFeel, QString branchCode, QString makeDate, int active,
                                 QString mid)
{
    RowValues values;
    // The list is written out in full because it neither contains nor is contained in that of
    // withMaterialTexts. The cloth book page is passed on as the text received; nothing here
    // checks that it is a number.
    values.text(QStringLiteral("cMaker"), maker)
        .text(QStringLiteral("cMaterialNo"), materialNo)
        .text(QStringLiteral("cMaterialName"), materialName)
        .text(QStringLiteral("cBigType"), bigType)
        .text(QStringLiteral("cMiddleType"), middleType)
        .text(QStringLiteral("cSmallType"), smallType)
        .text(QStringLiteral("cSupplierName"), supplierName)
        .text(QStringLiteral("cBrand"), brand)
        .text(QStringLiteral("cKWeight"), kWeight)
        .text(QStringLiteral("cColorNo"), colorNo)
        .text(QStringLiteral("cColor"), color)
        .text(QStringLiteral("cColorSystem"), colorSystem)
        .text(QStringLiteral("cUnit"), unit)
        .text(QStringLiteral("cLength"), length)
        .text(QStringLiteral("cLength2"), length2)
        .text(QStringLiteral("cLength3"), length3)
        .text(QStringLiteral("cThickness"), thickness)
        .text(QStringLiteral("cSetupMode"), setupMode)
        .text(QStringLiteral("cTexture"), texture)
        .text(QStringLiteral("cClothBookNo"), clothBookNo)
        .text(QStringLiteral("cClothBook"), clothBook)
        .text(QStringLiteral("iClothBookPage"), clothBookPage)
        .text(QStringLiteral("cHandFeel"), handFeel)
        .text(QStringLiteral("cBranchCode"), branchCode)
        .text(QStringLiteral("bIsActive"), activeFlag(active))
        .text(QStringLiteral("MID"), mid)
        .text(QStringLiteral("tMakedate"), makeDate);
    // The result is dropped, so a caller that must know whether the material was stored has to
    // look it up, for example by the MID it passed in.
    AddTableRow(materials, values, OperationReport::formA(materials));
}

// Rewrites one existing material, the first row that the caller's statement returns. The statement
// should therefore select by a unique key or in a definite order, as further matching rows stay as
// they are. The values for its placeholders travel in parameters, at the end of the argument list.
bool CSQLDataSetBase::UpDateMatInfo(QString sql, QString materialNo, QString materialName, QString width,
                                    QString bigType, QString middleType, QString smallType, QString oldMatNo,
                                    QString matEHName, QString barcode, QString shortcode,
                                    QString supplierName, QString customerName, QString custMaterialNo,
                                    QString shortName, QString local, QString brand, QString colorNo,
                                    QString color, QString colorEN, QString specs, QString specs2,
                                    QString specs3, QString unit, QString styleNo, QString variety,
                                    QString variety2, QString gauzeNum, QString size, QString kWeight,
                                    QString description, int active, QString makeDate, QString length,
                                    QString length2, QString length3, QString thickness, QString grain,
                                    QString setupMode, QString widthUnit, const SqlParameters &parameters)
{
    // Same positional list as in NewMatInfo. The two have to stay in step with each other and with
    // MaterialTexts.
    const MaterialTexts texts{materialNo,     materialName, width,    bigType,   middleType,   smallType,
                              oldMatNo,       matEHName,    barcode,  shortcode, supplierName, customerName,
                              custMaterialNo, shortName,    local,    brand,     colorNo,      color,
                              colorEN,        specs,        specs2,   specs3,    unit,         styleNo,
                              variety,        variety2,     gauzeNum, size,      kWeight,      description,
                              length,         length2,      length3,  thickness, grain,        setupMode};
    RowValues values;
    // This function has no branch code parameter, so a null QString takes that place in the shared
    // list.
    withMaterialTexts(values, texts, QString(), widthUnit)
        .text(QStringLiteral("bIsActive"), activeFlag(active))
        .text(QStringLiteral("tMakedate"), makeDate);
    // Four outcomes shrink to two here: Stored gives true, while NoRow, Failed and Unstored all
    // give false. A caller can therefore not tell a material that does not exist from one that
    // could not be written. The record set is closed after a successful store only.
    return EditFirstRow(sql, parameters, values, OperationReport::formB(), true) == EditOutcome::Stored;
}

// Adds one supplier's price for a material. It does not look for an existing row first, so a
// second call with the same supplier and material asks for a second row instead of changing the
// price of the first.
void CSQLDataSetBase::NewSupplierInfo(QString materialNo, QString materialName, QString lid,
                                      QString supplierName, QString supplierNo, QString, double price,
                                      QString branchCode, int serialNo)
{
    RowValues values;
    // The price goes in as a reported measure, which WriteRowValues hands to SetFieldValue with 1
    // as the last argument, where a plain measure passes 0. The serial number keeps its integer
    // kind and is not turned into text.
    values.text(QStringLiteral("cMaterialNo"), materialNo)
        .text(QStringLiteral("cMaterialName"), materialName)
        .text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("cSupplierName"), supplierName)
        .text(QStringLiteral("SupplierNo"), supplierNo)
        .reportedMeasure(QStringLiteral("dPrice"), price)
        .integer(QStringLiteral("iSerialNo"), serialNo)
        .text(QStringLiteral("cBranchCode"), branchCode);
    AddTableRow(QStringLiteral("JqSupplierMaterial"), values,
                OperationReport::formA(QStringLiteral("jqSupplierMaterial")));
}

// Adds one component of a compound material. The component is recorded by number, name and width
// as well as by its MID, so these texts are copies: a later change to the material itself does not
// reach them through this code.
void CSQLDataSetBase::NewComplexMat(QString lid, QString materialNo, QString materialName, QString width,
                                    int serialNo, QString materialMID)
{
    RowValues values;
    values.text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("cMaterialNo"), materialNo)
        .text(QStringLiteral("cMaterialName"), materialName)
        .text(QStringLiteral("cWidth"), width)
        .integer(QStringLiteral("iSerialNo"), serialNo)
        .text(QStringLiteral("cMaterialMID"), materialMID);
    AddTableRow(QStringLiteral("JqComplexMat"), values,
                OperationReport::formA(QStringLiteral("JqComplexMat")));
    // AddTableRow leaves the record set open, so it is closed here, whether or not the row was
    // stored.
    Close();
}

// Puts another material in the place of a component. LID and iSerialNo are left out on purpose of
// the list, so the row keeps the values that NewComplexMat gave them.
void CSQLDataSetBase::ReplaceComplexMat(QString sql, QString materialNo, QString materialName, QString width,
                                        QString materialMID, const SqlParameters &parameters)
{
    RowValues values;
    // These four columns describe one and the same material and are replaced together; setting
    // some of them alone would leave a row that mixes two materials.
    values.text(QStringLiteral("cMaterialNo"), materialNo)
        .text(QStringLiteral("cMaterialName"), materialName)
        .text(QStringLiteral("cWidth"), width)
        .text(QStringLiteral("cMaterialMID"), materialMID);
    // Just the first row of the statement is changed. If it returns none, nothing is written and
    // no message is shown.
    EditFirstRow(sql, parameters, values, OperationReport::formB(), true);
}

// Changes the grain of one material without touching its other columns, which the full rewrite in
// UpDateMatInfo would require the caller to pass again.
void CSQLDataSetBase::DaoUpdateMaterialWenLu(QString mid, QString grain)
{
    RowValues values;
    values.text(QStringLiteral("cGrain"), grain);
    // EditRowByKey builds the query from the table and column names and binds mid as a value. The
    // record set stays open after a successful store because of the final false.
    EditRowByKey(materials, QStringLiteral("MID"), mid, values, OperationReport::formB(), false);
}
