// Owned elements at stable addresses: appending never moves an element and removing destroys
// only that element. The interface is the array interface the callers use. An array of a
// drawing reports every element that enters or leaves to the drawing, and knows each element's
// position (IndexOf) without a search.
#pragma once

#include "ZqTracked.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

template <typename T> class ZqArray
{
    static_assert(std::is_base_of_v<ZqTracked, T>, "array elements are tracked");

public:
    ZqArray() = default;
    ZqArray(const ZqArray &) = delete;
    ZqArray &operator=(const ZqArray &) = delete;
    ~ZqArray() { RemoveAll(); }

    // Makes this an array of a drawing: entering and leaving elements are reported to sink.
    void Track(ZqChangeSink *sink, int kind)
    {
        m_sink = sink;
        m_kind = kind;
    }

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
        T *p = item.get();
        m_items.push_back(std::move(item));
        if (m_validBelow == GetSize() - 1)
            m_validBelow = GetSize();
        p->TrackLink().slot = GetSize() - 1;
        Enter(p);
        return GetSize() - 1;
    }
    void InsertAt(int i, const T &v)
    {
        auto item = std::make_unique<T>(v);
        T *p = item.get();
        m_items.insert(m_items.begin() + i, std::move(item));
        m_validBelow = std::min(m_validBelow, i);
        Enter(p);
    }
    void RemoveAt(int i, int count = 1)
    {
        for (int k = i; k < i + count; ++k)
            Leave(GetPtr(k));
        m_items.erase(m_items.begin() + i, m_items.begin() + i + count);
        m_validBelow = std::min(m_validBelow, i);
    }
    // Removes every element for which doomed holds, in one pass; returns how many.
    template <typename Pred> int RemoveIf(Pred doomed)
    {
        const size_t before = m_items.size();
        size_t out = 0;
        for (size_t k = 0; k < m_items.size(); ++k) {
            if (doomed(*m_items[k])) {
                Leave(m_items[k].get());
                m_items[k].reset();
                m_validBelow = std::min(m_validBelow, int(out));
                continue;
            }
            if (out != k)
                m_items[out] = std::move(m_items[k]);
            ++out;
        }
        m_items.resize(out);
        return int(before - out);
    }
    // Takes the elements [from, to) out of the array; they belong to no drawing until put back.
    std::vector<std::unique_ptr<T>> Extract(int from, int to)
    {
        for (int k = from; k < to; ++k)
            Leave(GetPtr(k));
        std::vector<std::unique_ptr<T>> out(std::make_move_iterator(m_items.begin() + from),
                                            std::make_move_iterator(m_items.begin() + to));
        m_items.erase(m_items.begin() + from, m_items.begin() + to);
        m_validBelow = std::min(m_validBelow, from);
        return out;
    }
    // Puts elements in at position at, in their order.
    void InsertRange(int at, std::vector<std::unique_ptr<T>> items)
    {
        std::vector<T *> entering;
        entering.reserve(items.size());
        for (auto &item : items)
            entering.push_back(item.get());
        m_items.insert(m_items.begin() + at, std::make_move_iterator(items.begin()),
                       std::make_move_iterator(items.end()));
        m_validBelow = std::min(m_validBelow, at);
        for (T *p : entering)
            Enter(p);
    }
    // Replaces the element at i with a copy of v; the old one is destroyed.
    void SetAt(int i, const T &v)
    {
        auto item = std::make_unique<T>(v);
        Leave(GetPtr(i));
        item->TrackLink().slot = i;
        m_items[static_cast<size_t>(i)] = std::move(item);
        Enter(GetPtr(i));
    }
    void RemoveAll()
    {
        for (auto &item : m_items)
            Leave(item.get());
        m_items.clear();
        m_validBelow = 0;
    }
    // Exchanges the elements of two arrays; both array objects stay where they are and each
    // reports the elements it lost and gained.
    void SwapContents(ZqArray &other)
    {
        for (auto &item : m_items)
            Leave(item.get());
        for (auto &item : other.m_items)
            other.Leave(item.get());
        m_items.swap(other.m_items);
        m_validBelow = other.m_validBelow = 0;
        for (auto &item : m_items)
            Enter(item.get());
        for (auto &item : other.m_items)
            other.Enter(item.get());
    }

    // The position of an element of this array, or -1.
    int IndexOf(const T *p) const
    {
        if (!p)
            return -1;
        const int known = p->TrackLink().slot;
        if (known < 0 || known >= m_validBelow)
            Renumber();
        const int slot = p->TrackLink().slot;
        return slot >= 0 && slot < GetSize() && GetPtr(slot) == p ? slot : -1;
    }

private:
    void Enter(T *p)
    {
        ZqTracked::Link &link = p->TrackLink();
        link.sink = m_sink;
        link.kind = m_kind;
        if (m_sink)
            m_sink->OnEntered(p);
    }
    void Leave(T *p)
    {
        if (m_sink)
            m_sink->OnLeaving(p);
        ZqTracked::Link &link = p->TrackLink();
        link.sink = nullptr;
        link.slot = -1;
    }
    void Renumber() const
    {
        for (int k = m_validBelow; k < GetSize(); ++k)
            m_items[static_cast<size_t>(k)]->TrackLink().slot = k;
        m_validBelow = GetSize();
    }

    std::vector<std::unique_ptr<T>> m_items;
    ZqChangeSink *m_sink = nullptr;
    int m_kind = 0;
    // Slots of the elements below this position are their positions.
    mutable int m_validBelow = 0;
};
