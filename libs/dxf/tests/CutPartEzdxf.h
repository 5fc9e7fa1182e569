// What ezdxf sees in the files the piece writer made.
#pragma once

#include <QStringList>

// Opens the files with ezdxf (code page 936) and expects of each: no audit error, the same
// blocks M0, M1 … with the same records as our reader sees them (layer numbers as layer
// names), and one INSERT of each block in order. False when ezdxf is missing.
bool ExpectEzdxfSeesPieces(const QStringList &paths);
