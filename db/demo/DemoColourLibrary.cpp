/*
 * Builds a colour card of generated series, then plates and themes that draw on it. fillCard()
 * writes the colours and keeps the series ones in m_colours in card order; fillPlates() and
 * fillThemes() pick from that list by place, so they need fillCard() to have run and write nothing
 * while the list is empty. Plate and theme members both go through addPlateMember(), which stores
 * the colour's key along with a copy of its name, number and value. The helpers at the top turn
 * one QColor into the text and number forms a colour row holds.
 */
#include "DemoColourLibrary.h"

#include "DemoLibraryPicture.h"
#include "DemoRowWriter.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qelvo::db {

namespace {

// The base and English words are parts from which the colour names are put together; the letter
// opens the colour number.
struct Series
{
    const char *name;
    const char *base;
    const char *english;
    char letter;
    int hue; // -1: no hue (the neutrals)
};

// The position counts: it gives the digit after the letter (blue, the sixth, starts with "B6") and
// decides the places that plates and themes refer to. Reordering the series changes the colours of
// both.
constexpr Series CardSeries[DemoColourLibrary::SeriesCount] = {
    {"红色系", "红", "Red", 'R', 355},    {"橙色系", "橙", "Orange", 'O', 25},
    {"黄色系", "黄", "Yellow", 'Y', 52},  {"绿色系", "绿", "Green", 'G', 120},
    {"青色系", "青", "Cyan", 'C', 180},   {"蓝色系", "蓝", "Blue", 'B', 220},
    {"紫色系", "紫", "Purple", 'P', 280}, {"中性色系", "灰", "Grey", 'N', -1}};

// Five shades from light to dark, five strengths from soft to full.
constexpr const char *ShadeNames[] = {"浅", "淡", "中", "深", "暗"};
// Runs parallel to ShadeNames and Lightness; one shade index reads all three, so they have to keep
// the same length and order.
constexpr const char *ShadeEnglish[] = {"Light", "Pale", "Mid", "Deep", "Dark"};
constexpr int Lightness[] = {215, 180, 140, 100, 60};
// Saturation on QColor's scale of 0 to 255, as is Lightness; the neutrals don't use it.
constexpr int Strength[] = {60, 110, 160, 205, 250};

struct Standard
{
    const char *number, *name, *english;
    int red, green, blue;
};
// The colours of the demo sheets and materials.
constexpr Standard StandardColours[] = {{"01", "本白", "Off-white", 246, 243, 234},
                                        {"02", "藏青", "Navy", 31, 42, 74},
                                        {"03", "白色", "White", 255, 255, 255},
                                        {"04", "黑色", "Black", 20, 20, 20}};

QString rgbText(const QColor &c)
{
    return u"%1,%2,%3"_s.arg(c.red()).arg(c.green()).arg(c.blue());
}

// QColor reports hue -1 for a colour without one, which is stored as 0: white becomes "0,0,255".
// Hue runs to 359, the other two to 255.
QString hslText(const QColor &c)
{
    return u"%1,%2,%3"_s.arg(std::max(c.hslHue(), 0)).arg(c.hslSaturation()).arg(c.lightness());
}

// QColor counts the inks from 0 to 255, the text wants percent. For the black 20,20,20 the black
// ink is 235, and 235 * 100 / 255 rounds to 92, giving "0,0,0,92".
QString cmykText(const QColor &c)
{
    const QColor cmyk = c.toCmyk();
    const auto percent = [](int value) { return int(std::lround(value * 100.0 / 255.0)); };
    return u"%1,%2,%3,%4"_s.arg(percent(cmyk.cyan()))
        .arg(percent(cmyk.magenta()))
        .arg(percent(cmyk.yellow()))
        .arg(percent(cmyk.black()));
}

// The colour value the programs store: red in the lowest byte.
qint64 storedValue(const QColor &c)
{
    // Navy 31,42,74 gives 31 + 42 * 256 + 74 * 65536 = 4860447. Widening to 64 bits before the
    // shifts keeps the arithmetic clear of int.
    return qint64(c.red()) | (qint64(c.green()) << 8) | (qint64(c.blue()) << 16);
}

// The order of the five places matters: the first two become the theme's main colours, and the
// pictures choose theirs by index.
struct Theme
{
    const char *type, *name;
    int colours[5]; // places on the card
};
// A place is the series index times the colours per series, plus the index within the series. With
// 25 to a series, 130 is series 5, colour 5: "B606", the first pale blue.
constexpr Theme Themes[] = {{"2027春夏", "海岸假日", {130, 105, 56, 5, 176}},
                            {"2027春夏", "城市通勤", {182, 155, 11, 190, 197}},
                            {"2027秋冬", "森林漫步", {83, 88, 37, 193, 18}},
                            {"2027秋冬", "暖冬针织", {28, 3, 43, 188, 160}}};

} // namespace

// An empty seriesKey marks a colour outside the card: its series key and its cNewPantoneNo stay
// NULL. A card colour such as "B606" gets "DM B606" there.
bool DemoColourLibrary::addColour(const DemoLibraryColour &colour, const QString &series,
                                  const QString &seriesKey, int serial)
{
    const QColor &c = colour.colour;
    const QVariant noText{QMetaType(QMetaType::QString)};
    return m_writer.run(
        u"INSERT INTO JqBasicColor (MID, iSerialNo, cColorNo, cColor, cColorEN, cNewPantoneNo, iColtype, "
        u"cHSL, "
        "cRGB, cCMYK, cColorSystem, cPantoneSeriesMID, cBranchCode, bSelected) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"_s,
        {colour.key, serial, colour.number, colour.name, colour.english,
         seriesKey.isEmpty() ? noText : QVariant(u"DM %1"_s.arg(colour.number)), storedValue(c), hslText(c),
         rgbText(c), cmykText(c), series.isEmpty() ? noText : QVariant(series),
         seriesKey.isEmpty() ? noText : QVariant(seriesKey), QLatin1String(DemoRowWriter::Branch)});
}

bool DemoColourLibrary::fillCard()
{
    // The list is rebuilt from scratch, because leftovers of an earlier run would shift each
    // place.
    m_colours.clear();
    bool ok = false;
    QVariant root = m_writer.first(
        u"SELECT MIN(MID) FROM JqNormalType WHERE cTypeName = '色系' AND COALESCE(PreMID, '') = ''"_s, {},
        &ok);
    if (!ok)
        return false;
    // A null value with ok true means that no root exists yet; the series need its key as their
    // PreMID.
    if (root.isNull()) {
        root = DemoRowWriter::newKey();
        if (!m_writer.run(u"INSERT INTO JqNormalType (MID, cBranchCode, cTypeName) VALUES (?, ?, '色系')"_s,
                          {root, QLatin1String(DemoRowWriter::Branch)}))
            return false;
    }
    // After the basic colours an office types itself (the road's sheet types three).
    int serial = 100;
    // These take the serials 101 to 104 and stay out of m_colours, so place 0 is the first red.
    for (const Standard &standard : StandardColours) {
        const DemoLibraryColour colour{DemoRowWriter::newKey(), QLatin1String(standard.number),
                                       QString::fromUtf8(standard.name), QLatin1String(standard.english),
                                       QColor(standard.red, standard.green, standard.blue)};
        if (!addColour(colour, {}, {}, ++serial))
            return false;
    }
    for (int s = 0; s < SeriesCount; ++s) {
        const Series &series = CardSeries[s];
        const QString seriesKey = DemoRowWriter::newKey();
        const QString seriesName = QString::fromUtf8(series.name);
        if (!m_writer.run(
                u"INSERT INTO JqNormalType (MID, cBranchCode, cTypeName, PreMID) VALUES (?, ?, ?, ?)"_s,
                {seriesKey, QLatin1String(DemoRowWriter::Branch), seriesName, root}))
            return false;
        for (int k = 0; k < ColoursPerSeries; ++k) {
            // Five strengths in a row share a shade. For red, k = 7 gives shade 1 and strength 2:
            // number "R108", name "Pale Red 3". The shade arrays have five entries, so a series
            // can't exceed 25 colours.
            const int shade = k / 5, strength = k % 5;
            // Neutrals have a fixed hue of 30 and a saturation of only 0 to 48, so each shade
            // starts at pure grey and turns slightly warm.
            const QColor colour = series.hue < 0
                                      ? QColor::fromHsl(30, strength * 12, Lightness[shade])
                                      : QColor::fromHsl(series.hue, Strength[strength], Lightness[shade]);
            const DemoLibraryColour entry{
                DemoRowWriter::newKey(),
                u"%1%2%3"_s.arg(QLatin1Char(series.letter)).arg(s + 1).arg(k + 1, 2, 10, QLatin1Char('0')),
                u"%1%2%3"_s.arg(QString::fromUtf8(ShadeNames[shade]), QString::fromUtf8(series.base))
                    .arg(strength + 1),
                u"%1 %2 %3"_s.arg(QLatin1String(ShadeEnglish[shade]), QLatin1String(series.english))
                    .arg(strength + 1),
                colour};
            if (!addColour(entry, seriesName, seriesKey, ++serial))
                return false;
            // Appended only once its row is written, since later members store this key as their
            // TID.
            m_colours.append(entry);
        }
    }
    return true;
}

// The owner is the key of a plate or of a theme; both kinds of member share the table and are told
// apart by what LID points to.
bool DemoColourLibrary::addPlateMember(const QString &owner, const DemoLibraryColour &colour, bool main,
                                       const QString &maker)
{
    return m_writer.run(
        u"INSERT INTO FashionThemePlate (MID, LID, TID, cType, cKind, cName, cColorNo, iColor, "
        "cMaker) VALUES (?, ?, ?, 'Color', ?, ?, ?, ?, ?)"_s,
        {DemoRowWriter::newKey(), owner, colour.key, main ? u"Main"_s : u"NonMain"_s, colour.english,
         colour.number, storedValue(colour.colour), maker});
}

bool DemoColourLibrary::fillPlates(const QStringList &users)
{
    // Also keeps the modulo below from dividing by zero.
    if (m_colours.isEmpty())
        return true;
    struct Plate
    {
        const char *name;
        int first, step;
    };
    // Start and stride of the eight picks: the first plate takes places 2, 15, 28 up to 93, the
    // second 18, 29, 40 up to 95. The modulo wraps them on a shorter card.
    const Plate plates[] = {{"春夏主色", 2, 13}, {"秋冬主色", 18, 11}};
    for (const QString &user : users) {
        // Three levels in one table: this category has no LID, the plates carry its key there, and
        // the colours carry their plate's.
        const QString category = DemoRowWriter::newKey();
        if (!m_writer.run(u"INSERT INTO FashionThemePlate (MID, cName, cMaker) VALUES (?, '我的色板', ?)"_s,
                          {category, user}))
            return false;
        for (const Plate &plate : plates) {
            const QString key = DemoRowWriter::newKey();
            if (!m_writer.run(
                    u"INSERT INTO FashionThemePlate (MID, LID, cName, cMaker) VALUES (?, ?, ?, ?)"_s,
                    {key, category, QString::fromUtf8(plate.name), user}))
                return false;
            // The first three of the eight are main colours.
            for (int k = 0; k < 8; ++k)
                if (!addPlateMember(key, m_colours.at((plate.first + k * plate.step) % m_colours.size()),
                                    k < 3, user))
                    return false;
        }
    }
    return true;
}

bool DemoColourLibrary::fillThemes()
{
    // Cleared before the early return, so an empty card leaves no keys of an earlier run.
    m_themes.clear();
    if (m_colours.isEmpty())
        return true;
    for (const Theme &theme : Themes) {
        const QString key = DemoRowWriter::newKey();
        if (!m_writer.run(u"INSERT INTO FashionManage (MID, cType, cTheme) VALUES (?, ?, ?)"_s,
                          {key, QString::fromUtf8(theme.type), QString::fromUtf8(theme.name)}))
            return false;
        m_themes << key;
        QList<DemoLibraryColour> colours;
        for (int place : theme.colours)
            colours << m_colours.at(place % m_colours.size());
        for (int k = 0; k < colours.size(); ++k)
            if (!addPlateMember(key, colours.at(k), k < 2, u"admin"_s))
                return false;
        const QString name = QString::fromUtf8(theme.name);
        struct Picture
        {
            const char *type, *suffix, *description;
            // Indexes into the theme's own five colours, so 0 to 4, not places on the card.
            int a, b, c;
        };
        const Picture pictures[] = {{"PicSrc", "灵感", "主题的灵感来源", 0, 1, 2},
                                    {"PicSrc", "面料", "主题的面料参考", 3, 0, 4},
                                    {"", "故事板", "主题的色彩故事", 1, 2, 3},
                                    {"", "款式", "主题的款式方向", 4, 3, 0}};
        for (const Picture &picture : pictures) {
            const QByteArray bytes = DemoLibraryPicture::mood(
                colours.at(picture.a).colour, colours.at(picture.b).colour, colours.at(picture.c).colour);
            // Drawn from the same three colours as the full picture; a change to one call has to
            // be made in the other, or iMinPicture no longer matches iPic.
            const QByteArray thumbnail = DemoLibraryPicture::mood(
                colours.at(picture.a).colour, colours.at(picture.b).colour, colours.at(picture.c).colour, 90);
            if (!m_writer.run(u"INSERT INTO FashionThemePlate (MID, LID, cType, cName, cDesc, cMaker, iPic, "
                              "iMinPicture) VALUES (?, ?, ?, ?, ?, 'admin', ?, ?)"_s,
                              {DemoRowWriter::newKey(), key,
                               *picture.type ? QVariant(QLatin1String(picture.type))
                                             : QVariant(QMetaType(QMetaType::QString)),
                               name + QString::fromUtf8(picture.suffix),
                               QString::fromUtf8(picture.description), bytes, thumbnail}))
                return false;
        }
    }
    return true;
}

} // namespace qelvo::db
