// A dialog shown through the dialog base opens inside the screen's work area: shrunk to it and
// moved in from the edge it crosses, frame and caption included.
#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

class TallDialog : public CBCGPBaseLanguageDlg
{
public:
    TallDialog() : CBCGPBaseLanguageDlg(1) {}

protected:
    bool OnInitDialog() override { return CBCGPBaseLanguageDlg::OnInitDialog(); }
};

} // namespace

TEST(ScreenFit, ADialogOpensInsideItsScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TallDialog dialog;
    dialog.setGeometry(area.right() - 50, area.bottom() - 50, 300, area.height() + 200);
    dialog.show();
    EXPECT_TRUE(area.contains(dialog.geometry())) << dialog.geometry().x() << "," << dialog.geometry().y()
                                                  << " " << dialog.width() << "x" << dialog.height();
    dialog.hide();
}
