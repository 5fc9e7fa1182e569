#pragma once

#include <QList>
#include <QString>

// The two words of a user's rights in SysUserDef: the module word iHelpUserTabRight and
// the rights word iHelpUserRight. Every right is one bit, its value 2 to the bit number.
namespace UserRightsWords {

enum class Module
{
    PatternDevelopment = 1, // module bit 1, value 2
    SheetManagement = 2,    // module bit 2, value 4
};

struct Right
{
    int bit;
    QString caption;
    Module module;
};

// The fifteen rights (bits 1 to 15) with their check-box captions, in bit order.
const QList<Right> &Rights();
QString ModuleCaption(Module module);

constexpr int ValueOfBit(int bit)
{
    return 1 << bit;
}
constexpr int ModuleValue(Module module)
{
    return ValueOfBit(static_cast<int>(module));
}
// A box is ticked when (word AND its value) equals its value.
constexpr bool HasBit(int word, int bit)
{
    return (word & ValueOfBit(bit)) == ValueOfBit(bit);
}
constexpr int AllRights = 65534;

// The sum of the values of all rights of the module.
int RightsOfModule(Module module);
// The rights word after the module box was ticked (all its rights set) or cleared (all
// its rights cleared); the rights of the other module are kept.
int RightsAfterModuleBox(int rights, Module module, bool ticked);
// The module word after the module box was ticked or cleared.
int ModulesAfterModuleBox(int modules, Module module, bool ticked);
int WithBit(int word, int bit, bool set);

// Whether the logged-in user may reach the rights page: one of the two rights to set
// basic data (bits 1 and 3).
bool MayEditRights(int userRights);

} // namespace UserRightsWords
