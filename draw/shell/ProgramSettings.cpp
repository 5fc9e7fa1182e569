#include "ProgramSettings.h"

#include "draw/views/base/ToolSettingsFile.h"
#include "libs/sqldb/CIniFile.h"

#include <variant>

namespace {

// How one setting is stored: flags as "1"/"0", colours and integers in decimal, reals
// without trailing zeros, texts as they are.
struct Flag
{
    int ProgramSettings::*member;
};
struct Integer
{
    int ProgramSettings::*member;
};
struct Colour
{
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

// The place of the tools' own settings records.
struct ToolSections
{
};

struct Item
{
    const char *section;
    const char *key;
    std::variant<Flag, Integer, Colour, Real, Text, ToolSections> field;
};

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
    {nullptr, nullptr, ToolSections{}},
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

template <typename... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Reads nothing without a file: every value keeps its default.
class IniReader : public ToolSettingsFile
{
public:
    explicit IniReader(CIniFile *file) : m_file(file) {}
    void ReadInteger(const char *section, const char *key, int &value) const override
    {
        if (m_file)
            m_file->GetItemInt(QLatin1String(section), QLatin1String(key), value);
    }
    void ReadReal(const char *section, const char *key, double &value) const override
    {
        if (m_file)
            m_file->GetItemDouble(QLatin1String(section), QLatin1String(key), value);
    }
    void WriteInteger(const char *, const char *, int) override {}
    void WriteReal(const char *, const char *, double) override {}

private:
    CIniFile *m_file;
};

// Each value in a section of its own, as the program's settings are.
class IniWriter : public ToolSettingsFile
{
public:
    explicit IniWriter(CIniFile &file) : m_file(file) {}
    void ReadInteger(const char *, const char *, int &) const override {}
    void ReadReal(const char *, const char *, double &) const override {}
    void WriteInteger(const char *section, const char *key, int value) override
    {
        m_file.WriteSection(QLatin1String(section));
        m_file.WriteItemInt(QLatin1String(key), value);
        m_file.WriteString(QStringLiteral("\n"));
    }
    void WriteReal(const char *section, const char *key, double value) override
    {
        m_file.WriteSection(QLatin1String(section));
        m_file.WriteItemDouble(QLatin1String(key), value);
        m_file.WriteString(QStringLiteral("\n"));
    }

private:
    CIniFile &m_file;
};

} // namespace

void ProgramSettings::Load(const QString &configFolder,
                           const std::function<void(const ToolSettingsFile &)> &toolSettings)
{
    *this = ProgramSettings();
    CIniFile file;
    file.SetPath(configFolder);
    file.SetName(QLatin1String(FileStem));
    if (!file.OpenIniFileForRead()) {
        if (toolSettings)
            toolSettings(IniReader(nullptr));
        return;
    }
    for (const Item &item : Items) {
        const QString section = QLatin1String(item.section);
        const QString key = QLatin1String(item.key);
        std::visit(Overloaded{
                       [&](Flag f) { file.GetItemBool(section, key, this->*f.member); },
                       [&](Integer f) { file.GetItemInt(section, key, this->*f.member); },
                       [&](Colour f) {
                           int value = static_cast<int>(this->*f.member);
                           if (file.GetItemInt(section, key, value))
                               this->*f.member = static_cast<COLORREF>(value);
                       },
                       [&](Real f) { file.GetItemDouble(section, key, this->*f.member); },
                       [&](Text f) {
                           // The line reader's rules, as for every other setting.
                           QString value;
                           if (file.GetItemString(section, key, value))
                               this->*f.member = value;
                       },
                       [&](ToolSections) {
                           if (toolSettings)
                               toolSettings(IniReader(&file));
                       },
                   },
                   item.field);
    }
    if (TextSpaceSet == 0)
        TextSpaceSet = 30;
    if (TextSizeSet == 0)
        TextSizeSet = 30;
}

bool ProgramSettings::Save(const QString &configFolder,
                           const std::function<void(ToolSettingsFile &)> &toolSettings) const
{
    CIniFile file;
    file.SetPath(configFolder);
    file.SetName(QLatin1String(FileStem));
    if (!file.OpenIniFileForWrite())
        return false;
    for (const Item &item : Items) {
        if (std::holds_alternative<ToolSections>(item.field)) {
            IniWriter writer(file);
            if (toolSettings)
                toolSettings(writer);
            continue;
        }
        const QString key = QLatin1String(item.key);
        file.WriteSection(QLatin1String(item.section));
        std::visit(Overloaded{
                       [&](Flag f) { file.WriteItemBool(key, this->*f.member); },
                       [&](Integer f) { file.WriteItemInt(key, this->*f.member); },
                       [&](Colour f) { file.WriteItemInt(key, static_cast<int>(this->*f.member)); },
                       [&](Real f) { file.WriteItemDouble(key, this->*f.member); },
                       [&](Text f) { file.WriteItemString(key, this->*f.member); },
                       [](ToolSections) {},
                   },
                   item.field);
        file.WriteString(QStringLiteral("\n"));
    }
    file.CloseIniFile();
    return true;
}
