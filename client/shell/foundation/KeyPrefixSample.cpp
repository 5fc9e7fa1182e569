#include "KeyPrefixSample.h"

#include <algorithm>
#include <vector>

int KeyPrefixSample::prefixLength(const QStringList &keys, double rowsPerKey, double wantedRows)
{
    std::vector<QList<uint>> sorted;
    sorted.reserve(keys.size());
    size_t longest = 0;
    for (const QString &key : keys) {
        sorted.push_back(key.toUcs4());
        longest = std::max(longest, static_cast<size_t>(sorted.back().size()));
    }
    std::sort(sorted.begin(), sorted.end());
    // Two neighbours in key order share a prefix of a length exactly when their common start
    // is at least that long.
    std::vector<size_t> common(sorted.empty() ? 0 : sorted.size() - 1);
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        const auto &a = sorted[i];
        const auto &b = sorted[i + 1];
        const auto differ = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
        common[i] = static_cast<size_t>(differ.first - a.begin());
    }
    int chosen = 1;
    for (size_t length = 1; length <= longest; ++length) {
        size_t runs = 1, run = 1, largest = 1;
        for (const size_t shared : common) {
            run = shared >= length ? run + 1 : 1;
            runs += shared >= length ? 0 : 1;
            largest = std::max(largest, run);
        }
        if (length > 1 && runs * 4 > sorted.size() * 3)
            break;
        chosen = static_cast<int>(length);
        if (static_cast<double>(largest) * rowsPerKey <= wantedRows)
            break;
    }
    return chosen;
}
