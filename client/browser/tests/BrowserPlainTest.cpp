/*
 * Checks the plain value code of the browser, with no window and no database: settings read and
 * written in a folder, column masks turned into rows and back, values derived from a file's type,
 * and SQL conditions built from check list items. The cases share no state. Those that touch the
 * disk take a temporary folder of their own, write through WriteAtClose and look at the result
 * both as raw lines and through Read, so key order and values are covered separately.
 */
#include "BrowserFilters.h"
#include "CardColumnMask.h"
#include "DetailFrmSettings.h"
#include "FileCalcFields.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(DetailFrmSettingsTest, MissingKeysGiveTheDefaults)
{
    QTemporaryDir folder;
    const DetailFrmSettings settings = DetailFrmSettings::Read(folder.path());
    // 262143 is 2^18 - 1, so bits 0 to 17 are all set and each file column with such a number
    // starts visible.
    EXPECT_EQ(settings.fileCardMask, 262143);
    EXPECT_EQ(settings.sheetCardMask, 5095);
    EXPECT_TRUE(settings.stylePictureOpen);
    EXPECT_TRUE(settings.materialPictureOpen);
    EXPECT_FALSE(settings.groupResults);
    EXPECT_EQ(settings.sheetDetailPage, 1);
    EXPECT_TRUE(settings.viewAsTable);
    EXPECT_EQ(settings.cardPictureTag, 0);
}

TEST(DetailFrmSettingsTest, CloseWritesTheKeysInOrderAndReadsThemBack)
{
    QTemporaryDir folder;
    DetailFrmSettings settings;
    settings.picturesPerPage = 35;
    settings.sheetCardMask = 1024;
    settings.viewAsTable = false;
    settings.groupResults = true;
    settings.WriteAtClose(folder.path());
    QFile file(ClientSettingsFile::path(folder.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList keys;
    // Splits at LF with or without a CR before it, so the check does not depend on the line
    // ending. Section headings hold no '=' and drop out, which leaves the bare keys in the order
    // they stand in the file.
    for (const QString &line : QString::fromLocal8Bit(file.readAll()).split(QRegularExpression(u"\r?\n"_s)))
        if (line.contains(u'='))
            keys << line.section(u'=', 0, 0);
    EXPECT_EQ(keys, (QStringList{u"TemplateInfoIndex"_s, u"PicNumPerPage"_s, u"GroupQryResult"_s,
                                 u"ShowTempletePic"_s, u"ViewAsTable"_s, u"ShowTempleteMatPic"_s,
                                 u"CADFileColVis"_s, u"TmplateColVis"_s}))
        << "ShowTemplatePicIndex only with a checked card picture";
    const IniFile ini(ClientSettingsFile::path(folder.path()));
    EXPECT_EQ(ini.readInt(u"AutoInfo"_s, u"PicNumPerPage"_s, 0), 35);
    const DetailFrmSettings back = DetailFrmSettings::Read(folder.path());
    EXPECT_EQ(back.sheetCardMask, 1024);
    EXPECT_FALSE(back.viewAsTable);
    EXPECT_TRUE(back.groupResults);

    // The choice is written from checkedCardPicture but comes back in cardPictureTag. Writing to
    // the same folder again also shows that a second close updates an existing file.
    settings.checkedCardPicture = 3;
    settings.WriteAtClose(folder.path());
    EXPECT_EQ(DetailFrmSettings::Read(folder.path()).cardPictureTag, 3);
}

TEST(CardColumnMaskTest, DefaultSheetMaskShowsItsRowsAndTheChooserSetsTheRowBit)
{
    QList<int> shown;
    for (const CardColumnMask::Row &row : CardColumnMask::visibleRows(CardColumnMask::sheetRows(), 5095))
        shown << row.number;
    // 5095 = 4096 + 512 + 256 + 128 + 64 + 32 + 4 + 2 + 1, which sets bits 0, 1, 2, 5, 6, 7, 8, 9
    // and 12. Bit 9 yields no row here, so a mask may carry a bit without a visible row.
    EXPECT_EQ(shown, (QList<int>{0, 1, 2, 5, 6, 7, 8, 12}));

    const QList<CardColumnMask::Row> &rows = CardColumnMask::sheetRows();
    QList<bool> checked(rows.size(), false);
    // Only the cAuditMan row is ticked. Its number is 10, and 1 << 10 gives 1024, whatever its
    // place in the list.
    for (qsizetype i = 0; i < rows.size(); ++i)
        checked[i] = rows.at(i).field == u"cAuditMan"_s;
    EXPECT_EQ(CardColumnMask::maskOf(rows, checked), 1024) << "the row numbered 10, not the 10th row";
    EXPECT_EQ(CardColumnMask::visibleRows(CardColumnMask::fileRows(), 262143).size(),
              CardColumnMask::fileRows().size());
}

TEST(FileCalcFieldsTest, ValuesByFileType)
{
    struct BrowserPlainCase
    {
        QString type;
        bool printed;
        QVariant confirm;
        QVariantList expected;
    };
    const QVariant null;
    // The type is compared without regard to case. A missing confirm value becomes "0" for a
    // grading file but stays null for a layout.
    const QList<BrowserPlainCase> cases{
        {u"Layout"_s, true, u"1"_s, {u"CuttingTable_"_s, u"PatternFileLst"_s, null, null, null}},
        {u"layout"_s, false, null, {u"CuttingTable_"_s, u"PatternFileLst"_s, null, null, null}},
        {u"Pattern"_s, false, u"2"_s, {null, null, u"GradingFile"_s, u"NotPrint"_s, u"2"_s}},
        {u"GRADING"_s, true, null, {null, null, u"GradingFile"_s, u"Print"_s, u"0"_s}},
        {u"PLT"_s, true, u"1"_s, {null, null, null, null, null}},
        {QString(), false, null, {null, null, null, null, null}},
    };
    for (const BrowserPlainCase &c : cases) {
        const FileCalcFields fields = FileCalcFields::of(c.type, c.printed, c.confirm);
        for (int i = 0; i < 5; ++i) {
            // Null is checked apart from the text, because a null QVariant and an empty string
            // both turn into "".
            EXPECT_EQ(fields.value(i).isNull(), c.expected.at(i).isNull())
                << c.type.toStdString() << " " << i;
            EXPECT_EQ(fields.value(i).toString(), c.expected.at(i).toString())
                << c.type.toStdString() << " " << i;
        }
    }
}

TEST(BrowserFiltersTest, ExtensionOfCheckListItems)
{
    // The first closed pair of brackets counts and the blanks inside it are trimmed; without a
    // closing bracket the result is empty.
    const QList<std::pair<QString, QString>> cases{
        {u"PLT文件( .plt )"_s, u".plt"_s}, {u"打版文件(.prj)"_s, u".prj"_s}, {u"a(.b) (c)"_s, u".b"_s},
        {u"no brackets"_s, QString()},     {u"open (.dxf"_s, QString()},     {u"(\t.grd )x"_s, u".grd"_s},
    };
    for (const auto &[item, extension] : cases)
        EXPECT_EQ(BrowserFilters::extensionOfItem(item), extension) << item.toStdString();
}

TEST(BrowserFiltersTest, ExtensionsAreBoundAndJoinRefusesOneNameWithTwoValues)
{
    EXPECT_TRUE(BrowserFilters::extensionsCondition({}).sql.isEmpty());
    const SqlFragment ext = BrowserFilters::extensionsCondition({u"' OR '1'='1"_s, u".prj"_s});
    EXPECT_FALSE(ext.sql.contains(u"OR '1'"_s));
    // The first extension travels as the value of bfExt0, so its quotes never become part of the
    // SQL text.
    EXPECT_EQ(ext.parameters.value(u"bfExt0"_s).toString(), u"' OR '1'='1"_s);

    QString error;
    // Both fragments bind p to 1, so one parameter can serve both and their SQL is simply strung
    // together. With 1 and 2 no single value would fit, and join returns nothing and names p in
    // the error.
    const auto same = BrowserFilters::join({{u" a"_s, {{u"p"_s, 1}}}, {u" b"_s, {{u"p"_s, 1}}}}, &error);
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(same->sql, u" a b"_s);
    EXPECT_FALSE(
        BrowserFilters::join({{u" a"_s, {{u"p"_s, 1}}}, {u" b"_s, {{u"p"_s, 2}}}}, &error).has_value());
    EXPECT_TRUE(error.contains(u"p"_s));
}

} // namespace
