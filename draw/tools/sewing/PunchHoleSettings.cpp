#include "PunchHoleSettings.h"

#include "ToolSettingsFile.h"

namespace {

struct RealItem
{
    const char *section;
    const char *key;
    double PunchHoleSettings::*member;
};

// After the type (DKINFO_TYPE), in the order the settings file holds them.
constexpr RealItem RealItems[] = {
    {"DKINFO_RADIUS", "dKongRadius", &PunchHoleSettings::dKongRadius},
    {"DKINFO_SUPPORT", "dKongSupport", &PunchHoleSettings::dKongSupport},
    {"DKINFO_LENGTH", "dKongLength", &PunchHoleSettings::dKongLength},
    {"DKINFO_WIDTH", "dKongWidth", &PunchHoleSettings::dKongWidth},
    {"DKINFO_KONGLEN", "dKongLen", &PunchHoleSettings::dKongLen},
    {"DKINFO_LENNUM", "dKongLenNUm", &PunchHoleSettings::dKongLenNUm},
    {"DKINFO_ANGLE", "dKongAngle", &PunchHoleSettings::dKongAngle},
};

} // namespace

void LoadPunchHoleSettings(const ToolSettingsFile &file, PunchHoleSettings &settings)
{
    file.ReadInteger("DKINFO_TYPE", "nKongType", settings.nKongType);
    for (const RealItem &item : RealItems)
        file.ReadReal(item.section, item.key, settings.*item.member);
}

void SavePunchHoleSettings(const PunchHoleSettings &settings, ToolSettingsFile &file)
{
    file.WriteInteger("DKINFO_TYPE", "nKongType", settings.nKongType);
    for (const RealItem &item : RealItems)
        file.WriteReal(item.section, item.key, settings.*item.member);
}
