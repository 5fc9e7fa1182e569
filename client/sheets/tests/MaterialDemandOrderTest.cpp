/*
 * Enters the same sheet through two editor tabs, pieces per colour and size on one and material
 * lines on the other, and checks that the rows of JqMaterialDemand come out equal in either order.
 * saveColours and addMaterials each open an editor of their own, work it through its commands and
 * close it, so what one leaves for the other passes through the database alone. demand then reads
 * single figures back. The one test runs both orders in turn and puts the tables back to their
 * starting state before each.
 */
#include "ClientDataSet.h"
#include "ColourSizeModel.h"
#include "ColourSizeTab.h"
#include "MaterialsTab.h"
#include "SheetsTest.h"
#include "TSizeFrm.h"

#include <QAction>
#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList Sizes{u"XS"_s, u"S"_s, u"M"_s, u"L"_s, u"XL"_s, u"2XL"_s, u"3XL"_s, u"4XL"_s};
const QStringList Colours{u"C1"_s, u"C2"_s, u"C3"_s, u"C4"_s, u"C5"_s};

// Sheet {D} of u1 with 8 sizes and 5 colours stored at 0 pieces each; the colour tab's save
// types colour c (1 to 5) at size s (1 to 8) as c * s pieces, so the sizes total 15, 30, ...,
// 120 and the sheet 540, and colour C3 has 3, 6, ..., 24 (108).
class MaterialDemandOrderTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        // A skip or fatal failure inside the base SetUp ends only that function, so it has to be
        // asked for here before any row is written.
        if (IsSkipped() || HasFatalFailure())
            return;
        addSheet(u"{D}"_s, u"D-1"_s, u"SD-1"_s);
        for (int s = 0; s < Sizes.size(); ++s)
            insertRow(u"JqStyleSize"_s,
                      {{u"LID"_s, u"{D}"_s}, {u"iSerialNo"_s, s + 1}, {u"cSize"_s, Sizes.at(s)}});
        for (int c = 0; c < Colours.size(); ++c) {
            insertRow(u"JqStyleColor"_s, {{u"LID"_s, u"{D}"_s},
                                          {u"iSerialNo"_s, c + 1},
                                          {u"cColorNo"_s, Colours.at(c)},
                                          {u"cColor"_s, Colours.at(c)}});
            // Each colour needs a row for each size, 5 * 8 = 40 in all, even at 0 pieces.
            for (const QString &size : Sizes)
                insertRow(u"JqSize"_s, {{u"LID"_s, u"{D}"_s},
                                        {u"iSerialNo"_s, c + 1},
                                        {u"cColorNo"_s, Colours.at(c)},
                                        {u"cColor"_s, Colours.at(c)},
                                        {u"cSize"_s, size},
                                        {u"fNum"_s, 0}});
        }
        // With this flag on, Material_Insert gives a line to type into instead of opening the
        // material library; addMaterials relies on that.
        setSystemFlag(u"b8"_s, true);
    }

    void saveColours()
    {
        auto editor = openEditor(u"{D}"_s, TSizeFrm::ColoursAndSizes);
        ColourSizeTab &tab = editor->colourSizes();
        tab.command(u"tbSizeColor_Edit"_s)->trigger();
        ColourSizeModel *model = tab.model();
        ASSERT_EQ(tab.lines().lines.size(), Colours.size());
        // Row c and column s count from 0, the pieces from 1: colour C3 at 4XL is row 2, column
        // FirstSize + 7, and gets 3 * 8 = 24.
        for (int c = 0; c < Colours.size(); ++c)
            for (int s = 0; s < Sizes.size(); ++s)
                ASSERT_TRUE(
                    model->setData(model->index(c, ColourSizeModel::FirstSize + s), (c + 1) * (s + 1)));
        tab.command(u"tbSizeColor_Save"_s)->trigger();
        QApplication::processEvents();
        // Save is enabled only while there is something being edited, so a button still enabled
        // means the save was refused; the box texts then give the reason.
        ASSERT_FALSE(tab.command(u"tbSizeColor_Save"_s)->isEnabled()) << boxTexts().join(u'|').toStdString();
    }

    // Three typed lines, each added and saved on its own: X with a usage per size of 1.0,
    // 1.1, ..., 1.7 and 5 % loss at 8 元; Y with only a net usage of 0.5; Z split by colour,
    // following C3, at 2 per piece.
    void addMaterials()
    {
        auto editor = openEditor(u"{D}"_s, TSizeFrm::Materials);
        MaterialsTab &tab = editor->materials();
        // Each line is saved before the next is inserted. The values go straight into the dataset
        // under their field names, not through the grid's cells.
        const auto add = [&](const QString &number, const QVariantMap &values) {
            tab.command(u"Material_Insert"_s)->trigger();
            ClientDataSet &line = tab.Qry_Cloth();
            line.setFieldValue(u"cMaterialNo"_s, number);
            for (auto v = values.cbegin(); v != values.cend(); ++v)
                line.setFieldValue(v.key(), v.value());
            tab.command(u"Material_Save"_s)->trigger();
            QApplication::processEvents();
        };
        QVariantMap perSize{{u"dRate"_s, 5}, {u"fPrice"_s, 8}};
        for (int s = 1; s <= Sizes.size(); ++s)
            perSize.insert(u"dNum%1"_s.arg(s), 1.0 + 0.1 * (s - 1));
        add(u"X"_s, perSize);
        add(u"Y"_s, {{u"dUnitNum"_s, 0.5}});
        QVariantMap split{{u"cMatchColor"_s, 1}, {u"cclothColorNo"_s, u"C3"_s}, {u"cclothColor"_s, u"C3"_s}};
        for (int s = 1; s <= Sizes.size(); ++s)
            split.insert(u"dNum%1"_s.arg(s), 2);
        add(u"Z"_s, split);
        ASSERT_EQ(count(u"JqNeedMaterial"_s, u"LID = '{D}'"_s), 3);
    }

    double demand(const QString &material, const char *column)
    {
        // A column name cannot be bound as a parameter, so it is put into the text and must come
        // from a literal; the material number is bound.
        return value(u"SELECT %1 FROM JqMaterialDemand WHERE LID = '{D}' AND cMaterialNo = ?"_s.arg(
                         QLatin1String(column)),
                     {material})
            .toDouble();
    }
};

TEST_P(MaterialDemandOrderTest, TheDemandIsTheSameWhicheverTabWasSavedFirst)
{
    struct Expected
    {
        const char *material;
        double pieces, usage, issued, amount;
    };
    // By hand: X uses 15 * (1*1.0 + 2*1.1 + ... + 8*1.7) = 15 * 52.8 = 792, with 5 % loss 831.6,
    // at 8 元 6652.8; Y 540 * 0.5 = 270; Z 108 pieces * 2 = 216.
    const Expected expected[] = {
        {"X", 540, 792, 831.6, 6652.8}, {"Y", 540, 270, 270, 0}, {"Z", 108, 216, 216, 0}};
    for (const bool coloursFirst : {true, false}) {
        SCOPED_TRACE(coloursFirst ? "colours first" : "materials first");
        // The second round would otherwise find the first one's results. The pieces are set to 0
        // rather than deleted, because the colour tab needs its 40 rows again.
        connection().execute(u"DELETE FROM JqNeedMaterial"_s);
        connection().execute(u"DELETE FROM JqMaterialDemand"_s);
        connection().execute(u"UPDATE JqSize SET fNum = 0"_s);
        if (coloursFirst) {
            saveColours();
            addMaterials();
        } else {
            addMaterials();
            // With the materials saved at 0 pieces, the final figures of this round can only come
            // from the colour tab's save.
            EXPECT_EQ(demand(u"X"_s, "dNum"), 0) << "no pieces yet";
            saveColours();
        }
        ASSERT_EQ(count(u"JqMaterialDemand"_s, u"LID = '{D}'"_s), 3);
        for (const Expected &e : expected) {
            const QString material = QString::fromLatin1(e.material);
            SCOPED_TRACE(e.material);
            // The tolerance is for usages such as 1.1, which have no exact binary value.
            EXPECT_NEAR(demand(material, "dNum"), e.pieces, 1e-6);
            EXPECT_NEAR(demand(material, "dSum"), e.usage, 1e-6);
            EXPECT_NEAR(demand(material, "dtotalMat"), e.issued, 1e-6);
            EXPECT_NEAR(demand(material, "dAmount"), e.amount, 1e-6);
        }
        // Z follows C3 alone, so its eighth size has 3 * 8 = 24 pieces and not the 120 of all
        // colours. X has no ninth size to fill, so that field is 0.
        EXPECT_EQ(value(u"SELECT iSizeNum8 FROM JqNeedMaterial WHERE cMaterialNo = 'Z'"_s).toInt(), 24);
        EXPECT_EQ(value(u"SELECT iSizeNum9 FROM JqNeedMaterial WHERE cMaterialNo = 'X'"_s).toInt(), 0);
    }
}

QELVO_BACKEND_TESTS(MaterialDemandOrderTest);

} // namespace
