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
        {IDS_NOT_ALONE, QStringLiteral("Pen_rod不允许单独打开!")},
        {IDS_CONNECTION_SETTING_WRONG, QStringLiteral("数据连接设置不正确!")},
        {IDS_NO_ACCOUNT_SET, QStringLiteral("没有帐套!")},
        {IDS_NO_CLIENT_PROGRAM, QStringLiteral("文件夹下面不存在Stylewise.EXE!")},
    };
    return table;
}

void RegisterDrawStrings()
{
    StringResources::instance().setProgramTable(DrawStringTable());
}
