#pragma once

#include "DemoColourLibrary.h"

#include <QList>

namespace qelvo::db {

class DemoRowWriter;

// The demo design resources: the element room (categories of garment elements with their
// pictures) and the resource bank (classes of parts, each part stored as a part container
// under its class code and number).
class DemoDesignResources
{
public:
    DemoDesignResources(DemoRowWriter &writer, const QList<DemoLibraryColour> &colours)
        : m_writer(writer), m_colours(colours)
    {
    }

    bool fillElementRoom();
    bool fillResourceBank();

private:
    DemoRowWriter &m_writer;
    const QList<DemoLibraryColour> &m_colours;
};

} // namespace qelvo::db
