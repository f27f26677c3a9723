#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(DrawList, SortsByLayerThenOrderThenSubmission) {
    struct Item {
        int layer, order;
    };
    // Submitted in this order; the expected drawing order is given by index.
    const Item items[] = {{0, 5}, {-1, 9}, {0, 0}, {2, -3}, {0, 5}, {-1, 9}, {0, -7}, {0, 5}};
    DrawList list;
    for (const Item& item : items) {
        SpriteDraw sprite;
        sprite.sortingLayer = item.layer;
        sprite.orderInLayer = item.order;
        list.Add(sprite);
    }
    list.Add(MeshDraw{{.sortingLayer = 0, .orderInLayer = 0}});  // kinds mix in one order
    std::vector<std::size_t> expected{1, 5, 6, 2, 8, 0, 4, 7, 3};
    EXPECT_EQ(list.Order(), expected);
}

}  // namespace
}  // namespace kelto
