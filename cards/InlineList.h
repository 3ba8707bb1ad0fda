#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

// A list of at most N values held inside the object. The move choice builds
// many short lists on every move; keeping them off the heap keeps whole
// headless deals fast.
template <class T, std::size_t N> class CInlineList {
public:
    using const_iterator = const T*;

    CInlineList() = default;
    // Only the values in use are copied; the rest of the storage is never read.
    CInlineList(const CInlineList& other) : m_size(other.m_size) { std::copy(other.begin(), other.end(), m_items.begin()); }
    CInlineList& operator=(const CInlineList& other)
    {
        if (this != &other) {
            m_size = other.m_size;
            std::copy(other.begin(), other.end(), m_items.begin());
        }
        return *this;
    }

    const_iterator begin() const { return m_items.data(); }
    const_iterator end() const { return m_items.data() + m_size; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const T& operator[](std::size_t index) const { return m_items[index]; }

    void push_back(const T& value)
    {
        if (m_size == N)
            throw std::length_error("CInlineList is full");
        m_items[m_size++] = value;
    }
    // Made in its slot: a value just built and then copied would be read
    // back before its stores have landed.
    template <class... Args> T& emplace_back(Args&&... args)
    {
        if (m_size == N)
            throw std::length_error("CInlineList is full");
        return *std::construct_at(&m_items[m_size++], std::forward<Args>(args)...);
    }
    // A filter without a branch per value: the value goes into the next slot
    // either way and stays only when kept.
    void push_back_if(const T& value, bool keep)
    {
        if (m_size == N)
            throw std::length_error("CInlineList is full");
        m_items[m_size] = value;
        m_size += keep ? 1 : 0;
    }
    void pop_back() { --m_size; }
    void erase(const_iterator pos)
    {
        const auto at = m_items.begin() + (pos - begin());
        std::copy(at + 1, m_items.begin() + m_size, at);
        --m_size;
    }

private:
    std::array<T, N> m_items;
    std::size_t m_size = 0;
};
