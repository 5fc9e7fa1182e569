#include "MaterialDatabase.h"
#include "NewMaterialSteps.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/materials/CAddNewMatDlg.h"
#include "draw/materials/CEditUnitDlg.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

using NewMaterialSteps::Fill;
using NewMaterialSteps::Type;

class NewMaterialDialogTest : public MaterialDatabase
{
protected:
    void setUpDatabase() override
    {
        MaterialDatabase::setUpDatabase();
        category(QStringLiteral("T1"), QStringLiteral("01"), QStringLiteral("Fabric"), QString());
        category(QStringLiteral("T2"), QStringLiteral("02"), QStringLiteral("Cotton"), QStringLiteral("T1"));
        run(QStringLiteral(
            "INSERT INTO JqBasicUnit (cUnitNo, cUnitName) VALUES ('1', 'm'), ('2', 'pcs'), ('3', 'm')"));
    }
    std::unique_ptr<CAddNewMatDlg> open(const std::function<void(CAddNewMatDlg &)> &preset = {})
    {
        auto dialog = std::make_unique<CAddNewMatDlg>(&context);
        if (preset)
            preset(*dialog);
        dialog->Create();
        return dialog;
    }
    static void ok(CAddNewMatDlg &dialog) { static_cast<QPushButton *>(FindControl(&dialog, IDOK))->click(); }
    QString picture()
    {
        const QString path = folder.filePath(QStringLiteral("fabric.png"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // The date of a stored date and time, whichever way the back end gives it.
    QDate madeDate(const QString &mid)
    {
        const QStringList parts =
            scalar(QStringLiteral("SELECT tMakedate FROM JqMaterial WHERE MID = ?"), {mid})
                .toString()
                .split(QRegularExpression(QStringLiteral("[^0-9]+")));
        return parts.size() < 3 ? QDate() : QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    }
};

TEST_P(NewMaterialDialogTest, ANewMaterialIsStoredWithItsPictureAndSupplierPrice)
{
    auto dialog = open([this](CAddNewMatDlg &d) { d.m_sPicPath = picture(); });
    EXPECT_EQ(static_cast<QComboBox *>(FindControl(dialog.get(), CAddNewMatDlg::BigTypeCombo))->currentText(),
              QStringLiteral("Fabric"));
    EXPECT_FALSE(FindControl(dialog.get(), CAddNewMatDlg::PlateButton)->isVisible());
    Fill(*dialog, QStringLiteral("N-1"), QStringLiteral("Denim"));
    Type(*dialog, CAddNewMatDlg::ColorNoEdit, QStringLiteral("C7"));
    Type(*dialog, CAddNewMatDlg::SupplierEdit, QStringLiteral("Mill"));
    Type(*dialog, CAddNewMatDlg::PriceEdit, QStringLiteral("12.5"));
    Type(*dialog, CAddNewMatDlg::AddressEdit, QStringLiteral("nowhere"));
    ok(*dialog);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(context.messages(), QStringList{QStringLiteral("保存物料成功!")});
    const QString mid = dialog->m_sMID;
    ASSERT_FALSE(mid.isEmpty());
    EXPECT_EQ(
        count(QStringLiteral("JqMaterial"),
              QStringLiteral("MID = ? AND cMaterialNo = 'N-1' AND cMaker = 'U1' AND cBranchCode = 'B1' AND "
                             "bIsActive = 1 AND cColorNo = 'C7' AND cUnit = 'm' AND cBigType = 'Fabric'"),
              {mid}),
        1);
    EXPECT_EQ(madeDate(mid), QDate::currentDate());
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture"), QStringLiteral("LID = ?"), {mid}), 1);
    EXPECT_EQ(
        count(QStringLiteral("JqSupplierMaterial"),
              QStringLiteral("LID = ? AND cSupplierName = 'Mill' AND dPrice = 12.5 AND cBranchCode = 'B1'"),
              {mid}),
        1);

    // No number as price stores 0; empty supplier fields store no supplier row.
    const struct
    {
        const char *code;
        QString supplier, price;
        int rows;
    } suppliers[] = {{"N-2", QStringLiteral("Mill"), QStringLiteral("abc"), 1},
                     {"N-3", QString(), QString(), 0}};
    for (const auto &c : suppliers) {
        SCOPED_TRACE(c.code);
        auto next = open();
        Fill(*next, QLatin1String(c.code), QLatin1String(c.code));
        Type(*next, CAddNewMatDlg::SupplierEdit, c.supplier);
        Type(*next, CAddNewMatDlg::PriceEdit, c.price);
        ok(*next);
        ASSERT_FALSE(next->m_sMID.isEmpty());
        EXPECT_EQ(count(QStringLiteral("JqSupplierMaterial"),
                        QStringLiteral("LID = ? AND COALESCE(dPrice, 0) = 0"), {next->m_sMID}),
                  c.rows);
    }
}

TEST_P(NewMaterialDialogTest, OkRefusesMissingAndTakenFieldsAndKeepsTheDialogOpen)
{
    material(QStringLiteral("K1"), QStringLiteral("TAKEN"), QStringLiteral("Taken name"));
    const struct
    {
        const char *name;
        QString code, materialName, unit, big;
        QString message;
        QString codeAfter, nameAfter;
    } cases[] = {
        {"no code", QString(), QStringLiteral("a"), QStringLiteral("m"), QStringLiteral("Fabric"),
         QStringLiteral("物料编码不能为空!"), QString(), QStringLiteral("a")},
        {"no name", QStringLiteral("a"), QString(), QStringLiteral("m"), QStringLiteral("Fabric"),
         QStringLiteral("物料名称不能为空!"), QStringLiteral("a"), QString()},
        {"no big type", QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("m"), QString(),
         QStringLiteral("大类名称不能为空!AddNewMatDlg OnOK"), QStringLiteral("a"), QStringLiteral("a")},
        {"no unit", QStringLiteral("a"), QStringLiteral("a"), QString(), QStringLiteral("Fabric"),
         QStringLiteral("单位不能为空!"), QStringLiteral("a"), QStringLiteral("a")},
        {"code taken", QStringLiteral("TAKEN"), QStringLiteral("a"), QStringLiteral("m"),
         QStringLiteral("Fabric"), QStringLiteral("物料码号已存在!"), QString(), QStringLiteral("a")},
        {"name taken", QStringLiteral("b"), QStringLiteral("Taken name"), QStringLiteral("m"),
         QStringLiteral("Fabric"), QStringLiteral("物料名称已存在!"), QStringLiteral("b"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        context.popups.clear();
        auto dialog = open();
        Type(*dialog, CAddNewMatDlg::MaterialNoEdit, c.code);
        Type(*dialog, CAddNewMatDlg::MaterialNameEdit, c.materialName);
        Type(*dialog, CAddNewMatDlg::UnitCombo, c.unit);
        Type(*dialog, CAddNewMatDlg::BigTypeCombo, c.big);
        ok(*dialog);
        EXPECT_EQ(context.messages(), QStringList{c.message});
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_EQ(static_cast<QLineEdit *>(FindControl(dialog.get(), CAddNewMatDlg::MaterialNoEdit))->text(),
                  c.codeAfter);
        EXPECT_EQ(
            static_cast<QLineEdit *>(FindControl(dialog.get(), CAddNewMatDlg::MaterialNameEdit))->text(),
            c.nameAfter);
        EXPECT_EQ(count(QStringLiteral("JqMaterial")), 1);
    }
}

TEST_P(NewMaterialDialogTest, AFailedInsertStoresNoPictureNorSupplierAndStaysOpen)
{
    refuseWhen(QStringLiteral("refuse_material"), QStringLiteral("INSERT"), QStringLiteral("JqMaterial"),
               QStringLiteral("NEW.cMaterialNo = 'BAD'"));
    auto dialog = open([this](CAddNewMatDlg &d) { d.m_sPicPath = picture(); });
    Fill(*dialog, QStringLiteral("BAD"), QStringLiteral("Bad"));
    Type(*dialog, CAddNewMatDlg::SupplierEdit, QStringLiteral("Mill"));
    ok(*dialog);
    EXPECT_FALSE(context.messages().contains(QStringLiteral("保存物料成功!")));
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(dialog->m_sMID.isEmpty());
    EXPECT_EQ(count(QStringLiteral("JqMaterial")), 0);
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture")), 0);
    EXPECT_EQ(count(QStringLiteral("JqSupplierMaterial")), 0);
}

TEST_P(NewMaterialDialogTest, AKeyedMaterialIsRewrittenAndKeepsOneRowPerSupplierPrice)
{
    material(QStringLiteral("K1"), QStringLiteral("A-1"), QStringLiteral("Twill"), QStringLiteral("Fabric"));
    run(QStringLiteral("UPDATE JqMaterial SET cMaker = 'OTHER', cUnit = 'm', cColor = 'red'"));
    // Another material with the same code as a third one: only other materials count.
    material(QStringLiteral("K2"), QStringLiteral("B-1"), QStringLiteral("Satin"));
    auto edited = open([&](CAddNewMatDlg &d) { EXPECT_TRUE(d.LoadMaterial(data, QStringLiteral("K1"))); });
    EXPECT_EQ(static_cast<QLineEdit *>(FindControl(edited.get(), CAddNewMatDlg::ColorEdit))->text(),
              QStringLiteral("red"));
    Type(*edited, CAddNewMatDlg::ColorEdit, QStringLiteral("navy"));
    Type(*edited, CAddNewMatDlg::SupplierEdit, QStringLiteral("Mill"));
    Type(*edited, CAddNewMatDlg::PriceEdit, QStringLiteral("3"));
    ok(*edited);
    ok(*edited);
    EXPECT_EQ(context.messages(),
              (QStringList{QStringLiteral("更新物料信息成功!"), QStringLiteral("更新物料信息成功!")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT cColor FROM JqMaterial WHERE MID = 'K1'")).toString(),
              QStringLiteral("navy"));
    // The maker stays who made it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT cMaker FROM JqMaterial WHERE MID = 'K1'")).toString(),
              QStringLiteral("OTHER"));
    EXPECT_EQ(count(QStringLiteral("JqSupplierMaterial"), QStringLiteral("LID = 'K1'")), 1);
    EXPECT_EQ(count(QStringLiteral("JqMaterial")), 2);

    // Its own code is no refusal; another material's is.
    context.popups.clear();
    Type(*edited, CAddNewMatDlg::MaterialNoEdit, QStringLiteral("B-1"));
    ok(*edited);
    EXPECT_EQ(context.messages(), QStringList{QStringLiteral("物料码号已存在!")});
}

TEST_P(NewMaterialDialogTest, PresetCategoriesAreFixedAndStampsDifferByDay)
{
    auto dialog = open([](CAddNewMatDlg &d) {
        d.m_bPresetType = 1;
        d.m_sBigType = QStringLiteral("Trims");
        d.m_sMiddleType = QStringLiteral("Buttons");
        d.m_sUnit = QStringLiteral("pcs");
        d.m_bHidePlateButton = 0;
        d.m_bShowFastener = 1;
    });
    for (const int id : {CAddNewMatDlg::BigTypeCombo, CAddNewMatDlg::MiddleTypeCombo,
                         CAddNewMatDlg::SmallTypeCombo, CAddNewMatDlg::UnitCombo}) {
        auto *combo = static_cast<QComboBox *>(FindControl(dialog.get(), id));
        EXPECT_FALSE(combo->isEnabled()) << id;
        EXPECT_EQ(combo->count(), 1) << id;
    }
    dialog->show();
    EXPECT_TRUE(FindControl(dialog.get(), CAddNewMatDlg::FastenerGroup)->isVisible());
    EXPECT_TRUE(FindControl(dialog.get(), CAddNewMatDlg::PlateButton)->isVisible());
    Screenshot(*dialog, "materials-875-new-material");

    static_cast<QPushButton *>(FindControl(dialog.get(), CAddNewMatDlg::MaterialNoStamp))->click();
    const QString code =
        static_cast<QLineEdit *>(FindControl(dialog.get(), CAddNewMatDlg::MaterialNoEdit))->text();
    EXPECT_EQ(code.size(), 14);
    EXPECT_EQ(static_cast<QLineEdit *>(FindControl(dialog.get(), CAddNewMatDlg::MaterialNameEdit))->text(),
              code);
    const QTime time(9, 5, 7);
    EXPECT_EQ(CAddNewMatDlg::TimeStamp(QDateTime(QDate(2024, 1, 11), time)),
              QStringLiteral("20240111090507"));
    EXPECT_EQ(CAddNewMatDlg::TimeStamp(QDateTime(QDate(2024, 11, 1), time)),
              QStringLiteral("20241101090507"));

    ok(*dialog);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT cBigType FROM JqMaterial WHERE cMaterialNo = ?"), {code}).toString(),
        QStringLiteral("Trims"));
}

TEST_P(NewMaterialDialogTest, TheUnitMenuDeletesEveryUnitOfTheName)
{
    AnsweringMenu menu;
    menu.answer = CAddNewMatDlg::DeleteUnitCommand;
    auto dialog = open();
    dialog->show();
    auto *unit = static_cast<QComboBox *>(FindControl(dialog.get(), CAddNewMatDlg::UnitCombo));
    unit->setEditText(QStringLiteral("m"));
    boxes.setAnswer(IDYES);
    QTest::mouseClick(unit->lineEdit(), Qt::RightButton);
    ASSERT_EQ(menu.shown.size(), 1);
    EXPECT_EQ(menu.shown.first().first, CAddNewMatDlg::UnitMenu);
    EXPECT_EQ(count(QStringLiteral("JqBasicUnit")), 1);
    EXPECT_EQ(unit->currentText(), QString());
    EXPECT_EQ(unit->count(), 1);
}

} // namespace

QELVO_BACKEND_TESTS(NewMaterialDialogTest);
