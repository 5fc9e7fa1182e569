#pragma once

#include <QString>

class IniFile;

// A switch of a settings file: "1"/"0" as written, "true"/"false" and numbers as read;
// a missing, empty or unreadable value gives the fallback.
bool ReadProfileSwitch(const IniFile &settings, const QString &section, const QString &key, bool fallback);
QString ProfileSwitchText(bool value);
