#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelto {

/// A dictionary that enumerates its entries in the order they were added. Saved as the two lists "keys" and
/// "values", so the saved form does not depend on how a hash table lays itself out.
template <class K, class V>
class SerializableDictionary {
public:
    using Entry = std::pair<K, V>;

    /// False, and nothing changes, when the key is present already.
    bool Add(const K& key, V value) {
        if (_index.contains(key)) return false;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
        return true;
    }
    /// Adds the key or replaces its value.
    void Set(const K& key, V value) {
        if (V* present = Find(key)) {
            *present = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }
    V* Find(const K& key) {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    const V* Find(const K& key) const { return const_cast<SerializableDictionary*>(this)->Find(key); }
    /// A missing key is the caller's error.
    V& At(const K& key) { return _entries.at(_index.at(key)).second; }
    const V& At(const K& key) const { return _entries.at(_index.at(key)).second; }
    bool ContainsKey(const K& key) const { return _index.contains(key); }
    bool Remove(const K& key) {
        auto found = _index.find(key);
        if (found == _index.end()) return false;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(found->second));
        Reindex();
        return true;
    }
    void Clear() {
        _entries.clear();
        _index.clear();
    }
    std::size_t Count() const { return _entries.size(); }
    void Reserve(std::size_t count) {
        _entries.reserve(count);
        _index.reserve(count);
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

    bool operator==(const SerializableDictionary& other) const { return _entries == other._entries; }

private:
    void Reindex() {
        _index.clear();
        for (std::size_t i = 0; i < _entries.size(); ++i) _index.emplace(_entries[i].first, i);
    }

    std::vector<Entry> _entries;
    std::unordered_map<K, std::size_t> _index;
};

}  // namespace kelto
