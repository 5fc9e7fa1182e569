// The "当前主题" controls of the library panes follow the active drawing: style drawings
// (type 1) and colour schemes (type 5) offer the current theme, every other drawing does not.
#include "CommandFrame.h"

#include "draw/colours/CBuJianDlg.h"
#include "draw/colours/CWorkRoomDlg.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/panes/CBuJianBar.h"
#include "draw/dialogs/panes/CWorkRoomBar.h"
#include "draw/resources/panes/CReferenceLibBar.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

struct ThemeControls
{
    bool fabricLibrary;
    bool colourPlates;
    bool reference;
};

ThemeControls ControlsOf(CMainFrame &frame)
{
    const QWidget *fabric = FindControl(&frame.workRoomBar()->workRoom(), CWorkRoomDlg::CurrentThemeButton);
    const QWidget *plates = FindControl(&frame.colourPlateBar()->platePane(), CBuJianDlg::CurrentThemeRadio);
    return {fabric && fabric->isEnabled(), plates && plates->isEnabled(),
            frame.referenceBar()->referencePane().CurrentThemeRadio().isEnabled()};
}

} // namespace

TEST(CurrentThemeControls, FollowTheTypeOfTheActiveDrawing)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(shown.frame->workRoomBar() && shown.frame->colourPlateBar() && shown.frame->referenceBar());
    const int types[] = {0, 1, 3, 5, 2, 1};
    std::vector<CSketchloomDoc *> drawings;
    for (int type : types) {
        CSketchloomDoc *drawing = theApp.NewDrawing();
        ASSERT_TRUE(drawing && drawing->frame());
        drawing->m_nDocType = type;
        drawings.push_back(drawing);
    }
    // Activated one after another, each switch to a drawing of another type sets all three.
    for (size_t index = 0; index < drawings.size(); ++index) {
        shown.frame->mdiArea()->setActiveSubWindow(drawings[index]->frame());
        QApplication::processEvents();
        const bool themed = types[index] == 1 || types[index] == 5;
        const ThemeControls controls = ControlsOf(*shown.frame);
        EXPECT_EQ(controls.fabricLibrary, themed) << "type " << types[index];
        EXPECT_EQ(controls.colourPlates, themed) << "type " << types[index];
        EXPECT_EQ(controls.reference, themed) << "type " << types[index];
    }

    // A style drawing made while a plain one is active is offered the theme at once.
    shown.frame->mdiArea()->setActiveSubWindow(drawings[0]->frame());
    QApplication::processEvents();
    shown.frame->OfferCurrentTheme();
    const ThemeControls offered = ControlsOf(*shown.frame);
    EXPECT_TRUE(offered.fabricLibrary && offered.colourPlates && offered.reference);
}
