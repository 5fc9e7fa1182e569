/*
 * Drives the picture-opening dialog against real files in a temporary folder. python3 writes PNGs
 * of known pixel and byte size, the selection handler or a real click hands a path to the dialog,
 * and the tests read back the five fact edits and the preview. Files are written before the
 * selection, since the dialog reads them from disk. The filter test needs no files and checks what
 * the constructor derives from its arguments.
 */
#include "COpenJPGDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/DrawStrings.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct PngFile
{
    QString path;
    int width;
    int height;
    // Total size on disk, padding included. It must be at least the length of the bare PNG,
    // because a negative padding count adds nothing in python and the size check in writePngs then
    // fails.
    qint64 bytes;
};

// Writes each file as a width × height grey PNG padded with zero bytes after its end to
// exactly its bytes, by python3's zlib, so that the sizes are not our own code's.
const char *const WritePngs = R"(
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
args = sys.argv[1:]
for i in range(0, len(args), 4):
    path, width, height, total = args[i], int(args[i + 1]), int(args[i + 2]), int(args[i + 3])
    rows = b''.join(b'\x00' + b'\x80' * width for _ in range(height))
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 0, 0, 0, 0)) \
        + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b'')
    open(path, 'wb').write(png + b'\x00' * (total - len(png)))
)";

// Passes four arguments per file to a single python3 run. The ASSERT macros return only from this
// function, so a failure here is reported but the calling test goes on.
void writePngs(const QList<PngFile> &files)
{
    QStringList arguments{QStringLiteral("-c"), QString::fromLatin1(WritePngs)};
    for (const PngFile &file : files)
        arguments << file.path << QString::number(file.width) << QString::number(file.height)
                  << QString::number(file.bytes);
    QProcess python;
    python.start(QStringLiteral("python3"), arguments);
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    for (const PngFile &file : files)
        ASSERT_EQ(QFileInfo(file.path).size(), file.bytes) << file.path.toStdString();
}

QString fact(const COpenJPGDlg &dialog, int id)
{
    return qobject_cast<QLineEdit *>(FindControl(&dialog, id))->text();
}

// The order of the ids is the order of the expected lists: type, width, height, size, usable.
QStringList facts(const COpenJPGDlg &dialog)
{
    QStringList texts;
    for (int id : {COpenJPGDlg::TypeEdit, COpenJPGDlg::WidthEdit, COpenJPGDlg::HeightEdit,
                   COpenJPGDlg::SizeEdit, COpenJPGDlg::UsableEdit})
        texts << fact(dialog, id);
    return texts;
}

class OpenJpgDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDrawStrings();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("jpg")));
    }

    QString file(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

TEST_F(OpenJpgDialog, PictureFacts)
{
    struct Case
    {
        const char *name;
        int width;
        int height;
        qint64 bytes;
        QStringList expected;
    };
    // Sizes are whole kilobytes rounded down: 103423 / 1024 is 100 with 1023 left over, while
    // 103424 is exactly 101, and 500 gives 0KB. The first pair also brackets the limit, as 100KB
    // is usable and 101KB is not. Every file holds PNG data, so the JPG shown for the first two
    // comes from the name's extension, whatever its case.
    const Case cases[] = {
        {"edge.JPG", 40, 30, 103423, {"JPG格式", "40像素", "30像素", "100KB", "可做款式图像文件"}},
        {"over.jpg", 40, 30, 103424, {"JPG格式", "40像素", "30像素", "101KB", "不可做款式图像文件"}},
        {"small.png", 7, 5, 2048, {"png格式", "7像素", "5像素", "2KB", "可做款式图像文件"}},
        {"jpg/inside.png", 3, 9, 500, {"png格式", "3像素", "9像素", "0KB", "可做款式图像文件"}},
    };
    QList<PngFile> files;
    for (const Case &c : cases)
        files.append({file(QString::fromLatin1(c.name)), c.width, c.height, c.bytes});
    writePngs(files);
    for (const Case &c : cases) {
        const QString path = file(QString::fromLatin1(c.name));
        // A new dialog for each case keeps facts of the previous picture from passing as this
        // one's.
        COpenJPGDlg dialog(true, QString(), QString(), 6, QString());
        dialog.OnSelectionChange(path);
        EXPECT_EQ(facts(dialog), c.expected) << c.name;
        EXPECT_EQ(dialog.m_preview.size(), QSize(c.width, c.height)) << c.name;
    }
}

TEST_F(OpenJpgDialog, AFolderOrAFileThatIsNoPictureLeavesThePreview)
{
    const QString picture = file(QStringLiteral("shown.png"));
    writePngs({{picture, 12, 8, 1000}});
    // The extension promises a picture but the content cannot be decoded. It is closed before the
    // dialog looks, so that the buffered text is on disk.
    QFile text(file(QStringLiteral("notes.jpg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    COpenJPGDlg dialog(true, QString(), QString(), 6, QString());
    dialog.OnSelectionChange(picture);
    const QStringList shown = facts(dialog);
    // The same dialog meets a folder, an undecodable file, a missing file and a name of 520
    // characters, longer than common file systems allow. Each must leave the facts and the 12 × 8
    // preview of the first picture in place.
    for (const QString &other :
         {file(QStringLiteral("jpg")), text.fileName(), file(QStringLiteral("missing.png")),
          folder.path() + QLatin1Char('/') + QString(520, QLatin1Char('a'))}) {
        dialog.OnSelectionChange(other);
        EXPECT_EQ(facts(dialog), shown) << other.left(80).toStdString();
        EXPECT_EQ(dialog.m_preview.size(), QSize(12, 8));
    }
}

TEST_F(OpenJpgDialog, FiltersFromTheChosenEntry)
{
    // A filter string is a run of name and pattern pairs, each part ended by a zero character,
    // with one more zero at the end. An empty string offers the whole built-in list, and
    // BuiltInFilter(1) starts at that list's second entry.
    const struct
    {
        QString filter;
        QStringList offered;
    } cases[] = {
        {QString(), {"BMP File (*.bmp)", "JPEG File (*.jpg)", "All file (*.*)"}},
        {COpenJPGDlg::BuiltInFilter(1), {"JPEG File (*.jpg)", "All file (*.*)"}},
        {QStringLiteral("Pictures") + QChar(0) + QStringLiteral("*.png") + QChar(0) + QChar(0),
         {"Pictures (*.png)"}},
    };
    for (const auto &c : cases) {
        COpenJPGDlg dialog(true, QString(), QString(), 6, c.filter);
        EXPECT_EQ(dialog.nameFilters(), c.offered);
        EXPECT_EQ(dialog.m_nFlags, 6u | 0x80000u | 0x40u | 0x20u | 0x4u);
    }
}

TEST_F(OpenJpgDialog, SelectingAFileInTheDialogShowsItAndOkGivesItsPath)
{
    const QString picture = file(QStringLiteral("style.jpg"));
    writePngs({{picture, 160, 120, 4096}});
    COpenJPGDlg dialog(true, QString(), QString(), 6, COpenJPGDlg::BuiltInFilter(1));
    dialog.setDirectory(folder.path());
    dialog.resize(900, 480);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The user's click on the file in the list, once the folder is read.
    auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_TRUE(list);
    QModelIndex index;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto *model = qobject_cast<const QFileSystemModel *>(list->model());
        index = model ? model->index(picture) : QModelIndex();
        return index.isValid() && list->visualRect(index).isValid();
    }));
    // A view receives its mouse events through the viewport, and visualRect is in viewport
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    // The selection may reach the facts after the click returns, so the size is polled; 4096 bytes
    // give 4KB.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return fact(dialog, COpenJPGDlg::SizeEdit) == QStringLiteral("4KB"); }));
    EXPECT_EQ(fact(dialog, COpenJPGDlg::TypeEdit), QStringLiteral("JPG格式"));
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/open-jpg-dialog.png"));
    EXPECT_EQ(dialog.GetPathName(), picture);
}

} // namespace
