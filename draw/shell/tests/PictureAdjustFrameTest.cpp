// The hue, lightness and saturation dialog run by the frame's command on the region selected in
// the texture-fill view: the drawing follows each change and one undo step takes it back.
#include "CMainFrame.h"
#include "CSketchloomDoc.h"
#include "CommandFrame.h"
#include "GlobalHelpers.h"

#include "draw/dialogs/ControlId.h"
#include "draw/imaging/CDaoBrightDlg.h"
#include "draw/tools/lines/CZqTextureFillTool.h"
#include "draw/views/family/CZqTextureFillView.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QBuffer>
#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int HueLightnessSaturationCommand = 33026;
constexpr int TextureFillTool = 49;

// One pure red pixel makes a hue turn exact: +120 gives pure green and -120 pure blue. PNG is
// lossless, so the colours can be compared for equality.
QByteArray RedPixel()
{
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.fill(qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QRgb PixelOf(const QByteArray &bytes)
{
    return QImage::fromData(bytes).pixel(0, 0);
}

// Runs the command; while its dialog is up, moves the hue slider to hue and presses button.
bool RunDialog(CommandFrame &shown, int hue, int button, QRgb *seenDuring = nullptr,
               CZqLayer *layer = nullptr)
{
    // The command does not return while its dialog is up, so a timer works the dialog from inside
    // the dialog's own event loop. The result tells whether the dialog appeared at all; without
    // that check, a command that did nothing would pass the tests that expect no change.
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<CDaoBrightDlg *>(modal);
        if (!dialog || seen)
            return;
        // Set before the dialog is touched, so that a later tick leaves it alone.
        seen = true;
        dialog->HueSlider()->setValue(hue);
        // Read between the slider move and the button press, which is the moment when the drawing
        // should already follow the dialog.
        if (seenDuring && layer && !layer->GetFillRegionApt().isEmpty())
            *seenDuring = PixelOf(layer->GetFillRegionApt()[0].picture);
        static_cast<QPushButton *>(FindControl(dialog, button))->click();
    });
    poll.start(20);
    shown.run(HueLightnessSaturationCommand);
    return seen;
}

} // namespace

TEST(PictureAdjustFrame, TheSelectedTextureRegionFollowsAndOneUndoTakesItBack)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    MessageBoxRecorder boxes;
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    FillColorRegion region;
    region.fillKind = FillColorRegion::KindTexture;
    region.picture = RedPixel();
    layer.AddRegion(region);
    // Saved with the region already in the layer, since the undo at the end is expected to bring
    // back a drawing that holds it.
    layer.DaoSaveTempFile();
    const QByteArray original = layer.GetFillRegionApt()[0].picture;
    shown.frame->SwitchTool(TextureFillTool);
    auto *view = qobject_cast<CZqTextureFillView *>(AfxGetActiveToolView());
    ASSERT_TRUE(view);
    auto *tool = view->MemberAs<CZqTextureFillTool>(QStringLiteral("E"));
    ASSERT_TRUE(tool);
    // Building the drawing may have marked it as changed, so the flag is cleared to let the checks
    // below see the dialog's effect alone.
    document->SetModifiedFlag(false);

    // No region selected: the dialog opens empty and writes nothing.
    tool->SetSelectedRegion(-1);
    ASSERT_TRUE(RunDialog(shown, 120, CDaoBrightDlg::ButtonOk));
    EXPECT_EQ(layer.GetFillRegionApt()[0].picture, original);
    // The layer has one region, so index 1 is the first one past the end; it has to behave like no
    // selection, even on OK.
    tool->SetSelectedRegion(1);
    ASSERT_TRUE(RunDialog(shown, 120, CDaoBrightDlg::ButtonOk));
    EXPECT_EQ(layer.GetFillRegionApt()[0].picture, original);
    EXPECT_FALSE(document->IsModified());

    tool->SetSelectedRegion(0);
    QRgb during = 0;
    // The red pixel is green while the dialog is up, and Cancel puts back the very same bytes.
    ASSERT_TRUE(RunDialog(shown, 120, CDaoBrightDlg::ButtonCancel, &during, &layer));
    EXPECT_EQ(during, qRgb(0, 255, 0));
    EXPECT_EQ(layer.GetFillRegionApt()[0].picture, original);
    EXPECT_FALSE(document->IsModified());

    // This also shows that Cancel left nothing behind: from red, -120 gives blue, while from a
    // leftover green it would give red.
    ASSERT_TRUE(RunDialog(shown, -120, CDaoBrightDlg::ButtonOk));
    EXPECT_EQ(PixelOf(layer.GetFillRegionApt()[0].picture), qRgb(0, 0, 255));
    EXPECT_TRUE(document->IsModified());
    // A single undo has to reach red again, so the slider move and OK together may count as one
    // step.
    shown.run(CMainFrame::UndoCommand);
    ASSERT_EQ(layer.GetFillRegionApt().size(), 1);
    EXPECT_EQ(PixelOf(layer.GetFillRegionApt()[0].picture), qRgb(255, 0, 0));
}
