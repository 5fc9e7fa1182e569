// The program's settings file as a tool's settings record reads and writes it: one value a
// section, read into a value that keeps its default when the file lacks it, written in the
// order of the calls.
#pragma once

class ToolSettingsFile
{
public:
    virtual void ReadInteger(const char *section, const char *key, int &value) const = 0;
    virtual void ReadReal(const char *section, const char *key, double &value) const = 0;
    virtual void WriteInteger(const char *section, const char *key, int value) = 0;
    virtual void WriteReal(const char *section, const char *key, double value) = 0;

protected:
    ~ToolSettingsFile() = default;
};
