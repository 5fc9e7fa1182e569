// The statements on the colour plates: themes (FashionManage) and the user's categories and
// plates, their colour members in FashionThemePlate, counted and paged under one filter per
// source, and the member writes of the plate pane and the plate colour dialog. Every value
// is bound; false or -1 means a statement failed.
#pragma once

#include "kernel/ZqTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

class CSQLDataSetBase;

enum class PlateSource
{
    Themes = 0,
    Custom = 1,
    CurrentTheme = 2
};

struct ThemeRow
{
    QString mid;
    QString group;
    QString theme;
};

struct NamedRow
{
    QString mid;
    QString name;
};

// One colour member as the grids show it, with the library data of its colour.
struct PlateMember
{
    QString mid;
    QString name;
    QString colorNo;
    COLORREF colour = 0;
    QString seriesName;
    QString colorEN;
    QString newPantoneNo;
    QString customPantoneNo;
};

class PlateStore
{
public:
    PlateStore(CSQLDataSetBase &data, const QString &userCode) : m_data(data), m_user(userCode) {}

    // Themes by group, then name.
    bool Themes(QList<ThemeRow> &themes);
    // The user's categories (no owner), in the database's order.
    bool Categories(QList<NamedRow> &categories);
    bool Plates(const QString &categoryMid, QList<NamedRow> &plates);
    // The new row's key; empty after a failure.
    QString InsertCategory(const QString &name);
    QString InsertPlate(const QString &categoryMid, const QString &name);
    // The user's own category or plate with everything below it (plates, members), in one
    // transaction; nothing for a row that is neither.
    bool DeleteOwnCategoryOrPlate(const QString &mid);

    int CountMembers(PlateSource source, const QString &owner, bool main);
    // The members first .. first + count - 1 in key order.
    bool Members(PlateSource source, const QString &owner, bool main, int first, int count,
                 QList<PlateMember> &members);
    bool DeleteMember(const QString &mid);
    // The rows of every maker under the owner (empty: the rows without one), in the
    // database's order.
    bool EveryMakerRows(const QString &owner, QList<NamedRow> &rows);
    // Every maker's rows under the owner (only its "Color" rows when colourOnly), counted and
    // paged in key order like the members.
    int CountColourRows(const QString &owner, bool colourOnly);
    bool ColourRows(const QString &owner, bool colourOnly, int first, int count, QList<PlateMember> &members);
    // Members copied from library colours (number, English name, colour) into the owner.
    bool AddLibraryColours(const QStringList &libraryMids, const QString &owner, bool main);
    // A new member of the owner from the plate colour dialog.
    bool InsertMember(const QString &owner, const QString &colorNo, const QString &name, COLORREF colour,
                      bool main);
    bool UpdateMember(const QString &mid, const QString &colorNo, const QString &name, COLORREF colour,
                      bool main);

private:
    // The filter of a source's members and its bound values.
    QString MemberFilter(PlateSource source, const QString &owner, bool main, QVariantList &values) const;
    static QString EveryMakerFilter(const QString &owner, bool colourOnly, QVariantList &values);
    // The rows under the filter counted; -1 when the statement failed.
    int CountRows(const QString &filter, const QVariantList &values);
    // The key and name rows the statement selects.
    bool ReadNamedRows(const QString &sql, const QVariantList &values, QList<NamedRow> &rows);
    // The members under the filter with the library row the join condition names.
    bool ReadMembers(const QString &library, const QString &filter, QVariantList values, int first, int count,
                     QList<PlateMember> &members);

    CSQLDataSetBase &m_data;
    QString m_user;
};

QString MemberKind(bool main);
