#pragma once
#include <cstddef>
#include <unordered_set>
#include <vector>

namespace kelto {

/// A set that enumerates its elements in the order they were added; saved as the one list "setaslist".
template <class T>
class SerializableSet {
public:
    /// Adding a present element changes nothing and answers false.
    bool Add(const T& element) {
        if (!_present.insert(element).second) return false;
        _elements.push_back(element);
        return true;
    }
    template <class Range>
    void UnionWith(const Range& elements) {
        for (const auto& element : elements) Add(element);
    }
    bool Contains(const T& element) const { return _present.contains(element); }
    bool Remove(const T& element) {
        if (_present.erase(element) == 0) return false;
        std::erase(_elements, element);
        return true;
    }
    void Clear() {
        _elements.clear();
        _present.clear();
    }
    std::size_t Count() const { return _elements.size(); }
    /// The elements in enumeration order.
    const std::vector<T>& Elements() const { return _elements; }

    auto begin() const { return _elements.begin(); }
    auto end() const { return _elements.end(); }

    bool operator==(const SerializableSet& other) const { return _elements == other._elements; }

private:
    std::vector<T> _elements;
    std::unordered_set<T> _present;
};

}  // namespace kelto
