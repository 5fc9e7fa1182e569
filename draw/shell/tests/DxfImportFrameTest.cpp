// The DXF import as a user runs it: File > 导入DXF文件 in the frame's menu category, a file
// another program saved, the settings dialog's choice; the drawing arrives whole and in view
// with a notice of what it left out, and a file that is no whole DXF changes nothing.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"

#include "draw/views/base/CQoBaseView.h"
#include "guikit/RibbonBar.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqText.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString DxfFixture(const char *name)
{
    return QStringLiteral(QELVO_DXF_TEST_DATA "/") + QLatin1String(name);
}

// The screen once the view's render thread has shown the drawing, for looking at.
void SaveScreen(const QString &name)
{
    QTest::qWait(300);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    if (QScreen *screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QStringLiteral(QELVO_SCREENSHOT_DIR "/%1.png").arg(name));
}

// The canvas colour of the program, set back at the end of a test.
struct CanvasColour
{
    ~CanvasColour() { theApp.m_settings.BKGClr = colour; }
    COLORREF colour = theApp.m_settings.BKGClr;
};

// The layer's box on the view's device.
QRectF DeviceBox(CQoBaseView &view, CZqLayer &layer)
{
    CZqPoint lo = layer.GetMinPt(), hi = layer.GetMaxPt();
    view.LayerToDevice(lo);
    view.LayerToDevice(hi);
    return QRectF(QPointF(lo.x, lo.y), QPointF(hi.x, hi.y)).normalized();
}

} // namespace

// The frame's file chooser and DXF settings answered for the test, and restored after it.
class DxfChoice
{
public:
    DxfChoice() : m_files(theApp.m_chooseFiles), m_mode(theApp.m_chooseDxfMode)
    {
        theApp.m_chooseDxfMode = [] { return 0; };
    }
    ~DxfChoice()
    {
        theApp.m_chooseFiles = m_files;
        theApp.m_chooseDxfMode = m_mode;
    }
    void Choose(const QString &path)
    {
        theApp.m_chooseFiles = [path](const QString &, const QString &, bool several) {
            return several ? QStringList{path} : QStringList();
        };
    }

private:
    decltype(theApp.m_chooseFiles) m_files;
    decltype(theApp.m_chooseDxfMode) m_mode;
};

// A new drawing in a frame of 1366 x 768, whose notices the test reads.
class DxfImportFrame : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_shown.loaded);
        m_document = theApp.NewDrawing();
        ASSERT_TRUE(m_document);
    }

    // The frame closes its drawings without asking.
    void TearDown() override
    {
        for (CSketchloomDoc *document : theApp.m_openDocuments)
            document->SetModifiedFlag(false);
    }

    // Runs the import of the file from the entry of the menu category's 文件 popup.
    void RunFileMenuImport(const char *file)
    {
        m_choice.Choose(DxfFixture(file));
        m_boxes.clear();
        QAction *entry = m_shown.frame->ribbonBar()->menuEntry(33178);
        ASSERT_TRUE(entry);
        ASSERT_EQ(entry->text(), QStringLiteral("导入DXF文件"));
        entry->trigger();
        QApplication::processEvents();
    }

    MessageBoxRecorder m_boxes;
    ShownFrame m_shown{QSize(1366, 768)};
    DxfChoice m_choice;
    CSketchloomDoc *m_document = nullptr;
};

// On the default black canvas and on a white one, each in a drawing of its own.
TEST_F(DxfImportFrame, AnotherProgramsDrawingArrivesInViewWithANoticeOfWhatWasLeftOut)
{
    const CanvasColour restored;
    const struct
    {
        COLORREF canvas;
        const char *screenshot;
    } canvases[] = {{restored.colour, "draw-dxf-import"}, {0xFFFFFF, "draw-dxf-import-white"}};
    for (const auto &c : canvases) {
        SCOPED_TRACE(c.screenshot);
        theApp.m_settings.BKGClr = c.canvas;
        CSketchloomDoc *document = theApp.NewDrawing();
        ASSERT_TRUE(document);
        auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView());
        ASSERT_TRUE(view);
        CZqLayer &layer = document->Layer();
        const int steps = layer.GetCurFileIndex();
        RunFileMenuImport("ezdxf_r2000_unicode.dxf");

        ASSERT_EQ(layer.GetTextApt().GetSize(), 2);
        EXPECT_EQ(layer.GetTextApt()[0].GetText(), QStringLiteral("后片 BACK"));
        EXPECT_EQ(layer.GetTextApt()[1].GetText(), QStringLiteral("前片 FRONT"));
        EXPECT_EQ(layer.GetCurveApt().GetSize(), 2);
        ASSERT_EQ(m_boxes.boxes().size(), 1);
        EXPECT_EQ(m_boxes.boxes()[0].text,
                  QStringLiteral("ezdxf_r2000_unicode.dxf：1 个圆、1 个圆弧、1 条样条曲线未导入"));
        // One undo step, and closing asks.
        EXPECT_EQ(layer.GetCurFileIndex(), steps + 1);
        EXPECT_TRUE(document->IsModified());
        // The whole drawing lies inside the view, fitted: it fills more than half of it one way.
        const QRectF box = DeviceBox(*view, layer);
        const QRectF client(view->rect());
        EXPECT_TRUE(client.contains(box))
            << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        EXPECT_TRUE(box.width() > client.width() / 2 || box.height() > client.height() / 2);
        // The texts' capitals stand 5 units tall beside the 300-unit outline, so they read at
        // the fit: more than 8 pixels.
        for (int i = 0; i < layer.GetTextApt().GetSize(); ++i) {
            const CZqText &text = layer.GetTextApt()[i];
            QRectF glyphs;
            for (const CZqCurve &curve : text.GetTextAry())
                glyphs |= curve.GetOutline().boundingRect();
            EXPECT_GE(glyphs.height(), 4.9);
            double seen = glyphs.height();
            view->LayerToDeviceLength(seen);
            EXPECT_GT(seen, 8.0);
        }
        SaveScreen(QString::fromLatin1(c.screenshot));
    }
}

TEST_F(DxfImportFrame, AFileThatIsNoWholeDxfChangesNothingAndSaysWhy)
{
    CZqLayer &layer = m_document->Layer();
    const struct
    {
        const char *file;
        const char *notice;
    } cases[] = {
        {"ezdxf_r2000_cut.dxf",
         "ezdxf_r2000_cut.dxf：文件不完整：没有结尾的 EOF，可能只复制或下载了一部分，未导入"},
        {"png_renamed.dxf", "png_renamed.dxf：不是文本格式的 DXF 文件，未导入"},
        {"ezdxf_r2000_damaged.dxf", "ezdxf_r2000_damaged.dxf：文件已损坏：第 1877 行应当是组码，未导入"},
        {"missing.dxf", "missing.dxf：文件不存在，未导入"},
    };
    for (const auto &c : cases) {
        const QByteArray before = layer.ToQodBytes();
        const int steps = layer.GetCurFileIndex();
        RunFileMenuImport(c.file);
        ASSERT_EQ(m_boxes.boxes().size(), 1) << c.file;
        EXPECT_EQ(m_boxes.boxes()[0].text, QString::fromUtf8(c.notice));
        EXPECT_EQ(m_boxes.boxes()[0].type & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION)) << c.file;
        EXPECT_EQ(layer.GetCurFileIndex(), steps) << c.file;
        EXPECT_TRUE(layer.ToQodBytes() == before) << c.file;
        EXPECT_FALSE(m_document->IsModified()) << c.file;
    }
}
