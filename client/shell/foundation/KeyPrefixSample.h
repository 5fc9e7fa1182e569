#pragma once

#include <QStringList>

// Judges from a sample of a list's keys how long a key prefix must be for each prefix to
// start few rows: the rows of one prefix follow each other in the key order, so a count per
// prefix cuts the list into short runs.
class KeyPrefixSample
{
public:
    // The shortest prefix length, in characters, whose largest run holds at most wantedRows
    // rows, each sampled key standing for rowsPerKey rows of the list. It stays shorter where a
    // longer one would leave three in four sampled keys alone in their run (nearly as many runs
    // as rows) and is 1 for an empty sample.
    static int prefixLength(const QStringList &keys, double rowsPerKey, double wantedRows);
};
