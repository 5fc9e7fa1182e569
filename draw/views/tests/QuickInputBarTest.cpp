/*
 * Drives the quick input bar with synthetic keys, clicks and direct calls, then checks its texts,
 * focus, visibility and mode. Most tests build a BarFixture, whose host carries the settings the
 * bar asks for, such as length unit and stretch flag; a test writes them before the key or click
 * they should affect. Key tests need the bar shown and active, since a hidden field or inactive
 * window cannot hold the key focus. Tables of cases build a new bar for each row, so one row's
 * texts and flags cannot reach the next.
 */
#include "CZhiNengInPutDlg.h"
#include "ViewRegistry.h"
#include "ViewTestSupport.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/COwnerDrawCombo.h"
#include "draw/dialogs/controls/OwnerDraw.h"
#include "kernel/CZqMeasure.h"
#include "libs/sqldb/MessageBoxRecorder.h"
#include "libs/sqldb/StringResources.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Host answers are plain public fields, so a test can change one between two steps. The pointers
// are borrowed: the host deletes neither the bar nor the views, and bar stays null until the
// fixture sets it.
class BarHost : public RecordingHost
{
public:
    CZhiNengInPutDlg *InputBar() const override { return bar; }
    QList<QWidget *> ActiveDocumentViews() const override { return views; }
    int StretchInputFlag() const override { return stretch; }

    CZhiNengInPutDlg *bar = nullptr;
    QList<QWidget *> views;
    int stretch = 0;
};

// A shown, active bar with every field, its label and the three buttons visible.
struct BarFixture
{
    BarFixture()
    {
        // Gives every fixture the same starting flag, whatever an earlier bar or test left in it.
        host.OpMode().pressFrame = 0;
        host.bar = &bar;
        bar.resize(700, 40);
        bar.show();
        // Nine of these controls start hidden, as InitialisedState checks, and a hidden field
        // would refuse the focus that TypePoint gives it.
        for (const int id : {1018, 1030, 1014, 1031, 1015, 1155, 1016, 1013, 1017, 1019})
            FindControl(&bar, id)->show();
        bar.activateWindow();
        // Without an active window the hasFocus() checks could not hold. A fatal ASSERT cannot be
        // used in a constructor, so a timeout is reported and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&bar));
    }
    // The field must be 0 to 3; the index is not checked.
    QLineEdit *Edit(int field) const
    {
        QLineEdit *const edits[4] = {bar.m_editField0, bar.m_editField1, bar.m_editField2, bar.m_editField3};
        return edits[field];
    }
    // Types the point into the field; the popup, when one opens, is answered with the button
    // (0: closed with Escape).
    void TypePoint(int field, int button)
    {
        Edit(field)->setFocus();
        // The answer is queued before the key is sent, so it can run from an event loop entered
        // while keyClick() has not yet returned. With the bar as context object, Qt drops the call
        // if the bar is destroyed first.
        QTimer::singleShot(0, &bar, [this, button] {
            // With a decimal unit no popup opens, and the queued call has nothing to answer.
            if (!bar.m_fractionPopup.isVisible())
                return;
            if (button)
                bar.m_fractionPopup.ClickControl(button);
            else
                QTest::keyClick(&bar.m_fractionPopup, Qt::Key_Escape);
        });
        QTest::keyClick(Edit(field), Qt::Key_Period);
    }

    // Must stay declared before bar: bar's initialiser takes the host by reference, and
    // destruction in reverse order lets the host outlive the bar.
    BarHost host;
    CZhiNengInPutDlg bar{host};
};

TEST(QuickInputBar, InitialisedState)
{
    CQoViewHost host;
    // A reference, so the checks below see what Create() writes and the test can preset the flag
    // for the second bar.
    int &pressFrame = host.OpMode().pressFrame;
    pressFrame = 0;
    CZhiNengInPutDlg bar(host);
    bar.Create();
    EXPECT_EQ(pressFrame, 1);
    // SliderSteps builds on these numbers: its steps stop at 0 and 100, and its last part counts
    // on from 20.
    EXPECT_EQ(bar.m_wndSlider->minimum(), 0);
    EXPECT_EQ(bar.m_wndSlider->maximum(), 100);
    EXPECT_EQ(bar.m_wndSlider->value(), 20);
    EXPECT_EQ(bar.m_wndStyleCombo->count(), 23);
    EXPECT_EQ(bar.m_wndStyleCombo->currentIndex(), 0);
    EXPECT_EQ(ControlNumber(bar.m_wndStyleCombo), 150);
    // The bar is never shown here, so isVisible() would be false for every control.
    // isVisibleTo(&bar) tells which ones would appear with the bar.
    for (const int id : {1018, 1030, 1014, 1031, 1015, 1155, 1016, 1013, 1017, 1343})
        EXPECT_FALSE(FindControl(&bar, id)->isVisibleTo(&bar)) << id;
    EXPECT_TRUE(FindControl(&bar, 1019)->isVisibleTo(&bar));
    EXPECT_TRUE(bar.m_wndStyleCombo->isVisibleTo(&bar));
    for (const QString *field : {&bar.m_strField0, &bar.m_strField1, &bar.m_strField2, &bar.m_strField3})
        EXPECT_EQ(*field, QString());
    EXPECT_EQ(bar.m_nInputMode, 0);
    // Set at once, the flag stays as the user left it.
    pressFrame = 2;
    // A second bar is needed to run Create() against a flag that is already set: 0 became 1 above,
    // while 2 must survive.
    CZhiNengInPutDlg second(host);
    second.Create();
    EXPECT_EQ(pressFrame, 2);
    pressFrame = 0;
}

// Each row puts a text into a field, types a point and compares the result. A pick replaces an old
// fraction but keeps the whole inches: "3'1/4" with 1042 gives "3'1/2". Without whole inches a 0
// is put in front, so "1/4" with 1043 gives "0'1/4", and 1102 leaves a plain point, "5" becoming
// "5.".
TEST(QuickInputBar, DecimalPointByUnit)
{
    const struct
    {
        int unit;
        int field;
        const char *typed;
        // The decimal rows name a button too: if a popup opened there by mistake, 1042 would put a
        // fraction in the text and the comparison would fail.
        int button;
        const char *expected;
    } cases[] = {
        // Decimal units: the point is typed as it stands.
        {0, 1, "12", 1042, "12."},
        {1, 2, "3", 1042, "3."},
        // Inch units: the popup's fraction after the whole inches.
        {2, 1, "12", 1042, "12'1/2"},
        {16, 1, "", 1042, "0'1/2"},
        {16, 1, "3'1/4", 1042, "3'1/2"},
        {16, 2, "3'", 1042, "3'1/2"},
        {16, 3, "1/4", 1043, "0'1/4"},
        {16, 0, "7", 1110, "7'15/16"},
        {16, 1, "5", 1102, "5."},
        // Closed without a pick: nothing changes.
        {16, 1, "3'1/4", 0, "3'1/4"},
    };
    for (const auto &c : cases) {
        BarFixture f;
        f.host.lengthUnit = c.unit;
        // m_strlen is static and so outlives each row. It starts with a fraction that no row
        // expects, so a leftover value entering the field shows up, above all in the row closed
        // without a pick.
        CZqMeasure::m_strlen = QStringLiteral("'9/16");
        f.Edit(c.field)->setText(QString::fromLatin1(c.typed));
        f.TypePoint(c.field, c.button);
        EXPECT_EQ(f.Edit(c.field)->text(), QString::fromLatin1(c.expected)) << c.unit << " " << c.typed;
        // The focus may come back only after further events, so the check waits up to 500 ms
        // instead of looking once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.Edit(c.field)->hasFocus(); }, 500)) << c.typed;
        // The cursor has to stand at the end, so that further typing follows the inserted text.
        EXPECT_EQ(f.Edit(c.field)->cursorPosition(), f.Edit(c.field)->text().size()) << c.typed;
        // For inch units only the typed field is marked as the target, and this holds for the row
        // closed with Escape as well.
        if (c.unit > 1) {
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(f.bar.m_nFractionTarget[i], i == c.field ? 1 : 0) << c.typed;
        }
    }
}

TEST(QuickInputBar, PointOutsideTheFieldsIsLeftAlone)
{
    BarFixture f;
    // Unit 16 matters: with a decimal unit no popup would open even in a field, and the check
    // would prove nothing.
    f.host.lengthUnit = 16;
    f.bar.m_btnA->setFocus();
    QTest::keyClick(f.bar.m_btnA, Qt::Key_Period);
    EXPECT_FALSE(f.bar.m_fractionPopup.isVisible());
    EXPECT_EQ(f.bar.m_nFractionTarget[1], 0);
}

TEST(QuickInputBar, EnterAndEscapeDoNothing)
{
    BarFixture f;
    f.Edit(1)->setFocus();
    QTest::keyClicks(f.Edit(1), QStringLiteral("42"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(f.Edit(1), key);
    // Sent to the bar itself as well, since a key can reach it without passing through a field.
    QTest::keyClick(&f.bar, Qt::Key_Escape);
    // The check that counts for Escape: QDialog::Rejected is 0 too, so result() alone could not
    // tell a rejected bar from an untouched one.
    EXPECT_TRUE(f.bar.isVisible());
    EXPECT_EQ(f.bar.result(), 0);
    EXPECT_EQ(f.Edit(1)->text(), QStringLiteral("42"));
}

TEST(QuickInputBar, PageUpAndPageDownMoveBetweenTheFields)
{
    {
        // Page Up: field 0 with its text selected, also while it is hidden.
        BarFixture f;
        f.Edit(0)->setText(QStringLiteral("25"));
        f.Edit(2)->setFocus();
        QTest::keyClick(f.Edit(2), Qt::Key_PageUp);
        EXPECT_TRUE(f.Edit(0)->hasFocus());
        EXPECT_EQ(f.Edit(0)->selectedText(), QStringLiteral("25"));
        f.bar.m_editField0->hide();
        // Clears the selection left by the first Page Up, so the text found selected below must
        // come from the second. Focus is not checked this time, as a hidden field cannot take it.
        f.Edit(0)->deselect();
        f.Edit(1)->setFocus();
        QTest::keyClick(f.Edit(1), Qt::Key_PageUp);
        EXPECT_EQ(f.Edit(0)->selectedText(), QStringLiteral("25"));
    }
    {
        // Page Down from field 3 reaches button A and goes on to field 1.
        BarFixture f;
        f.Edit(1)->setText(QStringLiteral("8"));
        f.Edit(3)->setFocus();
        QTest::keyClick(f.Edit(3), Qt::Key_PageDown);
        EXPECT_TRUE(f.Edit(1)->hasFocus());
        EXPECT_EQ(f.Edit(1)->selectedText(), QStringLiteral("8"));
    }
    {
        // Elsewhere the focus moves on and field 2's text is selected where it is.
        BarFixture f;
        f.Edit(2)->setText(QStringLiteral("14"));
        f.Edit(0)->setFocus();
        QTest::keyClick(f.Edit(0), Qt::Key_PageDown);
        EXPECT_TRUE(f.Edit(1)->hasFocus());
        // Focus and selection part here: the focus goes from field 0 to field 1, while the
        // selected text is in field 2.
        EXPECT_EQ(f.Edit(2)->selectedText(), QStringLiteral("14"));
    }
}

// Feeds scroll codes to OnHScroll() and reads the slider. Page codes move by one just as line
// codes do, and steps at either end stay there: 100 with LineRight remains 100.
TEST(QuickInputBar, SliderSteps)
{
    using Bar = CZhiNengInPutDlg;
    const struct
    {
        int start;
        int code;
        // Counts for the two thumb codes only. The EndScroll row passes 90 and the slider still
        // stays at 20.
        int thumb;
        int expected;
    } cases[] = {
        {0, Bar::LineLeft, 0, 0},       {0, Bar::PageLeft, 0, 0},      {20, Bar::LineLeft, 0, 19},
        {20, Bar::PageLeft, 0, 19},     {20, Bar::LineRight, 0, 21},   {20, Bar::PageRight, 0, 21},
        {100, Bar::LineRight, 0, 100},  {100, Bar::PageRight, 0, 100}, {0, Bar::ThumbTrack, 73, 73},
        {20, Bar::ThumbPosition, 5, 5}, {20, Bar::EndScroll, 90, 20},
    };
    CQoViewHost host;
    for (const auto &c : cases) {
        CZhiNengInPutDlg bar(host);
        bar.Create();
        bar.m_wndSlider->setValue(c.start);
        bar.OnHScroll(c.code, c.thumb);
        EXPECT_EQ(bar.m_wndSlider->value(), c.expected) << c.start << " " << c.code;
    }
    // The slider's own page step moves by one.
    CZhiNengInPutDlg bar(host);
    bar.Create();
    // Goes through the slider instead of OnHScroll(). QAbstractSlider's default page step is 10,
    // which would give 30 from the initial 20; the bar's slider must give 21.
    bar.m_wndSlider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.m_wndSlider->value(), 21);
    bar.m_wndSlider->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bar.m_wndSlider->value(), 20);
}

TEST(QuickInputBar, ButtonCShowsTheSliderAAndBHideIt)
{
    BarFixture f;
    QRadioButton *c = static_cast<QRadioButton *>(FindControl(&f.bar, 1019));
    QRadioButton *b = static_cast<QRadioButton *>(FindControl(&f.bar, 1017));
    // InitialisedState finds the style box visible, so it is hidden first; otherwise the check
    // after the click on C would pass without C doing anything.
    f.bar.m_wndStyleCombo->hide();
    // Each round clicks C again, so both other buttons start from a visible slider and have
    // something to hide.
    for (QRadioButton *other : {f.bar.m_btnA, b}) {
        QTest::mouseClick(c, Qt::LeftButton);
        EXPECT_TRUE(f.bar.m_wndSlider->isVisible());
        EXPECT_TRUE(f.bar.m_wndStyleCombo->isVisible());
        // Brings the checked button into m_nInputMode: 0 for button A, 1 for control 1017 and 2
        // for control 1019.
        f.bar.UpdateData(true);
        EXPECT_EQ(f.bar.m_nInputMode, 2);
        QTest::mouseClick(other, Qt::LeftButton);
        EXPECT_FALSE(f.bar.m_wndSlider->isVisible());
        EXPECT_FALSE(f.bar.m_wndStyleCombo->isVisible());
        // Without the stretch input the field 1 and its label go too.
        EXPECT_FALSE(f.bar.m_editField1->isVisible());
        EXPECT_FALSE(f.bar.m_lblField1->isVisible());
        f.bar.UpdateData(true);
        EXPECT_EQ(f.bar.m_nInputMode, other == b ? 1 : 0);
    }
}

TEST(QuickInputBar, StretchInputRelabelsAndRefills)
{
    // Button A takes its two labels from 61648 and 61649, control 1017 from 62121 and 62122. The
    // table belongs to a shared instance and is emptied again at the end of the test.
    StringResources::instance().setProgramTable({{61648, QStringLiteral("横比例")},
                                                 {61649, QStringLiteral("纵比例")},
                                                 {62121, QStringLiteral("横向值")},
                                                 {62122, QStringLiteral("纵向值")}});
    const struct
    {
        bool values;
        const char *label1;
        const char *label2;
        // The one text expected in both fields after the click: "1.0" for button A, "0" for
        // control 1017.
        const char *fields;
        int mode;
    } cases[] = {{false, "横比例", "纵比例", "1.0", 0}, {true, "横向值", "纵向值", "0", 1}};
    for (const auto &c : cases) {
        BarFixture f;
        f.host.stretch = 1;
        // Neither default is 7, so the field can only pass if the click really refills it.
        f.Edit(1)->setText(QStringLiteral("7"));
        QTest::mouseClick(c.values ? static_cast<QWidget *>(FindControl(&f.bar, 1017)) : f.bar.m_btnA,
                          Qt::LeftButton);
        EXPECT_EQ(f.bar.m_lblField1->text(), QString::fromUtf8(c.label1));
        EXPECT_EQ(f.bar.m_lblField2->text(), QString::fromUtf8(c.label2));
        for (QWidget *shown :
             {static_cast<QWidget *>(f.bar.m_lblField1), static_cast<QWidget *>(f.bar.m_lblField2),
              static_cast<QWidget *>(f.Edit(1)), static_cast<QWidget *>(f.Edit(2))})
            EXPECT_TRUE(shown->isVisible()) << c.values;
        EXPECT_FALSE(f.bar.m_lblField3->isVisible());
        EXPECT_FALSE(f.Edit(3)->isVisible());
        EXPECT_EQ(f.Edit(1)->text(), QString::fromLatin1(c.fields));
        EXPECT_EQ(f.Edit(2)->text(), QString::fromLatin1(c.fields));
        EXPECT_EQ(f.bar.m_nInputMode, c.mode);
    }
    // Without a main window the flag does not count.
    BarFixture f;
    f.host.stretch = 1;
    // The stretch flag stays 1 and only the main window is taken away. The click then acts as
    // without stretch input: field 1 is hidden and its 7 is not overwritten.
    f.host.mainWindow = false;
    f.Edit(1)->setText(QStringLiteral("7"));
    QTest::mouseClick(f.bar.m_btnA, Qt::LeftButton);
    EXPECT_EQ(f.Edit(1)->text(), QStringLiteral("7"));
    EXPECT_FALSE(f.Edit(1)->isVisible());
    // Empties the shared table so that later tests do not find these labels.
    StringResources::instance().setProgramTable({});
}

TEST(QuickInputBar, ToolsSeeTheLastTypedText)
{
    BarFixture f;
    ViewFixture view;
    // The view's document gets the bar's own host, whose InputBar() returns this bar. As view is
    // declared after f, it is destroyed while that host still exists.
    view.document.SetHost(&f.host);
    SelectTestView &tool = view.Show();
    f.Edit(1)->setFocus();
    QTest::keyClicks(f.Edit(1), QStringLiteral("25"));
    // Only the keys went through the bar; no one asked it for its fields.
    EXPECT_EQ(f.bar.m_strField1, QStringLiteral("25"));
    f.Edit(3)->setFocus();
    QTest::keyClicks(f.Edit(3), QStringLiteral("4.5"));
    EXPECT_EQ(tool.GetInputText(1), QStringLiteral("25"));
    EXPECT_EQ(tool.GetInputText(3), QStringLiteral("4.5"));
    // The expected value is worked out with the same conversion for unit 0, not written as a
    // number, so the test does not depend on the pixel scale.
    EXPECT_DOUBLE_EQ(tool.GetInputValue(1), CZqMeasure::LenToPixel(0, QStringLiteral("25")));
    f.bar.m_wndSlider->setValue(64);
    f.bar.m_wndStyleCombo->setCurrentIndex(7);
    // Index 4 is the slider position and 5 the style box's current index; both come back as plain
    // numbers, with no length conversion.
    EXPECT_EQ(tool.GetInputValue(4), 64);
    EXPECT_EQ(tool.GetInputValue(5), 7);
}

// The label beside the field decides what may be typed. Under the length and width labels a minus
// is refused and the digits stay, "-20" becoming "20", while under the angle label "-30" is kept
// whole. Letters are refused under either: "3x" leaves "3".
TEST(QuickInputBar, TypedKeysThatMakeNoNumberOrANegativeLengthAreRefusedBesideTheField)
{
    const struct
    {
        const char *label;
        const char *typed;
        const char *kept;
        bool refused;
    } cases[] = {
        {"长度", "abc", "", true},     {"长度", "-20", "20", true},         {"长度", "12.5", "12.5", false},
        {"长度", "0", "0", false},     {"长度", "12'1/2", "12'1/2", false}, {"宽度：", "-3", "3", true},
        {"角度", "-30", "-30", false}, {"角度", "3x", "3", true},           {"等分数", "2", "2", false},
    };
    for (const auto &c : cases) {
        BarFixture f;
        // Has to be set before the first key, because the same field accepts or refuses a minus by
        // this text.
        static_cast<QLabel *>(FindControl(&f.bar, 1030))->setText(QString::fromUtf8(c.label));
        QLineEdit *edit = f.Edit(1);
        edit->clear();
        edit->setFocus();
        const QWidget *reason = f.bar.findChild<QLabel *>(QStringLiteral("FieldRefusal"));
        ASSERT_NE(reason, nullptr);
        // The reason stands in the bar from the refused key until a key the field takes.
        bool refused = false;
        // Keys go in one at a time because a refusal is short-lived: in "-20" the minus raises the
        // reason and the 2 clears it. The flag therefore remembers any refusal seen on the way.
        for (const QChar key : QString::fromUtf8(c.typed)) {
            QTest::keyClicks(edit, QString(key));
            EXPECT_EQ(reason->isVisible(), !f.bar.FieldRefusal().isEmpty()) << c.label << " " << c.typed;
            refused = refused || !f.bar.FieldRefusal().isEmpty();
        }
        f.bar.UpdateData(true);
        EXPECT_EQ(f.bar.m_strField1, QString::fromUtf8(c.kept)) << c.label << " " << c.typed;
        EXPECT_EQ(refused, c.refused) << c.label << " " << c.typed;
    }
}

TEST(QuickInputBar, DocumentViewLookUp)
{
    BarFixture f;
    // Stands before the first lookup so that every box is counted. The count runs on through the
    // test: 0 without a document, 0 for a view found, 1 for a failed lookup, 2 after Alt+1.
    MessageBoxRecorder boxes;
    // No document: nothing, no message.
    EXPECT_EQ(f.bar.FindDocumentView(QStringLiteral("CQoBaseView")), nullptr);
    EXPECT_TRUE(boxes.boxes().isEmpty());

    ViewFixture view;
    view.document.SetHost(&f.host);
    SelectTestView &shown = view.Show();
    f.host.views = {&shown};
    EXPECT_EQ(f.bar.FindDocumentView(ViewRegistry::ClassName(&shown)), &shown);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // No view of the class: the message, and no view to send keys to.
    EXPECT_EQ(f.bar.FindDocumentView(QStringLiteral("CZqFreePenView")), nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("can is not add the view"));

    // Alt+1 in the bar asks for the free pen; the select view gets nothing.
    int altKeys = 0;
    // Counts key presses reaching the view without holding them back: the filter returns false, so
    // each event goes on to its target. It only overrides a virtual method and needs no
    // meta-object of its own.
    struct Counter : QObject
    {
        int *count;
        bool eventFilter(QObject *, QEvent *event) override
        {
            *count += event->type() == QEvent::KeyPress;
            return false;
        }
    } counter;
    counter.count = &altKeys;
    shown.installEventFilter(&counter);
    f.Edit(1)->setFocus();
    QTest::keyClick(f.Edit(1), Qt::Key_1, Qt::AltModifier);
    // Delivers events still waiting in the queue, so a key posted to the view would be counted
    // before the check for zero.
    QApplication::processEvents();
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(altKeys, 0);
}

TEST(QuickInputBar, Screenshot)
{
    BarFixture f;
    f.bar.m_lblField1->setText(QStringLiteral("长度"));
    f.bar.m_lblField2->setText(QStringLiteral("宽度"));
    f.bar.m_lblField3->setText(QStringLiteral("缩进"));
    f.bar.m_btnA->setText(QStringLiteral("链窗图一"));
    static_cast<QRadioButton *>(FindControl(&f.bar, 1017))->setText(QStringLiteral("链窗图二"));
    f.bar.m_editField0->hide();
    FindControl(&f.bar, 1019)->hide();
    f.bar.m_wndStyleCombo->hide();
    f.Edit(1)->setText(QStringLiteral("12'1/2"));
    f.Edit(2)->setText(QStringLiteral("3.5"));
    f.Edit(3)->setText(QStringLiteral("2"));
    // Runs after the hiding and the new texts, so the picture is sized for the controls that
    // remain.
    f.bar.adjustSize();
    // save() does not create directories. Both pictures go to this one, so it has to exist before
    // the first is written.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    f.bar.grab().save(QDir(QStringLiteral(QELVO_SCREENSHOT_DIR)).filePath("quick-input-bar.png"));
    // The art-pen look: mode C with the slider and the style box.
    BarFixture art;
    // Hides what the fixture showed except control 1019, which is clicked next to bring up the
    // slider and style box.
    for (const int id : {1018, 1030, 1014, 1031, 1015, 1155, 1016, 1013, 1017})
        FindControl(&art.bar, id)->hide();
    QTest::mouseClick(FindControl(&art.bar, 1019), Qt::LeftButton);
    art.bar.adjustSize();
    art.bar.grab().save(QDir(QStringLiteral(QELVO_SCREENSHOT_DIR)).filePath("quick-input-bar-art-pen.png"));
    EXPECT_TRUE(art.bar.m_wndSlider->isVisible());
}

} // namespace
