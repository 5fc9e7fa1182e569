// A value list with the array interface the callers use (GetSize, Add, InsertAt ...).
#pragma once

#include <QList>

template <typename T> class ZqList : public QList<T>
{
public:
    using QList<T>::QList;

    int GetSize() const { return static_cast<int>(this->size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return this->isEmpty(); }
    T &ElementAt(int i) { return (*this)[i]; }
    const T &GetAt(int i) const { return this->at(i); }
    void SetAt(int i, const T &v) { (*this)[i] = v; }
    // Returns the index of the new last item.
    int Add(const T &v)
    {
        this->append(v);
        return GetSize() - 1;
    }
    void InsertAt(int i, const T &v) { this->insert(i, v); }
    void RemoveAt(int i, int count = 1) { this->remove(i, count); }
    void RemoveAll() { this->clear(); }
};
