#include "DrawStrings.h"

#include "libs/sqldb/StringResources.h"

const QHash<int, QString> &DrawStringTable()
{
    static const QHash<int, QString> table = {
        {IDS_NOT_TBX_USER, QStringLiteral("不是TBX用户")},
        {IDS_LOGIN_REFUSED, QStringLiteral("不存在登陆名或密码错误!")},
        {IDS_DATABASE_LOGIN_FAILED, QStringLiteral("登陆失败，请重新设置数据库!")},
        {IDS_FILE_ERROR, QStringLiteral("出错!")},
        {IDS_USER_CODE_EMPTY, QStringLiteral("用户账号不能为空")},
        {IDS_ADVANCED_SHOWN, QStringLiteral("设置↑")},
        {IDS_ADVANCED_HIDDEN, QStringLiteral("设置↓")},
        {IDS_OWNERSHIP, QStringLiteral("版权所有")},
        {IDS_ABOUT, QStringLiteral("关于")},
        {IDS_SESSION_BLOCK_FAILED, QStringLiteral("创建共享内存映像文件失败!")},
        {IDS_LOGIN_REFUSED_LOAD, QStringLiteral("不存在登陆名或密码错误(Load)!")},
        {IDS_COLUMN_CHOOSER_TIP, QStringLiteral("单击隐藏/显示列隐藏框")},
        {IDS_NOT_ALONE, QStringLiteral("Pen_rod不允许单独打开!")},
        {IDS_CONNECTION_SETTING_WRONG, QStringLiteral("数据连接设置不正确!")},
        {IDS_NO_ACCOUNT_SET, QStringLiteral("没有帐套!")},
        {IDS_NO_CLIENT_PROGRAM, QStringLiteral("文件夹下面不存在Stylewise.EXE!")},
        {IDS_POPUP_TITLE, QStringLiteral("提示")},
        {IDS_FILE_GONE, QStringLiteral("此文件已不存在！请重新选择！")},
        {IDS_ALREADY_OPEN, QStringLiteral("文件已打开")},
        {IDS_PRESS_FRAME_ON, QStringLiteral("压框")},
        {IDS_PRESS_FRAME_OFF, QStringLiteral("不压框")},
        {IDS_BLANK_DOCUMENT, QStringLiteral("是空白文档")},
        {IDS_CLOSE_QUESTION_START, QStringLiteral("档")},
        {IDS_CLOSE_QUESTION_END, QStringLiteral("内容已经改变,需要存档吗?")},
        {IDS_SAVE_DONE, QStringLiteral("保存成功!")},
        {IDS_PRODUCT_STYLE_DRAWING, QStringLiteral("产品款式图")},
        {IDS_POPUP_CAPTION, QStringLiteral("信息提示")},
        {IDS_SAVE_NOT_PERMITTED, QStringLiteral("权限受限，不能保存")},
        {IDS_PUBLISHED_NOT_SAVED, QStringLiteral("已发布文件，不能保存")},
        {IDS_AUDITED_NOT_SAVED, QStringLiteral("已审核文件不能保存")},
        {IDS_NO_SUCH_RECORD, QStringLiteral("数据库没有此文件")},
        {IDS_UNCHANGED_NOT_SAVED, QStringLiteral("文件没做任何修改，不能保存!")},
        {IDS_STATE_AUDITED, QStringLiteral("(已审核)")},
        {IDS_STATE_PUBLISHED, QStringLiteral("(已发布)")},
        {IDS_SPEC_DRAWING, QStringLiteral("规格图")},
        {IDS_SEWING_DRAWING, QStringLiteral("缝制样式图")},
        {IDS_FILE_KIND_LABEL, QStringLiteral("文件类型: ")},
        {IDS_FILE_NAME_LABEL, QStringLiteral("文件名称: ")},
        {IDS_STYLE_BREAKDOWN, QStringLiteral("样式分解")},
        {IDS_STATE_IN_PROGRESS, QStringLiteral("(进行中)")},
        {IDS_STATE_NOT_STARTED, QStringLiteral("(未开始)")},
        {IDS_SAVE_PUBLISHED, QStringLiteral("已发布，反发布后再保存！")},
        {IDS_SAVE_AUDITED, QStringLiteral("已审核，反审核反发布后再保存！")},
        {IDS_SAVE_PRINTED, QStringLiteral("已打印，反审核反发布后再保存！")},
        {IDS_TAB_STYLE_DRAWINGS, QStringLiteral("款式图")},
        {IDS_TAB_FABRIC_TABLE, QStringLiteral("面料表")},
        {IDS_TAB_SPEC_TABLE, QStringLiteral("规格表")},
        {IDS_TAB_LABEL_TABLE, QStringLiteral("标注表")},
        {IDS_PREVIEW_COPY_NEW, QStringLiteral("复制新建")},
        {IDS_PREVIEW_ADD_COLOUR, QStringLiteral("新增颜色")},
        {IDS_STYLE_NUMBER, QStringLiteral("款号:")},
        {IDS_AUTO_MATCH, QStringLiteral("自动搭配")},
        {IDS_MATCH_BACK, QStringLiteral("上一步")},
        {IDS_MATCH_FORWARD, QStringLiteral("下一步")},
    };
    return table;
}

void RegisterDrawStrings()
{
    StringResources::instance().setProgramTable(DrawStringTable());
}
