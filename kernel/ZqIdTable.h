// Elements and groups of a drawing by (kind, id). A key held by more than one item (a file
// with repeated ids) is reported as ambiguous, and the caller searches its array instead.
#pragma once

#include <QtGlobal>
#include <unordered_map>

class ZqTracked;

class ZqIdTable
{
public:
    void Clear();
    void Insert(int kind, int id, ZqTracked *item);
    void Erase(int kind, int id, ZqTracked *item);
    // The item holding (kind, id), or null; ambiguous is set when several do.
    ZqTracked *Find(int kind, int id, bool &ambiguous) const;

private:
    static quint64 Key(int kind, int id) { return (quint64(quint32(kind)) << 32) | quint32(id); }

    struct Slot
    {
        // Null while the key is held by several items.
        ZqTracked *item = nullptr;
        int holders = 0;
    };
    std::unordered_map<quint64, Slot> m_slots;
};
