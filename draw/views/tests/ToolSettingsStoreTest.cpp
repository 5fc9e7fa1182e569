// The tools' settings records: one of each type, defaults until read, read and written through
// the pairs the tool libraries add, in the order they added them.
#include "ToolSettingsStore.h"
#include "ToolMakers.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A settings file in memory that lists what is written, in order.
class MemoryFile : public ToolSettingsFile
{
public:
    // An absent key leaves the value as it came in. The load functions rely on this: the record's
    // default survives when the file has no entry for it.
    void ReadInteger(const char *section, const char *key, int &value) const override
    {
        const QString name = Name(section, key);
        if (values.contains(name))
            value = values.value(name).toInt();
    }
    void ReadReal(const char *section, const char *key, double &value) const override
    {
        const QString name = Name(section, key);
        if (values.contains(name))
            value = values.value(name).toDouble();
    }
    // Goes to the list and not to the values, so a saved record cannot be read back from the same
    // object; the tests check one direction at a time.
    void WriteInteger(const char *section, const char *key, int value) override
    {
        written << Name(section, key) + QLatin1Char('=') + QString::number(value);
    }
    void WriteReal(const char *section, const char *key, double value) override
    {
        // The default number format drops trailing zeros, so 4.0 is listed as 4 and 1.5 as 1.5.
        written << Name(section, key) + QLatin1Char('=') + QString::number(value);
    }
    static QString Name(const char *section, const char *key)
    {
        return QLatin1String(section) + QLatin1Char('/') + QLatin1String(key);
    }

    QMap<QString, QString> values;
    QStringList written;
};

struct HoleRecord
{
    int type = 2;
    double radius = 15;
};
struct WidthRecord
{
    double width = 1.5;
};
// Has no load and save pair in Registered, which shows what a load does to a record it has no
// functions for.
struct UnregisteredRecord
{
    int count = 7;
};

void LoadHole(const ToolSettingsFile &file, HoleRecord &r)
{
    file.ReadInteger("HOLE", "type", r.type);
    file.ReadReal("HOLE", "radius", r.radius);
}
void SaveHole(const HoleRecord &r, ToolSettingsFile &file)
{
    file.WriteInteger("HOLE", "type", r.type);
    file.WriteReal("HOLE", "radius", r.radius);
}
void LoadWidth(const ToolSettingsFile &file, WidthRecord &r)
{
    file.ReadReal("WIDTH", "width", r.width);
}
void SaveWidth(const WidthRecord &r, ToolSettingsFile &file)
{
    file.WriteReal("WIDTH", "width", r.width);
}
// Would leave the HOLE lines out of a save if the second registration replaced the first, so the
// save test notices it.
void SaveNothing(const HoleRecord &, ToolSettingsFile &) {}

ToolMakers Registered()
{
    ToolMakers makers;
    // The order of these calls is the order in which a save writes: hole first, then width.
    makers.AddSettings<HoleRecord>(&LoadHole, &SaveHole);
    makers.AddSettings<WidthRecord>(&LoadWidth, &SaveWidth);
    // A second pair for a type is not taken.
    makers.AddSettings<HoleRecord>(&LoadHole, &SaveNothing);
    return makers;
}

TEST(ToolSettingsStore, ARecordIsItsDefaultsUntilReadAndOneObjectPerType)
{
    ToolSettingsStore store;
    EXPECT_EQ(store.Get<HoleRecord>().type, 2);
    store.Get<HoleRecord>().type = 4;
    EXPECT_EQ(&store.Get<HoleRecord>(), &store.Get<HoleRecord>());
    EXPECT_EQ(store.Get<HoleRecord>().type, 4);
    EXPECT_DOUBLE_EQ(store.Get<WidthRecord>().width, 1.5);
}

TEST(ToolSettingsStore, LoadStartsEachRegisteredRecordFromItsDefaultsAndTheFile)
{
    const ToolMakers makers = Registered();
    // Three pairs were offered and two are kept, since the second one for the hole record was
    // refused.
    ASSERT_EQ(makers.Settings().size(), 2);
    ToolSettingsStore store;
    // Both hole values are moved off their defaults, but the file below holds just the radius.
    // Load must therefore bring the type back from 9 to 2 and take 2.5 for the radius.
    store.Get<HoleRecord>().type = 9;
    store.Get<HoleRecord>().radius = 99;
    store.Get<UnregisteredRecord>().count = 8;
    MemoryFile file;
    file.values.insert(QStringLiteral("HOLE/radius"), QStringLiteral("2.5"));
    file.values.insert(QStringLiteral("WIDTH/width"), QStringLiteral("3"));
    store.Load(makers.Settings(), file);
    EXPECT_EQ(store.Get<HoleRecord>().type, 2) << "a value the file lacks is the default, not the old one";
    EXPECT_DOUBLE_EQ(store.Get<HoleRecord>().radius, 2.5);
    EXPECT_DOUBLE_EQ(store.Get<WidthRecord>().width, 3);
    // A load leaves a record without a pair alone: it is neither reset to 7 nor read.
    EXPECT_EQ(store.Get<UnregisteredRecord>().count, 8);
}

TEST(ToolSettingsStore, SaveWritesEveryRegisteredRecordInItsOrder)
{
    const ToolMakers makers = Registered();
    ToolSettingsStore store;
    store.Get<HoleRecord>().radius = 4;
    MemoryFile file;
    store.Save(makers.Settings(), file);
    // The width record was never asked for before the save, yet its default of 1.5 is written.
    EXPECT_EQ(file.written, (QStringList{QStringLiteral("HOLE/type=2"), QStringLiteral("HOLE/radius=4"),
                                         QStringLiteral("WIDTH/width=1.5")}));
}

} // namespace
