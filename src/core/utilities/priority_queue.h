#pragma once
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kelto::NBUtils {

/// Pairs of a priority and a value, the smallest priority first. A binary heap: the order among equal priorities
/// is not the order they were added in.
template <class TPriority, class TValue, class Compare = std::less<TPriority>>
class PriorityQueue {
public:
    using Pair = std::pair<TPriority, TValue>;

    void Add(Pair item) {
        _baseHeap.push_back(std::move(item));
        size_t at = _baseHeap.size() - 1;
        while (at > 0) {
            const size_t parent = (at - 1) / 2;
            if (!_comparer(_baseHeap[at].first, _baseHeap[parent].first)) break;
            std::swap(_baseHeap[at], _baseHeap[parent]);
            at = parent;
        }
    }
    /// Each throws "Priority queue is empty" on an empty queue.
    Pair Dequeue() {
        Pair first = Peek();
        RemoveRoot();
        return first;
    }
    TValue DequeueValue() { return Dequeue().second; }
    const Pair& Peek() const {
        if (_baseHeap.empty()) throw std::out_of_range("Priority queue is empty");
        return _baseHeap.front();
    }
    bool Empty() const { return _baseHeap.empty(); }
    int Count() const { return static_cast<int>(_baseHeap.size()); }

private:
    void RemoveRoot() {
        if (_baseHeap.size() <= 1) {
            _baseHeap.clear();
            return;
        }
        _baseHeap.front() = std::move(_baseHeap.back());
        _baseHeap.pop_back();
        size_t at = 0;
        for (;;) {
            // A child wins only when strictly smaller, so on a tie the parent stays and the left beats the right.
            size_t best = at;
            for (size_t child : {2 * at + 1, 2 * at + 2})
                if (child < _baseHeap.size() && _comparer(_baseHeap[child].first, _baseHeap[best].first)) best = child;
            if (best == at) return;
            std::swap(_baseHeap[at], _baseHeap[best]);
            at = best;
        }
    }

    std::vector<Pair> _baseHeap;
    Compare _comparer;
};

}  // namespace kelto::NBUtils
