#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace qelvo::db {

class DemoRowWriter;

// One colour of the demo colour card, as the other libraries refer to it.
struct DemoLibraryColour
{
    QString key;
    QString number;
    QString name;
    QString english;
    QColor colour;
};

// The demo colour library: the colour card (eight series of 25 colours under the series root
// "色系", each with its number, Chinese and English name, card number, RGB, HSL and CMYK texts)
// and the standard colours the demo sheets use; then every user's own colour plates and the
// themes (types, themes, their colours, reference and story pictures).
class DemoColourLibrary
{
public:
    static constexpr int SeriesCount = 8;
    static constexpr int ColoursPerSeries = 25;

    explicit DemoColourLibrary(DemoRowWriter &writer) : m_writer(writer) {}

    bool fillCard();
    bool fillPlates(const QStringList &users);
    bool fillThemes();

    // The card's colours in card order; filled by fillCard().
    const QList<DemoLibraryColour> &colours() const { return m_colours; }
    // The themes' keys, filled by fillThemes().
    const QStringList &themeKeys() const { return m_themes; }

private:
    bool addColour(const DemoLibraryColour &colour, const QString &series, const QString &seriesKey,
                   int serial);
    bool addPlateMember(const QString &owner, const DemoLibraryColour &colour, bool main,
                        const QString &maker);

    DemoRowWriter &m_writer;
    QList<DemoLibraryColour> m_colours;
    QStringList m_themes;
};

} // namespace qelvo::db
