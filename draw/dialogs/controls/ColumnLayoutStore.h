// The column layouts of the information grids, kept by name and number for the rest of the
// run (the kit's workspace "state" section); nothing is written to disk.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

class ColumnLayoutStore
{
public:
    static ColumnLayoutStore &instance();

    void save(const QString &name, int number, const QByteArray &layout);
    std::optional<QByteArray> layout(const QString &name, int number) const;
    int count() const { return int(m_layouts.size()); }

private:
    ColumnLayoutStore() = default;

    QHash<QPair<QString, int>, QByteArray> m_layouts;
};
