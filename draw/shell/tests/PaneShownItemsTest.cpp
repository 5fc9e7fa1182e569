// What the screen places say a pane shows: the rows of its trees apart from its pictures
// (picture cells holding a picture, part previews showing a part, a colour plate's listed
// swatches); what is hidden or empty counts for nothing.
#include "draw/shell/PaneShownItems.h"

#include "draw/colours/CBuJianDlg.h"
#include "draw/dialogs/controls/CColorButton.h"
#include "draw/dialogs/controls/CThemePicButton.h"
#include "draw/dialogs/tests/PngPicture.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqPartDatas.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

TEST(PaneShownItems, TreeRowsAndPicturesAreCountedApart)
{
    CQoViewHost host;
    QWidget pane;
    auto *tree = new QTreeWidget(&pane);
    auto *root = new QTreeWidgetItem(tree, {QStringLiteral("root")});
    new QTreeWidgetItem(root, {QStringLiteral("child")});
    new QTreeWidgetItem(tree, {QStringLiteral("second root")});
    auto *withPicture = new CThemePicButton(&pane, 1);
    withPicture->SetPicture(PngPicture(8, 8));
    new CThemePicButton(&pane, 2);
    auto *hiddenPicture = new CThemePicButton(&pane, 3);
    hiddenPicture->SetPicture(PngPicture(8, 8));
    CZqPartDatas part;
    part.AddData(new CZqCircle(CZqPoint(0, 0, 0), 5));
    auto *showingPart = new CQoPartPreviewView(host, &pane);
    showingPart->SetPartDatas(&part);
    new CQoPartPreviewView(host, &pane);
    // A colour button outside a colour plate is a control, not an item.
    new CColorButton(&pane, CBuJianDlg::FirstSwatchId);
    pane.show();
    hiddenPicture->hide();

    const PaneShownItems shown = CountPaneShownItems(pane);
    EXPECT_EQ(shown.rows, 3);
    EXPECT_EQ(shown.pictures, 2);
    EXPECT_EQ(shown.total(), 5);

    tree->hide();
    showingPart->SetPartDatas(nullptr);
    EXPECT_EQ(CountPaneShownItems(pane).rows, 0);
    EXPECT_EQ(CountPaneShownItems(pane).pictures, 1);
}

TEST(PaneShownItems, AColourPlatesSwatchesArePicturesOnlyWhileListed)
{
    CBuJianDlg plates;
    plates.show();
    EXPECT_EQ(CountPaneShownItems(plates).pictures, 0) << "no plate chosen";
    plates.Swatch(0)->show();
    plates.Swatch(CBuJianDlg::GridCapacity)->show();
    EXPECT_EQ(CountPaneShownItems(plates).pictures, 2);
}
