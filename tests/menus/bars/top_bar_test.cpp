#include "menus/bars/top_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "menus/menu_boot.h"

namespace kelto {
namespace {

using testing::MenuBoot;

// Where the anchors put an object on the menus' canvas, with its own scale about its pivot.
Rect OnCanvas(const SceneObject& canvas, const SceneObject& object) {
    const Rect whole{{0, 0}, canvas.Get<Canvas>()->Size()};
    const auto& rect = *object.Get<RectTransform>();
    const Rect area = rect.AnchoredIn(canvas, whole);
    const Vec2 pivot = area.min + area.Size() * rect.pivot;
    const Vec2 scale{object.LocalScale().x, object.LocalScale().y};
    return {pivot - (pivot - area.min) * scale, pivot + (area.max - pivot) * scale};
}

// The counters' and icons' span, as the bar stands.
Rect Counters(const SceneObject& canvas) {
    const SceneObject& bar = *canvas.Find("TopBar");
    Rect span = OnCanvas(canvas, *bar.Find("Coins"));
    for (const char* part : {"Coins/Icon", "Tickets", "Tickets/Icon", "Energy", "Energy/Icon"}) {
        const Rect r = OnCanvas(canvas, *bar.Find(part));
        span = {{std::min(span.min.x, r.min.x), std::min(span.min.y, r.min.y)},
                {std::max(span.max.x, r.max.x), std::max(span.max.y, r.max.y)}};
    }
    return span;
}

TEST(TopBar, TheCountersNeverCoverAScreensTitleNorOneAnother) {
    struct Case {
        Vec2 screen;
        bool titleMoves;
    };
    for (const Case& each : {Case{{1024, 768}, true}, Case{{1280, 720}, true}, Case{{2400, 1080}, false}}) {
        Canvas::SetScreenSize(each.screen);
        MenuBoot boot;
        boot.PastTheFirstTimeFlow();
        SceneObject& canvas = boot.handler->Owner();
        const std::string shape = std::to_string(int(each.screen.x)) + "x" + std::to_string(int(each.screen.y));
        // The slot machine's long title, the card menu's beside its back button, and the store's beside its door.
        for (const auto& [menu, name] :
             {std::pair{Menus::Casino, "Casino"}, {Menus::Main, "MainMenu2"}, {Menus::IAPShop, "Store"}}) {
            boot.handler->TransitionToNextScreen(menu);
            boot.Settle();
            boot.Frames(2);
            const SceneObject& screen = *canvas.Find(std::string("Screens/") + name);
            const SceneObject& title = *screen.Find("Title");
            const Rect counters = Counters(canvas), placed = OnCanvas(canvas, title);
            EXPECT_LT(placed.max.x, counters.min.x) << shape << " " << name;
            // Clear of the buttons level with it on its left: a back button, the store's door.
            for (const SceneObject* button : screen.Children()) {
                if (button == &title || !button->ActiveSelf() || !button->Get<Selectable>()) continue;
                const Rect beside = OnCanvas(canvas, *button);
                if (beside.Center().x < canvas.Get<Canvas>()->Size().x / 2 && beside.min.y < placed.max.y &&
                    placed.min.y < beside.max.y) {
                    EXPECT_GT(placed.min.x, beside.max.x) << shape << " " << name << " " << button->Name();
                }
            }
            EXPECT_GT(placed.min.x, 0) << shape << " " << name;
            EXPECT_EQ(title.Get<RectTransform>()->anchoredPosition.x != 0, each.titleMoves) << shape << " " << name;
        }
        // Side by side in their row, tickets clear of the coins' icon.
        const SceneObject& bar = *canvas.Find("TopBar");
        EXPECT_LT(OnCanvas(canvas, *bar.Find("Tickets")).max.x, OnCanvas(canvas, *bar.Find("Coins/Icon")).min.x)
            << shape;
    }
    Canvas::SetScreenSize({1280, 720});
}

}  // namespace
}  // namespace kelto
