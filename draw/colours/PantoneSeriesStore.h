// The statements on the Pantone series (the category rows under the series root) and on the
// series binding of library colours: list, insert, rename (with the bound colours' colour
// system, in one transaction), delete, bind and unbind colours, custom numbers and the loose
// colour systems. Every value is bound; false means a statement failed. Rename and bind change
// the colours' colour system, which the colour library's editor saves: they raise the colours'
// edit stamps as user, so an edit listed before is refused rather than writing the old system.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class CSQLDataSetBase;

struct PantoneSeries
{
    QString mid;
    QString name;
};

class PantoneSeriesStore
{
public:
    explicit PantoneSeriesStore(CSQLDataSetBase &data) : m_data(data) {}

    // The series under the root in ascending name order.
    bool Series(const QString &rootMid, QList<PantoneSeries> &series);
    // The colour systems of library colours that are not empty and name no series under the
    // root, ascending.
    bool LooseColourSystems(const QString &rootMid, QStringList &names);
    // The new series' key; empty after a failure.
    QString Insert(const QString &rootMid, const QString &name, const QString &branchCode);
    bool Rename(const QString &seriesMid, const QString &name, const QString &user);
    bool SetCustomColourNo(const QString &colourMid, const QString &number);
    // Binds the colours to the series (an empty key or name is stored as NULL).
    bool Bind(const QStringList &colourMids, const QString &seriesMid, const QString &name,
              const QString &user);
    // The number of colours bound to the series; -1 after a failure.
    int BoundColours(const QString &seriesMid);
    bool Delete(const QString &seriesMid);

private:
    bool RaiseColourStamps(const QStringList &colourMids, const QString &user);

    CSQLDataSetBase &m_data;
};
