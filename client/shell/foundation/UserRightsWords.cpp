#include "UserRightsWords.h"

using namespace Qt::Literals::StringLiterals;

namespace UserRightsWords {

const QList<Right> &Rights()
{
    static const QList<Right> rights = {
        {1, u"设置基础数据"_s, Module::SheetManagement},
        {2, u"更改板单所属人"_s, Module::SheetManagement},
        {3, u"设置基础数据"_s, Module::PatternDevelopment},
        {4, u"查看"_s, Module::PatternDevelopment},
        {5, u"编辑"_s, Module::PatternDevelopment},
        {6, u"锁定审核"_s, Module::PatternDevelopment},
        {7, u"下载(附件)"_s, Module::PatternDevelopment},
        {8, u"新增"_s, Module::SheetManagement},
        {9, u"编辑"_s, Module::SheetManagement},
        {10, u"锁定审核/样板排期"_s, Module::SheetManagement},
        {11, u"下载(附件)"_s, Module::SheetManagement},
        {12, u"样品确认"_s, Module::PatternDevelopment},
        {13, u"样品确认"_s, Module::SheetManagement},
        {14, u"编辑尺寸表"_s, Module::SheetManagement},
        {15, u"编辑物料信息"_s, Module::SheetManagement},
    };
    return rights;
}

QString ModuleCaption(Module module)
{
    return module == Module::PatternDevelopment ? u"版型开发"_s : u"板单管理"_s;
}

int RightsOfModule(Module module)
{
    int sum = 0;
    for (const Right &right : Rights())
        if (right.module == module)
            sum += ValueOfBit(right.bit);
    return sum;
}

int WithBit(int word, int bit, bool set)
{
    return set ? word | ValueOfBit(bit) : word & ~ValueOfBit(bit);
}

int RightsAfterModuleBox(int rights, Module module, bool ticked)
{
    const int moduleRights = RightsOfModule(module);
    return ticked ? rights | moduleRights : rights & ~moduleRights;
}

int ModulesAfterModuleBox(int modules, Module module, bool ticked)
{
    return WithBit(modules, static_cast<int>(module), ticked);
}

bool MayEditRights(int userRights)
{
    return HasBit(userRights, 1) || HasBit(userRights, 3);
}

} // namespace UserRightsWords
