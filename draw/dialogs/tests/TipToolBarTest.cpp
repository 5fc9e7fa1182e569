/*
 * Checks the tooltips and descriptions a CTipToolBar draws from command texts, and the callback
 * for a double click into its zoom box. The first test puts a small text table into the shared
 * StringResources instance, hit-tests one button at a time at its centre, and empties the table at
 * the end. The second one counts callback runs while double clicks go to the zoom box, to another
 * box and to a widget outside the bar.
 */
#include "CTipToolBar.h"
#include "ControlId.h"

#include "libs/sqldb/StringResources.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Command texts as the language file writes them: description, backslash-n, tooltip.
const QHash<int, QString> &commandTexts()
{
    // The doubled backslash leaves two characters in the text, a backslash and an n, not a line
    // break.
    static const QHash<int, QString> texts = {
        {32901, QStringLiteral("平移选中的元素")},
        {32904, QStringLiteral("按水平或垂直方向补正\\n补正")},
        {32905, QStringLiteral("对称\\n复制\\n对&称")},
        {57600, QStringLiteral("建立新文档\\n新建")},
        {32906, QString()},
    };
    return texts;
}

// One button and what the hit test must give for it. With a hit of -1 the tip and description are
// not compared.
struct TipCase
{
    const char *what;
    int command;
    const char *buttonText;
    bool userButton;
    const char *shortcut;
    // -1: no tooltip.
    int hit;
    const char *tip;
    const char *description;
};

TEST(TipToolBar, TooltipAndDescriptionFromTheCommandText)
{
    StringResources::instance().setProgramTable(commandTexts());
    QMainWindow frame;
    auto *bar = new CTipToolBar(&frame);
    frame.addToolBar(bar);
    // 33301 lies between these bounds, so its button text is the tip as it stands, ampersand
    // included.
    bar->m_nFirstUserTool = 33300;
    bar->m_nLastUserTool = 33309;
    // The text is split at its last separator: for 32905 the part after it, without the ampersand,
    // is the tip, and the part before it, still holding a separator, is the description. Without a
    // separator the whole text is the tip.
    const TipCase cases[] = {
        {"no separator", 32901, "", false, "", 32901, "平移选中的元素", ""},
        {"one separator", 32904, "", false, "", 32904, "补正", "按水平或垂直方向补正"},
        {"two separators, ampersand", 32905, "", false, "", 32905, "对称", "对称\\n复制"},
        {"shortcut", 57600, "", false, "Ctrl+N", 57600, "新建 (Ctrl+N)", "建立新文档"},
        {"user tool keeps its text", 33301, "&Tool one", false, "", 33301, "&Tool one", ""},
        {"user button: its own text", 32904, "Sh&ift", true, "", 32904, "Shift", "按水平或垂直方向补正"},
        {"no command: the text", 0, "Pl&ain", false, "", 0, "Plain", ""},
        {"empty language text", 32906, "", false, "", -1, "", ""},
    };
    for (const TipCase &c : cases) {
        bar->clear();
        QAction *action = bar->addAction(QString::fromUtf8(c.buttonText));
        SetCommandId(action, c.command);
        CTipToolBar::SetUserButton(action, c.userButton);
        action->setShortcut(QKeySequence(QString::fromUtf8(c.shortcut)));
        frame.show();
        // The bar has to be laid out before actionGeometry gives the button's real place.
        QApplication::processEvents();
        const QPoint inside = bar->actionGeometry(action).center();
        QString tip;
        QString description;
        EXPECT_EQ(bar->OnToolHitTest(inside, &tip, &description), c.hit) << c.what;
        if (c.hit < 0)
            continue;
        // Qt writes shortcuts in the platform's own notation, so the expected text is converted
        // the same way.
        EXPECT_EQ(tip, QString::fromUtf8(c.tip).replace(
                           QStringLiteral("Ctrl+N"),
                           QKeySequence(QStringLiteral("Ctrl+N")).toString(QKeySequence::NativeText)))
            << c.what;
        EXPECT_EQ(description, QString::fromUtf8(c.description)) << c.what;
    }
    bar->clear();
    bar->addSeparator();
    QApplication::processEvents();
    EXPECT_EQ(bar->OnToolHitTest(bar->actionGeometry(bar->actions().front()).center()), -1);
    QAction *action = bar->addAction(QString());
    SetCommandId(action, 32904);
    QApplication::processEvents();
    // Both output pointers may be left out when just the hit matters.
    EXPECT_EQ(bar->OnToolHitTest(bar->actionGeometry(action).center()), 32904);
    bar->m_bToolTips = false;
    EXPECT_EQ(bar->OnToolHitTest(bar->actionGeometry(action).center()), -1);
    // The instance outlives this test, so later ones would otherwise find these texts.
    StringResources::instance().setProgramTable({});
}

TEST(TipToolBar, DoubleClickIntoTheZoomBoxTogglesAndGoesOn)
{
    QMainWindow frame;
    frame.setCentralWidget(new QWidget);
    auto *bar = new CTipToolBar(&frame);
    frame.addToolBar(bar);
    auto *zoom = new QComboBox;
    zoom->setEditable(true);
    SetControlId(zoom, CTipToolBar::ZoomBoxControl);
    auto *other = new QComboBox;
    other->setEditable(true);
    bar->addWidget(zoom);
    bar->addWidget(other);
    int toggles = 0;
    bar->m_onZoomBoxDoubleClick = [&] { ++toggles; };
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    other->lineEdit()->setFocus();
    QTest::mouseDClick(other->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(toggles, 0);
    // An editable combo box is the focus proxy of its line edit, so the focus widget is the box
    // itself, as asserted further down.
    zoom->setFocus();
    QTest::mouseDClick(zoom->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(toggles, 1);

    // A double click outside the bar, the zoom box still focused, toggles nothing.
    QMouseEvent outside(QEvent::MouseButtonDblClick, QPointF(5, 5),
                        frame.centralWidget()->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    // Checked first, because without the focus in the zoom box the count would stay at 1 even if
    // the position were ignored.
    ASSERT_EQ(QApplication::focusWidget(), zoom);
    QApplication::sendEvent(frame.centralWidget(), &outside);
    EXPECT_EQ(toggles, 1);
}

} // namespace
