/*
 * Moves the program settings between their struct and an ini file by way of one table, Items. Each
 * table line names a section, a key and a pointer to the member, wrapped in a type that tells how
 * the value is stored. Load and Save both walk the table and let std::visit pick the reader or
 * writer for that type, so one line there covers both directions. Load starts from the defaults,
 * and Save writes every line of the table in its order.
 */
#include "ProgramSettings.h"

#include "libs/sqldb/CIniFile.h"

#include <variant>

namespace {

// How one setting is stored: flags as "1"/"0", colours and integers in decimal, reals
// without trailing zeros, texts as they are.
struct Flag
{
    // A pointer to a member, not to a value: it is applied to the object being loaded or saved
    // with this->*.
    int ProgramSettings::*member;
};
// Holds the same member type as Flag; the separate type is what selects the integer reader and
// writer.
struct Integer
{
    int ProgramSettings::*member;
};
struct Colour
{
    // The file code has no colour format, so the value passes through int in both directions:
    // 0xFF00FF is handled as 16711935.
    COLORREF ProgramSettings::*member;
};
struct Real
{
    double ProgramSettings::*member;
};
struct Text
{
    QString ProgramSettings::*member;
};

struct Item
{
    const char *section;
    const char *key;
    // The alternative chosen in the table line decides the format in the file, so changing a Flag
    // to an Integer changes how the stored text is read.
    std::variant<Flag, Integer, Colour, Real, Text> field;
};

// Section and key texts are the link to files already saved: after a rename the old value is no
// longer found and the default applies. The order of the lines is the order of the sections in the
// file.
const Item Items[] = {
    {"BKGColor", "BKGClr", Colour{&ProgramSettings::BKGClr}},
    {"BaseColor", "BaseClr", Colour{&ProgramSettings::BaseClr}},
    {"TREETOOLTOPPOS", "TreeToolTopPos", Integer{&ProgramSettings::TreeToolTopPos}},
    {"TREETOOLLEFPOS", "TreeToolLeftPos", Integer{&ProgramSettings::TreeToolLeftPos}},
    {"AUTOLOGIN", "AutoLogin", Flag{&ProgramSettings::AutoLogin}},
    {"RECORDPASS", "RecordPass", Flag{&ProgramSettings::RecordPass}},
    {"UPDATA", "UpData", Flag{&ProgramSettings::UpData}},
    {"TimeSave", "TimeSaveSet", Integer{&ProgramSettings::TimeSaveSet}},
    {"TextColor", "TextColorSet", Colour{&ProgramSettings::TextColorSet}},
    {"JMColor", "JMColorSet", Colour{&ProgramSettings::JMColorSet}},
    {"TextSpace", "TextSpaceSet", Integer{&ProgramSettings::TextSpaceSet}},
    {"TextSize", "TextSizeSet", Integer{&ProgramSettings::TextSizeSet}},
    {"ShowBasePt", "ShowBasePtSet", Flag{&ProgramSettings::ShowBasePtSet}},
    {"DKINFO_TYPE", "nKongType", Integer{&ProgramSettings::nKongType}},
    {"DKINFO_RADIUS", "dKongRadius", Real{&ProgramSettings::dKongRadius}},
    {"DKINFO_SUPPORT", "dKongSupport", Real{&ProgramSettings::dKongSupport}},
    {"DKINFO_LENGTH", "dKongLength", Real{&ProgramSettings::dKongLength}},
    {"DKINFO_WIDTH", "dKongWidth", Real{&ProgramSettings::dKongWidth}},
    {"DKINFO_KONGLEN", "dKongLen", Real{&ProgramSettings::dKongLen}},
    {"DKINFO_LENNUM", "dKongLenNUm", Real{&ProgramSettings::dKongLenNUm}},
    {"DKINFO_ANGLE", "dKongAngle", Real{&ProgramSettings::dKongAngle}},
    {"SHOW_DATA", "bShowData", Flag{&ProgramSettings::bShowData}},
    {"ENGLISH_PRO", "bEnglishPro", Flag{&ProgramSettings::bEnglishPro}},
    {"MAT_MOVE", "nMatMove", Integer{&ProgramSettings::nMatMove}},
    {"BASE_LINE", "bBaseLine", Flag{&ProgramSettings::bBaseLine}},
    {"FERVOPATH", "Fervo", Text{&ProgramSettings::Fervo}},
    {"CPMATLISTHIDEALLCOL", "CPMatListHideAllCol", Text{&ProgramSettings::CPMatListHideAllCol}},
    {"PJMATLISTHIDEALLCOL", "PJMatListHideAllCol", Text{&ProgramSettings::PJMatListHideAllCol}},
    {"SHOWMYKEYWORD", "bIsMyKeyWord", Flag{&ProgramSettings::bIsMyKeyWord}},
    {"ALLLOADDBIP", "AllLoadDBIP", Text{&ProgramSettings::AllLoadDBIP}},
    {"UsedStr", "UsedStr", Text{&ProgramSettings::UsedStr}},
    {"ALLLOADDBNAME", "AllLoadDBName", Text{&ProgramSettings::AllLoadDBName}},
    {"LINEAUTOADDPT", "LineAutoAddPt", Flag{&ProgramSettings::LineAutoAddPt}},
    {"HUAYANGTEMP", "HuaYangTemp", Text{&ProgramSettings::HuaYangTemp}},
    {"NOTCHLENGTH", "NotchLength", Text{&ProgramSettings::NotchLength}},
    {"NOTCHTEXT2", "NotchText2", Text{&ProgramSettings::NotchText2}},
    {"NOTCHTEXT3", "NotchText3", Text{&ProgramSettings::NotchText3}},
    {"NOTCHLINEPROPERTY", "NotchLineProperty", Integer{&ProgramSettings::NotchLineProperty}},
};

// Joins several lambdas into one object with an overload for each storage type. std::visit needs a
// call for every alternative, so a new type without a handler in both Load and Save does not
// compile.
template <typename... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
// Lets the template arguments be deduced from the lambdas, whose types cannot be written out.
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

void ProgramSettings::Load(const QString &configFolder)
{
    *this = ProgramSettings();
    CIniFile file;
    file.SetPath(configFolder);
    file.SetName(QLatin1String(FileStem));
    // The defaults are already in place here, so a missing file leaves a complete set of settings
    // and nothing of the object's earlier values.
    if (!file.OpenIniFileForRead())
        return;
    for (const Item &item : Items) {
        const QString section = QLatin1String(item.section);
        const QString key = QLatin1String(item.key);
        std::visit(Overloaded{
                       [&](Flag f) { file.GetItemBool(section, key, this->*f.member); },
                       [&](Integer f) { file.GetItemInt(section, key, this->*f.member); },
                       [&](Colour f) {
                           // The reader fills an int, so the colour is copied out first and stored
                           // back only after a successful read.
                           int value = static_cast<int>(this->*f.member);
                           if (file.GetItemInt(section, key, value))
                               this->*f.member = static_cast<COLORREF>(value);
                       },
                       [&](Real f) { file.GetItemDouble(section, key, this->*f.member); },
                       [&](Text f) {
                           // The line reader's rules, as for every other setting.
                           QString value;
                           // Read into a local text, so a failed read cannot disturb the default
                           // in the member.
                           if (file.GetItemString(section, key, value))
                               this->*f.member = value;
                       },
                   },
                   item.field);
    }
    // A 0 can only come from the file, as the default is 30. Other values, negative ones included,
    // pass unchanged.
    if (TextSpaceSet == 0)
        TextSpaceSet = 30;
    if (TextSizeSet == 0)
        TextSizeSet = 30;
}

bool ProgramSettings::Save(const QString &configFolder) const
{
    CIniFile file;
    file.SetPath(configFolder);
    file.SetName(QLatin1String(FileStem));
    // Nothing has been written at this point, so a failed open ends the call without touching the
    // settings.
    if (!file.OpenIniFileForWrite())
        return false;
    for (const Item &item : Items) {
        const QString key = QLatin1String(item.key);
        // The section line has to precede its key line, since the item writers below get only the
        // key.
        file.WriteSection(QLatin1String(item.section));
        std::visit(Overloaded{
                       [&](Flag f) { file.WriteItemBool(key, this->*f.member); },
                       [&](Integer f) { file.WriteItemInt(key, this->*f.member); },
                       [&](Colour f) { file.WriteItemInt(key, static_cast<int>(this->*f.member)); },
                       [&](Real f) { file.WriteItemDouble(key, this->*f.member); },
                       [&](Text f) { file.WriteItemString(key, this->*f.member); },
                   },
                   item.field);
        // The empty line that separates this section from the next; the last section gets one as
        // well.
        file.WriteString(QStringLiteral("\n"));
    }
    file.CloseIniFile();
    return true;
}
