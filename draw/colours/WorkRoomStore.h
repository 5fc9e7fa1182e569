// The rows the texture-fill work panel lists: the fabric categories ("MainMat") and one entry
// per material picture of a category, of the current theme or of a chosen theme plate, paged
// eight at a time. Counting and paging read the same join in the same
// order (material or theme entry key, then picture key), so pages neither skip nor repeat a
// picture; a colour number that several library rows share counts once (the lowest key).
#pragma once

#include "kernel/StruMatInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class CSQLDataSetBase;

enum class WorkRoomList
{
    Category = 0,
    CurrentTheme = 1,
    ThemePlate = 2,
};

struct WorkRoomItem
{
    // The material's key; in the theme lists also the theme entry's.
    QString key;
    QString entryKey;
    QByteArray picture;
    QString materialNo, bigType, middleType, smallType, name;
    QString colorSystem, pantoneNo;
    int colType = 0;
    // The record the texture fill takes.
    StruMatInfo record;
};

struct WorkRoomCategory
{
    QString mid;
    QString name;
    QString parent;
};

class WorkRoomStore
{
public:
    static constexpr int PageSize = 8;

    explicit WorkRoomStore(CSQLDataSetBase &data) : m_data(data) {}

    // The list's owner: the category path (big, middle, small) for categories, the design
    // task or theme key for the theme lists. Pictures listed; -1 after a failure.
    int Count(WorkRoomList list, const QStringList &path, const QString &owner);
    bool Page(WorkRoomList list, const QStringList &path, const QString &owner, int page,
              QList<WorkRoomItem> &items);
    // "MainMat" categories, by parent then key.
    bool Categories(QList<WorkRoomCategory> &categories);
    // The material and its pictures (category list; the material's edit stamp raised as user,
    // so that an editor that has it open is refused), or the theme entry (theme lists).
    bool DeleteEntry(WorkRoomList list, const WorkRoomItem &item, const QString &user);

private:
    QString From(WorkRoomList list, const QStringList &path, const QString &owner,
                 QVariantList &values) const;

    CSQLDataSetBase &m_data;
};
