#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that remembers the order its keys were first inserted in, as a table file's record order.
template <typename K, typename V>
class OrderedMap {
public:
    // Adds the entry unless the key is present; says whether it was added.
    bool Insert(K key, V value) {
        if (m_Positions.contains(key)) return false;
        m_Positions.emplace(key, m_Entries.size());
        m_Entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    // The value of a key, or null.
    const V* Find(const K& key) const {
        auto it = m_Positions.find(key);
        return it == m_Positions.end() ? nullptr : &m_Entries[it->second].second;
    }

    std::size_t Size() const { return m_Entries.size(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<std::pair<K, V>> m_Entries;
    std::unordered_map<K, std::size_t> m_Positions;
};
