#include "ShownFrame.h"

#include "draw/colours/CColorTableDlg.h"
#include "draw/dialogs/panes/CColorTableBar.h"
#include "draw/dialogs/panes/CEffectPicBar.h"
#include "draw/dialogs/panes/CReferenceLibBar.h"
#include "draw/dialogs/panes/CWorkspaceMiniFrameWnd.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

void savePicture(QWidget &widget, const char *name)
{
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    widget.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name));
}

std::vector<int> hitCodes(const CWorkspaceMiniFrameWnd &caption)
{
    std::vector<int> codes;
    for (QToolButton *button : caption.captionButtons())
        codes.push_back(button->property("hitCode").toInt());
    return codes;
}

TEST(PaneBars, EachPaneFillsItsBarDockedResizedAndFloating)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    const struct
    {
        QDockWidget *bar;
        QWidget *pane;
        const char *paneClass;
    } bars[] = {
        {frame.referenceBar(), &frame.referenceBar()->referencePane(), "CDaoReferenceDlg"},
        {frame.colorTableBar(), &frame.colorTableBar()->colourPane(), "CColorTableDlg"},
        {frame.effectPicBar(), &frame.effectPicBar()->effectPane(), "CStyleMatchPaneDlg"},
    };
    for (const auto &c : bars) {
        ASSERT_TRUE(c.bar) << c.paneClass;
        c.bar->show();
        QApplication::processEvents();
        auto *bar = static_cast<CDockingPaneBar *>(c.bar);
        EXPECT_EQ(bar->pane(), c.pane);
        EXPECT_EQ(c.pane->parentWidget(), bar->contentArea());
        EXPECT_TRUE(c.pane->isVisible()) << c.paneClass;
        EXPECT_EQ(c.pane->geometry(), bar->contentArea()->rect()) << c.paneClass;
        c.bar->setFloating(true);
        c.bar->resize(333, 277);
        QApplication::processEvents();
        EXPECT_EQ(c.pane->geometry(), QRect(QPoint(0, 0), bar->contentArea()->size())) << c.paneClass;
        EXPECT_GT(c.pane->width(), 250) << c.paneClass;
        c.bar->resize(180, 420);
        QApplication::processEvents();
        EXPECT_EQ(c.pane->geometry(), QRect(QPoint(0, 0), bar->contentArea()->size())) << c.paneClass;
        c.bar->setFloating(false);
        c.bar->hide();
    }
    // Without the program's document dialogs the style-effect bar has an empty panel.
    EXPECT_EQ(frame.effectPicBar()->effectPane().m_strDlgId, QStringLiteral("1122"));
    EXPECT_EQ(frame.colorTableBar()->colourPane().m_strDlgId, QStringLiteral("1733"));
    EXPECT_EQ(frame.referenceBar()->referencePane().m_strDlgId, QStringLiteral("660"));
}

TEST(PaneBars, StyleEffectCaptionButtonsDockedAndFloating)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CEffectPicBar &bar = *shown.frame->effectPicBar();
    bar.show();
    QApplication::processEvents();
    CWorkspaceMiniFrameWnd &caption = bar.captionBar();
    EXPECT_EQ(bar.titleBarWidget(), &caption);
    EXPECT_EQ(hitCodes(caption), (std::vector<int>{33, 34, 35}));
    // Tips by number: the program's table while the language file has none.
    const struct
    {
        int hit;
        const char *tip;
        const char *message;
    } buttons[] = {{33, "自动搭配", "自动播放"}, {34, "上一步", "上一步"}, {35, "下一步", "下一步"}};
    MessageBoxRecorder boxes;
    for (bool floating : {false, true}) {
        bar.setFloating(floating);
        QApplication::processEvents();
        ASSERT_EQ(caption.captionButtons().size(), 3u);
        const std::vector<int> order = floating ? std::vector<int>{35, 34, 33} : std::vector<int>{33, 34, 35};
        EXPECT_EQ(hitCodes(caption), order);
        for (const auto &b : buttons) {
            QToolButton *button = caption.captionButton(b.hit);
            ASSERT_TRUE(button);
            EXPECT_TRUE(button->isVisible()) << b.hit;
            EXPECT_TRUE(button->icon().isNull()) << "glyph-less";
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.tip));
            boxes.clear();
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_EQ(boxes.boxes().size(), 1) << b.hit << floating;
            EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8(b.message));
            EXPECT_EQ(boxes.boxes()[0].type, unsigned(MB_OK));
        }
        if (floating)
            savePicture(bar, "draw-pane-effect-floating.png");
    }
    boxes.clear();
    bar.OnPressButtons(36);
    bar.OnPressButtons(2);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    bar.setFloating(false);
}

TEST(PaneBars, CaptionTipComesFromTheLanguageFile)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("tips.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[STRINGTABLE]\n62294=Back one step\n").toUtf8());
    file.close();
    AfxSetLanguageInfo(folder.path() + QLatin1Char('/'), QStringLiteral("tips"));
    ShownFrame shown;
    AfxSetLanguageInfo(QString(), QString());
    ASSERT_TRUE(shown.loaded);
    CWorkspaceMiniFrameWnd &caption = shown.frame->effectPicBar()->captionBar();
    EXPECT_EQ(caption.captionButton(34)->toolTip(), QStringLiteral("Back one step"));
    EXPECT_EQ(caption.captionButton(35)->toolTip(), QStringLiteral("下一步"));
}

} // namespace
