// The programs beside the client apply the component texts of the client's file without
// writing it; Qt's print preview shows them.
#include "ComponentTexts.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList previewActionTexts()
{
    QPrintPreviewDialog preview;
    QStringList texts{preview.windowTitle()};
    for (const QAction *action : preview.findChildren<QAction *>())
        texts << action->text();
    return texts;
}

} // namespace

TEST(ComponentTextsApplied, TheFileOrTheBuiltInTextsShowAndNothingIsWritten)
{
    QTemporaryDir empty;
    ApplyComponentTexts(empty.path());
    EXPECT_TRUE(QDir(empty.path()).isEmpty()) << "no file is written";
    const QStringList builtIn = previewActionTexts();
    for (const char *text :
         {"打印预览", "下一页", "上一页", "首页", "末页", "页宽", "整页", "双页", "多页", "页面设置", "打印"})
        EXPECT_TRUE(builtIn.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(ComponentTexts::text(QStringLiteral("sdxBtnCancel")), QStringLiteral("取消"));

    QTemporaryDir folder;
    LoadComponentTexts(folder.path());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("cxResourceString.ini"));
    IniFile ini(path, CodePage("CP936"));
    ini.writeString(QStringLiteral("ResourceString"), QStringLiteral("sdxHintGotoPageNext"),
                    QStringLiteral("往后翻"));
    ini.writeString(QStringLiteral("ResourceString"), QStringLiteral("sdxBtnCancel"), QStringLiteral("算了"));
    ini.writeString(QStringLiteral("ResourceString"), QStringLiteral("sdxSelectAll"),
                    QStringLiteral("全都选上"));
    ini.writeString(QStringLiteral("ResourceString"), QStringLiteral("sdxMenuShowEmptyPages"),
                    QStringLiteral("edited"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray edited = file.readAll();
    file.close();
    ApplyComponentTexts(folder.path());
    const QStringList shown = previewActionTexts();
    EXPECT_TRUE(shown.contains(QStringLiteral("往后翻")));
    EXPECT_FALSE(shown.contains(QStringLiteral("下一页")));
    EXPECT_EQ(ComponentTexts::text(QStringLiteral("sdxBtnCancel")), QStringLiteral("算了"));
    // One row, two of Qt's texts: the edit menu of text fields and that of spin and date boxes.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("全都选上"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractSpinBox", "&Select All"), QStringLiteral("全都选上"));
    EXPECT_EQ(ComponentTexts::text(QStringLiteral("sdxMenuShowEmptyPages")), QStringLiteral("显示空白页(&E)"))
        << "a row that is not applied";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), edited) << "the file is left as it was";

    ApplyComponentTexts(empty.path());
    EXPECT_EQ(ComponentTexts::text(QStringLiteral("sdxBtnCancel")), QStringLiteral("取消"));
}
