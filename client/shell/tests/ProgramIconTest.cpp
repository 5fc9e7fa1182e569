#include "ProgramIcon.h"
#include "ProgramChoiceDialog.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class ProgramIconTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                picture.setPixelColor(x, y, Qt::blue);
        iconPath = folder.filePath(u"tool.png"_s);
        ASSERT_TRUE(picture.save(iconPath));
        writeDesktopFile(u"tool.desktop"_s, u"Exec=/opt/a/tool %f\nIcon="_s + iconPath);
        writeDesktopFile(u"bare.desktop"_s, u"Exec=bare --new\nIcon="_s + iconPath);
        writeDesktopFile(u"plain.desktop"_s, u"Exec=/opt/c/plain"_s);
    }
    void writeDesktopFile(const QString &name, const QString &entries)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((u"[Desktop Entry]\nType=Application\nName="_s + name + u'\n' + entries + u'\n').toUtf8());
    }
    QTemporaryDir folder;
    QString iconPath;
};

TEST_F(ProgramIconTest, TheIconComesFromTheApplicationOrThePicture)
{
    const QList<DesktopApplication> applications = DesktopApplications::List({folder.path()});
    ASSERT_EQ(applications.size(), 3);
    const struct
    {
        QString chosen;
        bool found;
    } cases[] = {
        {u"/opt/a/tool"_s, true},         {folder.filePath(u"tool.desktop"_s), true},
        {u"/usr/local/bin/bare"_s, true}, {u"/opt/other/tool"_s, false},
        {u"/opt/c/plain"_s, false},       {iconPath, true},
        {u"/no/such/file"_s, false},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(!ProgramIcon::Extract(entry.chosen, applications).isNull(), entry.found)
            << entry.chosen.toStdString();
}

TEST_F(ProgramIconTest, IconsBecomeJpegsOnWhite)
{
    EXPECT_TRUE(ProgramIcon::ToJpeg(QImage()).isEmpty());
    const QByteArray jpeg = ProgramIcon::ToJpeg(QImage(iconPath));
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    const QImage decoded = QImage::fromData(jpeg, "JPG");
    ASSERT_EQ(decoded.size(), QSize(16, 16));
    EXPECT_GT(decoded.pixelColor(15, 15).lightness(), 240);
    EXPECT_GT(decoded.pixelColor(0, 0).blue(), 200);
    EXPECT_LT(decoded.pixelColor(0, 0).red(), 60);
}

TEST_F(ProgramIconTest, ChoosingAnApplicationFillsItsProgram)
{
    ProgramChoiceDialog dialog(u"选择程序"_s, DesktopApplications::List({folder.path()}));
    EXPECT_EQ(dialog.windowTitle(), u"选择程序"_s);
    ASSERT_EQ(dialog.applicationList()->count(), 3);
    for (int row = 0; row < 3; ++row) {
        dialog.applicationList()->setCurrentRow(row);
        if (dialog.applicationList()->currentItem()->text() == u"tool.desktop"_s) {
            EXPECT_EQ(dialog.program(), u"/opt/a/tool"_s);
        }
    }
    dialog.pathEdit()->setText(u"  /opt/typed/program "_s);
    EXPECT_EQ(dialog.program(), u"/opt/typed/program"_s);
}

} // namespace
