#pragma once

#include <QString>

namespace qelvo::ado {
class Connection;
}

namespace qelvo::db {

// The libraries of the demo account set, so that every library pane and window opens with
// content on a first run: the colour card and standard colours, every demo user's colour
// plates, themes with their colours, materials and pictures, fabrics and trims with their
// categories, prices, pictures and colour variants, fastener and accessory groups, the element
// room, the resource bank, the sample pictures of the seed's sheets, a design task of the
// first theme for every demo style, style templates, the client's basic data (customers, sizes,
// units, size templates), and fabric and colour fills on the first style's drawing. All values
// are bound.
class DemoLibraries
{
public:
    explicit DemoLibraries(ado::Connection &main) : m_main(main) {}

    // False with the reason in errorText().
    bool fill();
    QString errorText() const { return m_errorText; }

private:
    ado::Connection &m_main;
    QString m_errorText;
};

} // namespace qelvo::db
