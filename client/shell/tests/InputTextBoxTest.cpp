#include "InputTextBox.h"
#include "InputTextDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
// Types each character as its own key press (also those without a key of their own).
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}
} // namespace

TEST(InputTextBox, KeyFiltersByKind)
{
    struct InputTextBoxCase
    {
        InputFilter filter;
        QString typed;
        QString result;
        QString refusal; // what the box says after the last character
    };
    const InputTextBoxCase cases[] = {
        {InputFilter::FileName, u"a b\"c'd*e.f/g<h>i?j\\k|l"_s, u"abcdefghijkl"_s, QString()},
        {InputFilter::FileName, u"款式 "_s, u"款式"_s, u"名称不能含有空格"_s},
        {InputFilter::FileName, u"a b\"c'd*e.f/g<h>i?j\\k|"_s, u"abcdefghijk"_s, u"名称不能含有“|”"_s},
        {InputFilter::FileName, u"款式.01"_s, u"款式01"_s, QString()},
        {InputFilter::FileName, u"款式/"_s, u"款式"_s, u"名称不能含有“/”"_s},
        {InputFilter::FileName, u"款式-01_图"_s, u"款式-01_图"_s, QString()},
        {InputFilter::Digits, u"1a2.3-4"_s, u"1234"_s, QString()},
        {InputFilter::Digits, u"12x"_s, u"12"_s, u"只能输入数字，“x”未被接受"_s},
        {InputFilter::Decimal, u"12.5"_s, u"12.5"_s, QString()},
        {InputFilter::Decimal, u"1.2.3x"_s, u"1.23"_s, u"只能输入数字和一个小数点，“x”未被接受"_s},
    };
    for (const InputTextBoxCase &c : cases) {
        InputTextDialog dialog(u"标题"_s, u"提示"_s, QString(), c.filter);
        typeText(dialog.edit(), c.typed);
        EXPECT_EQ(dialog.text(), c.result) << c.typed.toStdString();
        EXPECT_EQ(dialog.refusalText(), c.refusal) << c.typed.toStdString();
    }
    EXPECT_TRUE(InputKeyAccepted(InputFilter::Digits, u"1"_s, u'\b'));
}

TEST(InputTextBox, OkReturnsTheEditedTextAndCancelKeepsTheOld)
{
    QString text = u"old"_s;
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<InputTextDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->edit()->selectedText(), u"old"_s);
        EXPECT_EQ(dialog->edit()->maxLength(), 255);
        // The buttons carry the suite's component texts, not Qt's English.
        EXPECT_EQ(dialog->okButton()->text(), u"确定(&O)"_s);
        EXPECT_EQ(dialog->cancelButton()->text(), u"取消"_s);
        QTest::keyClicks(dialog->edit(), u"new"_s);
        dialog->okButton()->click();
    });
    EXPECT_TRUE(InputTextBox(u"改名"_s, u"请输入新增文件名称"_s, text, InputFilter::FileName));
    EXPECT_EQ(text, u"new"_s);

    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<InputTextDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(dialog->edit(), u"zzz"_s);
        dialog->cancelButton()->click();
    });
    EXPECT_FALSE(InputTextBox(u"改名"_s, u"提示"_s, text, InputFilter::FileName));
    EXPECT_EQ(text, u"new"_s);
}
