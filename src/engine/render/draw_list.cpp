/*
 * Gives a frame's items their drawing order by sorting indices, so the items themselves are not
 * moved.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <numeric>

namespace kelto {

const DrawState& StateOf(const DrawItem& item) {
    return std::visit([](const auto& drawn) -> const DrawState& { return drawn; }, item);
}

std::vector<std::size_t> DrawList::Order() const {
    std::vector<std::size_t> order(_items.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so items equal in both keys keep their submission order; layer 0 with order 9 still
    // precedes layer 1 with order 0.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        const DrawState& p = StateOf(_items[a]);
        const DrawState& q = StateOf(_items[b]);
        if (p.sortingLayer != q.sortingLayer) return p.sortingLayer < q.sortingLayer;
        return p.orderInLayer < q.orderInLayer;
    });
    return order;
}

}  // namespace kelto
