/*
 * Checks the export dialog that composes a source picture onto a sheet of paper. python3 writes
 * the source and works out the expected A4 pixel size on its own, open() runs the dialog's
 * initialisation directly, and the tests then change paper, alignment or size and look at
 * m_output. A source that cannot be read must give one message box and no output. The file name
 * test takes another way and runs the dialog modally with a queued step.
 */
#include "COutputImageDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Writes a black width × height PNG by python3's zlib, with a pHYs chunk of that many pixels
// per metre when it is not 0, and prints the pixel size python3 computes for A4 at the
// picture's resolution (21 cm × 29.7 cm, truncated).
const char *const WritePng = R"(
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
path, width, height, ppm = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
rows = b''.join(b'\x00' + b'\x00' * width for _ in range(height))
phys = chunk(b'pHYs', struct.pack('>IIB', ppm, ppm, 1)) if ppm else b''
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 0, 0, 0, 0)) \
    + phys + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b'')
open(path, 'wb').write(png)
dpi = (ppm if ppm else 3780) * 0.0254
print(int(dpi * 21.0 * 0.39370078), int(dpi * 29.7 * 0.39370078))
)";

// Returns the A4 size printed by the script, or an invalid size when python3 cannot run, exceeds a
// minute or fails, which callers test with isValid(). With no pHYs chunk the script assumes 3780
// pixels per metre: 3780 × 0.0254 = 96.012 dpi, and 21 cm × 0.39370078 × 96.012 = 793.8, cut to
// 793.
QSize writePng(const QString &path, int width, int height, int pixelsPerMetre)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(WritePng), path, QString::number(width),
                  QString::number(height), QString::number(pixelsPerMetre)});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {};
    const QStringList size = QString::fromLatin1(python.readAllStandardOutput()).split(QLatin1Char(' '));
    return QSize(size.value(0).toInt(), size.value(1).trimmed().toInt());
}

QComboBox *combo(const COutputImageDlg &dialog, int id)
{
    return qobject_cast<QComboBox *>(FindControl(&dialog, id));
}

QLineEdit *edit(const COutputImageDlg &dialog, int id)
{
    return qobject_cast<QLineEdit *>(FindControl(&dialog, id));
}

class OutputImageDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDrawStrings();
        ASSERT_TRUE(folder.isValid());
    }

    // A dialog opened on a source of that name (written first when pixelsPerMetre >= 0).
    std::unique_ptr<COutputImageDlg> open(const QString &name)
    {
        auto dialog = std::make_unique<COutputImageDlg>(false, QStringLiteral("jpg"), QString(),
                                                        6 | COutputImageDlg::TemplateFlag, QString());
        if (!name.isEmpty())
            dialog->m_strSourcePath = folder.filePath(name);
        // Called directly, so the panel is filled without showing the dialog; the result is kept
        // in a member because open() already returns the dialog.
        initialised = dialog->OnInitDialog();
        return dialog;
    }

    QTemporaryDir folder;
    // Collects the message boxes raised during a test. It is shared by all dialogs of that test,
    // so a loop that counts boxes has to clear it.
    MessageBoxRecorder boxes;
    bool initialised = false;
};

TEST_F(OutputImageDialog, ABareNameTakesTheChosenFiltersExtension)
{
    const QString filter = QStringLiteral("Emf file (*.emf)") + QChar(0) + QStringLiteral("*.emf") +
                           QChar(0) + QStringLiteral("Jpeg file (*.jpg)") + QChar(0) +
                           QStringLiteral("*.jpg") + QChar(0) + QStringLiteral("All Files (*.*)") + QChar(0) +
                           QStringLiteral("*.*") + QChar(0) + QChar(0);
    // A bare name gets the extension of the chosen filter. Under *.* there is none to take, and
    // the default extension passed to the constructor, bmp, is used. A name typed with an
    // extension keeps it even when the filter says jpg.
    const struct
    {
        int filter; // -1: the one shown first
        const char *name;
        const char *chosen;
    } cases[] = {{-1, "plain", "plain.emf"},
                 {1, "plain", "plain.jpg"},
                 {2, "plain", "plain.bmp"},
                 {1, "typed.png", "typed.png"}};
    for (const auto &c : cases) {
        COutputImageDlg dialog(false, QStringLiteral("bmp"), QString(), 6 | COutputImageDlg::TemplateFlag,
                               filter);
        dialog.setDirectory(folder.path());
        // Queued before DoModal and run by its event loop; without it the call would wait for a
        // user. Capturing c by reference holds, as DoModal returns before the loop moves on.
        QTimer::singleShot(0, &dialog, [&dialog, &c] {
            if (c.filter >= 0) {
                auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
                // A user's choice in the list sends both signals of the box.
                types->setCurrentIndex(c.filter);
                // setCurrentIndex called from code emits neither of these.
                emit types->activated(c.filter);
                emit types->textActivated(types->itemText(c.filter));
            }
            dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(QString::fromLatin1(c.name));
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.name;
        EXPECT_EQ(QFileInfo(dialog.GetPathName()).fileName(), QString::fromLatin1(c.chosen)) << c.filter;
    }
}

TEST_F(OutputImageDialog, A4AtTheSourceResolution)
{
    struct Case
    {
        const char *name;
        int pixelsPerMetre;
    };
    // 11811 pixels per metre is about 300 dpi and gives a larger sheet than 3780. export.emf holds
    // PNG data under another extension, so the source must be recognised by its content.
    for (const Case &c : {Case{"plain.png", 0}, Case{"print.png", 11811}, Case{"export.emf", 3780}}) {
        const QSize expected =
            writePng(folder.filePath(QString::fromLatin1(c.name)), 60, 80, c.pixelsPerMetre);
        ASSERT_TRUE(expected.isValid()) << c.name;
        auto dialog = open(QString::fromLatin1(c.name));
        EXPECT_TRUE(initialised) << c.name;
        EXPECT_EQ(dialog->m_output.size(), expected) << c.name;
        if (c.pixelsPerMetre == 0) {
            EXPECT_EQ(expected, QSize(793, 1122));
        }
        EXPECT_EQ(combo(*dialog, COutputImageDlg::PaperCombo)->count(), 28);
        EXPECT_EQ(combo(*dialog, COutputImageDlg::PaperCombo)->itemText(27), QStringLiteral("自定义大小"));
        EXPECT_EQ(combo(*dialog, COutputImageDlg::AlignCombo)->count(), 3);
        EXPECT_EQ(edit(*dialog, COutputImageDlg::WidthEdit)->text(), QStringLiteral("21.0"));
        EXPECT_EQ(edit(*dialog, COutputImageDlg::HeightEdit)->text(), QStringLiteral("29.7"));
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(OutputImageDialog, APortraitDrawingOnLandscapePaperByAlignment)
{
    ASSERT_TRUE(writePng(folder.filePath(QStringLiteral("tall.png")), 50, 100, 0).isValid());
    auto dialog = open(QStringLiteral("tall.png"));
    const int landscape = combo(*dialog, COutputImageDlg::PaperCombo)->findText(QStringLiteral("DL 长边"));
    ASSERT_EQ(landscape, 20);
    combo(*dialog, COutputImageDlg::PaperCombo)->setCurrentIndex(landscape);
    dialog->OnPaperChange(landscape);
    EXPECT_EQ(edit(*dialog, COutputImageDlg::WidthEdit)->text(), QStringLiteral("21.99"));
    EXPECT_EQ(edit(*dialog, COutputImageDlg::HeightEdit)->text(), QStringLiteral("10.99"));
    // The paper is 831 × 415 pixels at 96.012 dpi. The 50 × 100 drawing is scaled to the full
    // height of 415, so it is about 207 wide: centred it covers roughly x 312 to 519, otherwise 0
    // to 207 or 624 to 831. Points near both edges and in the middle therefore tell the three
    // alignments apart.
    struct Case
    {
        QString alignment;
        bool leftEdgeDark;
        bool middleDark;
        bool rightEdgeDark;
    };
    const Case cases[] = {{QStringLiteral("居中对齐"), false, true, false},
                          {QStringLiteral("左上对齐"), true, false, false},
                          {QStringLiteral("右下对齐"), false, false, true}};
    for (const Case &c : cases) {
        QComboBox *alignments = combo(*dialog, COutputImageDlg::AlignCombo);
        alignments->setCurrentIndex(alignments->findText(c.alignment));
        dialog->OnAlignChange();
        const QImage &output = dialog->m_output;
        ASSERT_EQ(output.size(), QSize(831, 415));
        const int y = output.height() / 2;
        // The source is wholly black, so a dark pixel is drawing and a light one is paper.
        const auto dark = [&](int x) { return qGray(output.pixel(x, y)) < 128; };
        EXPECT_EQ(dark(1), c.leftEdgeDark) << c.alignment.toStdString();
        EXPECT_EQ(dark(output.width() / 2), c.middleDark) << c.alignment.toStdString();
        EXPECT_EQ(dark(output.width() - 2), c.rightEdgeDark) << c.alignment.toStdString();
        EXPECT_EQ(qGray(output.pixel(output.width() / 2, 1)), qGray(output.pixel(output.width() / 2, y)))
            << "the drawing fills the paper's height";
    }
}

TEST_F(OutputImageDialog, SizesThatAreNotComposed)
{
    ASSERT_TRUE(writePng(folder.filePath(QStringLiteral("s.png")), 20, 20, 0).isValid());
    auto dialog = open(QStringLiteral("s.png"));
    // One centimetre is 37.799999 pixels at this resolution, and the product is cut to an integer:
    // 10 gives 377.99999, so 377, and 5.29 gives 199. A width of 0.00001 comes to 0 pixels and
    // 6000 to about 226800, which are refused, while 19996 for 529 is still composed.
    struct Case
    {
        const char *width;
        QSize output;
    };
    // Each row follows the one before; a size that is not composed keeps the last output.
    const Case cases[] = {
        {"0", QSize(793, 1122)},    {"0.000001", QSize(793, 1122)}, {"10", QSize(377, 1122)},
        {"-5", QSize(377, 1122)},   {"abc", QSize(377, 1122)},      {"0.00001", QSize(377, 1122)},
        {"6000", QSize(377, 1122)}, {"529", QSize(19996, 1122)},    {"5.29", QSize(199, 1122)},
    };
    for (const Case &c : cases) {
        // Setting the text alone recomposes the output; the height stays at A4's 29.7 cm, hence
        // 1122 throughout.
        edit(*dialog, COutputImageDlg::WidthEdit)->setText(QString::fromLatin1(c.width));
        EXPECT_EQ(dialog->m_output.size(), c.output) << c.width;
    }
    // Choosing the custom paper resets both edits to 0.0, a size that is not composed, so the
    // output of the last row stays.
    dialog->OnPaperChange(27);
    EXPECT_EQ(edit(*dialog, COutputImageDlg::WidthEdit)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(edit(*dialog, COutputImageDlg::HeightEdit)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(dialog->m_output.size(), QSize(199, 1122));
}

TEST_F(OutputImageDialog, NoSourceShowsTheMessageAndNoPreview)
{
    QFile text(folder.filePath(QStringLiteral("notes.emf")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // Three ways to have no picture: no path, a path to nothing and a file that does not decode.
    // They end in the same message.
    for (const QString &name : {QString(), QStringLiteral("missing.emf"), QStringLiteral("notes.emf")}) {
        boxes.clear();
        auto dialog = open(name);
        EXPECT_FALSE(initialised) << name.toStdString();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("指定路径不存在文件"));
        EXPECT_TRUE(dialog->m_output.isNull());
        edit(*dialog, COutputImageDlg::WidthEdit)->setText(QStringLiteral("10"));
        dialog->OnAlignChange();
        EXPECT_TRUE(dialog->m_output.isNull()) << "nothing is composed without a source";
    }
}

TEST_F(OutputImageDialog, PanelControlsAndScreenshot)
{
    ASSERT_TRUE(writePng(folder.filePath(QStringLiteral("shot.png")), 120, 160, 0).isValid());
    auto dialog = open(QStringLiteral("shot.png"));
    for (int id : {1156, 1584, 1186, 1081, 1117, 1231, 1391, 1587, 1118})
        EXPECT_TRUE(FindControl(dialog.get(), id)) << id;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("预览^_^导出"));
    dialog->setDirectory(folder.path());
    dialog->resize(1000, 520);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Saving a pixmap does not create missing folders.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/output-image-dialog.png"));
}

} // namespace
