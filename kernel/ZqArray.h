// Owned elements at stable addresses: appending never moves an element and removing destroys
// only that element. The interface is the array interface the callers use.
#pragma once

#include <memory>
#include <vector>

template <typename T> class ZqArray
{
public:
    ZqArray() = default;
    ZqArray(const ZqArray &) = delete;
    ZqArray &operator=(const ZqArray &) = delete;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    T &operator[](int i) { return *m_items[static_cast<size_t>(i)]; }
    const T &operator[](int i) const { return *m_items[static_cast<size_t>(i)]; }
    T &ElementAt(int i) { return (*this)[i]; }
    T *GetPtr(int i) { return m_items[static_cast<size_t>(i)].get(); }
    const T *GetPtr(int i) const { return m_items[static_cast<size_t>(i)].get(); }

    // Appends a copy; returns its index.
    int Add(const T &v) { return Adopt(std::make_unique<T>(v)); }
    // Appends an element made elsewhere; returns its index.
    int Adopt(std::unique_ptr<T> item)
    {
        m_items.push_back(std::move(item));
        return GetSize() - 1;
    }
    void InsertAt(int i, const T &v) { m_items.insert(m_items.begin() + i, std::make_unique<T>(v)); }
    void RemoveAt(int i, int count = 1) { m_items.erase(m_items.begin() + i, m_items.begin() + i + count); }
    // Replaces the element at i with a copy of v; the old one is destroyed.
    void SetAt(int i, const T &v) { m_items[static_cast<size_t>(i)] = std::make_unique<T>(v); }
    void RemoveAll() { m_items.clear(); }
    // Exchanges the elements of two arrays; both array objects stay where they are.
    void SwapContents(ZqArray &other) { m_items.swap(other.m_items); }

private:
    std::vector<std::unique_ptr<T>> m_items;
};
