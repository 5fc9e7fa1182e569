#pragma once

#include <QString>

namespace qelvo::ado {
class Connection;
}

namespace qelvo::db {

// Gives every drawing row of a demo account set (TBX_File, cType 'Draw') that has no
// drawing file a kernel-made one with its picture and thumbnail, so that every drawing
// the data browser lists opens in the drawing program. The rows themselves come as text
// (seed file and demo tables); only the blobs are made here, all bound as parameters.
class DemoDrawingBlobs
{
public:
    explicit DemoDrawingBlobs(ado::Connection &main) : m_main(main) {}

    // Number of rows filled, or -1 with the reason in errorText().
    int fill();
    QString errorText() const { return m_errorText; }

private:
    ado::Connection &m_main;
    QString m_errorText;
};

} // namespace qelvo::db
