// The program-wide record of the last punch hole: its type and its seven values (layer units,
// degrees for the angle, a whole number for the star's count), read from the settings file at
// start and written back at exit (sections DKINFO_TYPE to DKINFO_ANGLE); the defaults are those
// of a settings file without them.
#pragma once

class ToolSettingsFile;

struct PunchHoleSettings
{
    int nKongType = 0;
    double dKongRadius = 15;
    double dKongSupport = 0;
    double dKongLength = 40;
    double dKongWidth = 50;
    double dKongLen = 40;
    double dKongLenNUm = 30;
    double dKongAngle = 0;
};

void LoadPunchHoleSettings(const ToolSettingsFile &file, PunchHoleSettings &settings);
void SavePunchHoleSettings(const PunchHoleSettings &settings, ToolSettingsFile &file);
