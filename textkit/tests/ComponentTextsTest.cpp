#include "ComponentTexts.h"
#include "ComponentTextTable.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Section = QStringLiteral("ResourceString");

QString iniPath(const QTemporaryDir &folder)
{
    return QDir(folder.path()).filePath(QStringLiteral("cxResourceString.ini"));
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const ComponentText &row(const char *identifier)
{
    for (const ComponentText &text : componentTexts()) {
        if (text.identifier == QLatin1String(identifier))
            return text;
    }
    static const ComponentText none;
    return none;
}

} // namespace

TEST(ComponentTextTable, RunsRowsAndTellingTexts)
{
    const QList<ComponentText> &table = componentTexts();
    ASSERT_EQ(table.size(), 2014);
    const int runSizes[] = {614, 613, 308, 479};
    const char *runStarts[] = {"scxUnsupportedExport", "sdxZoomDlgWholePage", "sdxTextureNewSprint",
                               "dxSBAR_LOOKUPDIALOGCAPTION"};
    qsizetype at = 0;
    for (int run = 0; run < 4; ++run) {
        EXPECT_EQ(table.at(at).identifier, QLatin1String(runStarts[run])) << run;
        for (int i = 0; i < runSizes[run]; ++i)
            ASSERT_EQ(table.at(at + i).run, run + 1) << table.at(at + i).identifier.toStdString();
        at += runSizes[run];
    }
    EXPECT_EQ(table.last().identifier, QStringLiteral("cxSGridSortBySummary"));
    QSet<QString> identifiers;
    int empty = 0;
    for (const ComponentText &text : table) {
        identifiers.insert(text.identifier);
        empty += text.builtIn.isEmpty() ? 1 : 0;
    }
    EXPECT_EQ(identifiers.size(), 2014);
    EXPECT_EQ(empty, 14);

    const struct
    {
        const char *identifier;
        const char *text;
    } telling[] = {
        {"scxUnsupportedExport", "不提供的输出类型: %1"},
        {"scxExportToExcel", "输出到 MS Excel文件 (*.xls)"},
        {"cxSGridSortColumnAsc", "升序"},
        {"cxSGridGroupByThisField", "按照此字段分组"},
        {"cxSFilterOperatorEqual", "等于"},
        {"cxSFilterAndCaption", "并且"},
        {"cxSDateToday", "今天"},
        {"cxSDatePopupNow", "Now"},
        {"sdxBtnOK", "确定(&O)"},
        {"sdxBtnCancel", "取消"},
        {"scxInvalidPropertyElement", "无效的属性元素: %s"},
        {"sdxZoomDlgWholePage", "整页(&H)"},
        {"sdxPrintPreview", "打印预览"},
        {"sdxTextureNewSprint", "新闻纸"},
        {"sdxMenuShowEmptyPages", "显示空白页(&E)"},
        {"dxSBAR_LOOKUPDIALOGCAPTION", "选择值"},
        {"dxSBAR_CUSTOMIZE", "定制(&C)..."},
        {"sdxLayoutControlCustomizeFormCaption", "自定义"},
        {"cxSGridSortBySummary", "%s(相对于%s列)"},
        {"scxSEditRepositoryBlobItem", "BlobEdit|Represents the BLOB editor"},
        {"cxSEditCheckBoxGrayed", ""},
        {"sdxPreferenceDlgTab10", ""},
        {"sdxItem6Description", ""},
    };
    for (const auto &t : telling)
        EXPECT_EQ(row(t.identifier).builtIn, QString::fromUtf8(t.text)) << t.identifier;
    for (const ComponentText &text : table)
        EXPECT_EQ(text.applied, text.identifier != QLatin1String("scxInvalidPropertyElement") &&
                                    text.identifier != QLatin1String("sdxMenuShowEmptyPages"))
            << text.identifier.toStdString();
}

TEST(ComponentTexts, MissingFileIsWrittenWithEveryKeyInRunOrder)
{
    QTemporaryDir folder;
    LoadComponentTexts(folder.path());
    const QByteArray bytes = bytesOf(iniPath(folder));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(bytes.startsWith("\xff\xfe")) << "a new file is ANSI";
    EXPECT_TRUE(
        bytes.contains(CodePage("CP936").fromUnicode(QStringLiteral("cxSGridSortColumnAsc=升序\r\n"))));
    const IniFile ini(iniPath(folder), CodePage("CP936"));
    const QStringList keys = ini.keys(Section);
    ASSERT_EQ(keys.size(), 2014);
    for (qsizetype i = 0; i < keys.size(); ++i)
        ASSERT_EQ(keys.at(i), componentTexts().at(i).identifier) << i;
    EXPECT_EQ(ini.readString(Section, QStringLiteral("sdxItem1Description"), QStringLiteral("<missing>")),
              QString());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("复制(&C)"));
    EXPECT_EQ(ComponentTexts::text(QStringLiteral("sdxBtnOK")), QStringLiteral("确定(&O)"));

    LoadComponentTexts(folder.path());
    EXPECT_EQ(bytesOf(iniPath(folder)), bytes) << "a second start writes the same file";
}

TEST(ComponentTexts, EditedValuesShowFromTheNextStart)
{
    QTemporaryDir folder;
    LoadComponentTexts(folder.path());
    IniFile ini(iniPath(folder), CodePage("CP936"));
    ini.writeString(Section, QStringLiteral("cxSGridSortColumnAsc"), QStringLiteral("从小到大"));
    ini.writeString(Section, QStringLiteral("cxSMenuItemCaptionCopy"), QStringLiteral("拷贝"));
    ini.writeString(Section, QStringLiteral("scxInvalidPropertyElement"), QStringLiteral("edited"));
    ini.writeString(Section, QStringLiteral("sdxMenuShowEmptyPages"), QStringLiteral("edited"));
    ini.writeString(Section, QStringLiteral("sdxBtnHelp"), QString());
    ini.writeString(Section, QStringLiteral("sdxBtnNo"), QStringLiteral("第一行\\n第二行\\x"));
    const QByteArray edited = bytesOf(iniPath(folder));
    LoadComponentTexts(folder.path());
    EXPECT_EQ(bytesOf(iniPath(folder)), edited) << "edited values are written back unchanged";
    EXPECT_EQ(ComponentTexts::text(QStringLiteral("cxSGridSortColumnAsc")), QStringLiteral("从小到大"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("拷贝"));
    EXPECT_EQ(ComponentTexts::text(QStringLiteral("scxInvalidPropertyElement")),
              QStringLiteral("无效的属性元素: %s"));
    EXPECT_EQ(ComponentTexts::text(QStringLiteral("sdxMenuShowEmptyPages")),
              QStringLiteral("显示空白页(&E)"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Help"), QString())
        << "an empty value gives an empty text";
    EXPECT_EQ(ComponentTexts::text(QStringLiteral("sdxBtnNo")), QStringLiteral("第一行\n第二行\\x"));
}

TEST(ComponentTexts, LineBreaksAreStoredAsEscapes)
{
    QTemporaryDir folder;
    LoadComponentTexts(folder.path());
    const IniFile ini(iniPath(folder), CodePage("CP936"));
    const QString stored = ini.readString(Section, QStringLiteral("sdxCorporateHeadquarters"));
    EXPECT_EQ(stored, QStringLiteral("公司\\n总部"));
    EXPECT_EQ(ComponentTexts::text(QStringLiteral("sdxCorporateHeadquarters")), QStringLiteral("公司\n总部"));
    EXPECT_EQ(ini.readString(Section, QStringLiteral("scxRegExprIncorrectSpace")),
              QStringLiteral("不允许在 '\\\\' 之后出现空格字符"));
    EXPECT_EQ(ComponentTexts::text(QStringLiteral("scxRegExprIncorrectSpace")),
              QStringLiteral("不允许在 '\\' 之后出现空格字符"));
}

TEST(ComponentTexts, EarlierKeysGiveTheDefaultsAndOtherKeysStay)
{
    QTemporaryDir folder;
    IniFile ini(iniPath(folder), CodePage::system(), TextEncoding::Utf16Le);
    ini.writeString(Section, QStringLiteral("ButtonOK"), QStringLiteral("好"));
    ini.writeString(Section, QStringLiteral("EditCut"), QStringLiteral("剪"));
    ini.writeString(Section, QStringLiteral("cxSMenuItemCaptionCut"), QStringLiteral("切"));
    ini.writeString(Section, QStringLiteral("Unknown"), QStringLiteral("kept"));
    LoadComponentTexts(folder.path());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("好"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Cu&t"), QStringLiteral("切"))
        << "the row's own key wins";
    const IniFile after(iniPath(folder));
    EXPECT_EQ(after.encoding(), TextEncoding::Utf16Le) << "an existing file keeps its encoding";
    EXPECT_EQ(after.readString(Section, QStringLiteral("cxSEditButtonOK")), QStringLiteral("好"));
    EXPECT_EQ(after.readString(Section, QStringLiteral("ButtonOK")), QStringLiteral("好"));
    EXPECT_EQ(after.readString(Section, QStringLiteral("Unknown")), QStringLiteral("kept"));
    EXPECT_EQ(after.readString(Section, QStringLiteral("sdxBtnClose")), QStringLiteral("关闭"));
    LoadComponentTexts(folder.path() + QStringLiteral("/none-yet"));
}
