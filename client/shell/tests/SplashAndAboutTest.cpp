#include "FormLanguage.h"
#include "TAboutBox.h"
#include "TLoadingFrm.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(SplashWindow, PictureCarriesItsOwnTransparency)
{
    const QImage picture = TLoadingFrm::picture();
    EXPECT_EQ(picture.size(), QSize(550, 373));
    EXPECT_TRUE(picture.hasAlphaChannel());
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_GT(qAlpha(picture.pixel(275, 186)), 200);
    TLoadingFrm splash;
    EXPECT_EQ(splash.size(), QSize(550, 373));
    EXPECT_TRUE(splash.testAttribute(Qt::WA_TranslucentBackground));
    splash.show();
    splash.close();
    EXPECT_FALSE(splash.isVisible());
}

TEST(AboutBox, ShowsVersionAndNotice)
{
    QTemporaryDir folder;
    TAboutBox box(folder.path(), QStringLiteral("1.5.0.3"), FormLanguage());
    box.show();
    EXPECT_EQ(box.lab_Version->text(), QStringLiteral("Version 1.5.0.3"));
    EXPECT_EQ(box.cxMemo1->toPlainText(), box.Ary_Txt.at(0));
    EXPECT_FALSE(box.Ary_Txt.at(0).isEmpty());
    EXPECT_TRUE(QFile::exists(TAboutBox::picturePath(folder.path())));
    EXPECT_FALSE(box.Image0->pixmap().isNull());
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
}

TEST(AboutBox, ExportModeWritesNoPicture)
{
    QTemporaryDir folder;
    TAboutBox box(folder.path(), QStringLiteral("1.0.0"),
                  FormLanguage(folder.filePath(QStringLiteral("lang")), true));
    EXPECT_FALSE(QFile::exists(TAboutBox::picturePath(folder.path())));
}
