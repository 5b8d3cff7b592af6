/*
 * Pairs a vector, which holds the entries in insertion order, with a hash index from each key to
 * its position in that vector. Lookups go through the index and then into the vector, while
 * iteration, Keys and Values walk the vector alone. Adding appends to both containers, and removal
 * closes the gap and renumbers what followed it. The two must agree at all times: for each
 * position i, the index maps the key of entry i to i.
 */
#pragma once

#include "engine/base/Exception.h"

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A map that enumerates its entries in the order they were first added.
// Lookups are hashed; removal keeps the order of the remaining entries.
template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // Goes through Add, so a key listed twice throws ArgumentException.
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& item : items) Add(item.first, item.second);
    }

    std::size_t Count() const { return entries_.size(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
    bool Contains(const K& key) const { return ContainsKey(key); }

    // Adds a new pair; a key already present fails as a dictionary's Add does.
    void Add(const K& key, V value) {
        if (ContainsKey(key)) throw ArgumentException("An item with the same key has already been added.");
        // The size before the append is the position the new entry is about to take.
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }

    // Inserts or replaces; a new key goes to the end.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }

    // A missing key is inserted at the end with a value-initialised V, so a mere read through this
    // operator can grow the map. The reference points into the vector: a later insertion may
    // reallocate it, and a removal may shift it.
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    V& At(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) throw KeyNotFoundException();
        return entries_[it->second].second;
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    // Gives null for a missing key and never inserts. The pointer has the same short life as the
    // reference from operator[].
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    // On a miss, `out` keeps whatever the caller had in it.
    bool TryGetValue(const K& key, V& out) const {
        const V* found = Find(key);
        if (!found) return false;
        out = *found;
        return true;
    }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        std::size_t position = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        // Entries behind the gap have moved down by one. After removing b from a, b, c, the index
        // still says 2 for c, and this loop sets it to 1. Removal cost therefore grows with the
        // number of entries behind the removed one.
        for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(entries_.size());
        for (const auto& entry : entries_) values.push_back(entry.second);
        return values;
    }

    // Mutable iteration exposes the key as well as the value. Change only `second`, because the
    // index would still hold the old key.
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Order counts: the same pairs added in a different order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t, Hash> index_;
};

} // namespace engine
