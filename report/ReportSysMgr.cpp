/*
 * Keeps the numbered message texts and sends messages out through one display. The pop-ups are
 * layered: SuccessPop and ErrorPop replace an empty message by a catalogue text, the MSNPop
 * methods fix style, position and seconds, and ShowMSNPop turns the style into a message kind and
 * hands on the shared toast settings.
 */
#include "ReportSysMgr.h"

#include "FormLanguage.h"
#include "MessageBoxPresenter.h"
#include "MessageFormat.h"

// display_ is built with clock_, so clock_ must stay declared before it in the class.
TSysMgr::TSysMgr(MessageBoxPresenter &boxes)
    : Ary_Txt(builtInTexts()), boxes_(&boxes), display_(boxes, clock_)
{
}

QStringList TSysMgr::builtInTexts()
{
    // The position in this list is the text's number, so a new text goes at the end and TextCount
    // grows with it.
    return {
        QStringLiteral("操作完成"),
        QStringLiteral("操作失败"),
        QStringLiteral("您确定要执行删除操作吗？"),
        QStringLiteral("您确定要删除%S吗？"),
        QStringLiteral("未提供足够参数,程序无法运行!"),
        QStringLiteral("提供的数据库连接参数错误,程序无法运行!"),
        QStringLiteral("未提供要打印的报表类型,程序无法运行!"),
        QStringLiteral("不存在与所提供类型一致的报表,程序无法运行!"),
        QStringLiteral("保存表格布局"),
        QStringLiteral("显示过滤行"),
        QStringLiteral("请先配置数据库连接"),
    };
}

QString TSysMgr::Text(int index) const
{
    return Ary_Txt.value(index);
}

void TSysMgr::SetLanguageArr(const FormLanguage &language)
{
    // Starting from the built-in texts again keeps those of an earlier language from lingering
    // under the new one.
    Ary_Txt = builtInTexts();
    language.SetLanguagestr(Ary_Txt, TextCount, QStringLiteral("TSysMgr"));
    display_.setLanguage(language);
}

QString TSysMgr::DeletedConfirm() const
{
    return Text(2);
}

QString TSysMgr::DeletedConfirm(const QString &itemName) const
{
    return FormatMessage(Text(3), {itemName});
}

TMsnForm *TSysMgr::ShowMSNPop(int style, int position, const QString &message, int delaySeconds)
{
    // Style 0 becomes kind 1, style 1 kind 2 and style 2 kind 0; other numbers, negative ones
    // included, become SystemMessage.
    static constexpr int kindOfStyle[] = {1, 2, 0};
    const int kind = style >= 0 && style < 3 ? kindOfStyle[style] : int(MessageKind::SystemMessage);
    // A position outside 0 to 4 keeps the one set before, as toast_ lives on between calls.
    if (position >= 0 && position <= 4)
        toast_.position = position;
    toast_.seconds = delaySeconds;
    return display_.display(message, kind, toast_);
}

TMsnForm *TSysMgr::SuccessMSNPop(const QString &message)
{
    return ShowMSNPop(0, 2, message, 1);
}

void TSysMgr::WarningMSNPop(const QString &message)
{
    ShowMSNPop(1, 2, message, 3);
}

void TSysMgr::ErrorMSNPop(const QString &message)
{
    ShowMSNPop(2, 2, message, 3);
}

TMsnForm *TSysMgr::SuccessPop(const QString &message)
{
    return SuccessMSNPop(message.isEmpty() ? Text(0) : message);
}

void TSysMgr::WarningPop(const QString &message)
{
    WarningMSNPop(message);
}

void TSysMgr::ErrorPop(const QString &message)
{
    ErrorMSNPop(message.isEmpty() ? Text(1) : message);
}

void TSysMgr::InformationBox(const QString &message)
{
    boxes_->showBox(MessageBoxPresenter::BoxKind::Information, QStringLiteral("\n") + message);
}

void TSysMgr::setBoxPresenter(MessageBoxPresenter &boxes)
{
    boxes_ = &boxes;
    // The display holds its own presenter, so both must change together.
    display_.setBoxPresenter(boxes);
}
