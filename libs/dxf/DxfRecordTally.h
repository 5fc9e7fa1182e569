// Counts of DXF records by entity name, and the Chinese words that name them ("3 个圆、1 个圆弧").
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <string_view>

class DxfRecordTally
{
public:
    // Names that are no entity name (lower case, blanks, over 32 characters) and names beyond the
    // 64th distinct one count as other entities.
    void Add(std::string_view name, qint64 count = 1);
    void Add(const DxfRecordTally &other);
    bool IsEmpty() const { return m_counts.isEmpty(); }
    qint64 Count(std::string_view name) const;
    // The counts in a fixed order of kinds, kinds of one word summed: "3 个圆、1 条样条曲线";
    // empty when nothing was counted.
    QString Text() const;

private:
    QMap<QByteArray, qint64> m_counts;
};
