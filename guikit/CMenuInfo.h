// The entries of a menu: command number, bitmap number and text of each.
#pragma once

#include <QList>
#include <QString>

class CMenuInfo
{
public:
    struct Entry
    {
        int command = 0;
        int bitmap = 0;
        QString text;
    };

    CMenuInfo() = default;
    CMenuInfo(const CMenuInfo &other) = default;
    // Copies every entry and returns their number.
    int operator=(const CMenuInfo &other);

    // Appends count entries taken from the three arrays.
    void AddInfo(int count, const int commands[], const int bitmaps[], const QString texts[]);
    void AddInfo(int command, int bitmap, const QString &text);
    void RemoveAll() { m_entries.clear(); }
    int GetSize() const { return static_cast<int>(m_entries.size()); }
    // The members of entry index; 0 or "" for an index out of range.
    int GetCmdID(int index) const;
    int GetBitmapID(int index) const;
    QString GetTextStr(int index) const;

private:
    const Entry *At(int index) const;

    QList<Entry> m_entries;
};
