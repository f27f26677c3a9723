#include "menus/bars/top_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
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
        // The slot machine's long title, and the card menu's beside its back button.
        for (const auto& [menu, name] : {std::pair{Menus::Casino, "Casino"}, {Menus::Main, "MainMenu2"}}) {
            boot.handler->TransitionToNextScreen(menu);
            boot.Settle();
            boot.Frames(2);
            const SceneObject& screen = *canvas.Find(std::string("Screens/") + name);
            const SceneObject& title = *screen.Find("Title");
            const Rect counters = Counters(canvas), placed = OnCanvas(canvas, title);
            EXPECT_LT(placed.max.x, counters.min.x) << shape << " " << name;
            if (const SceneObject* back = screen.Find("Back"); back && back->ActiveSelf()) {
                EXPECT_GT(placed.min.x, OnCanvas(canvas, *back).max.x) << shape << " " << name;
            }
            EXPECT_GT(placed.min.x, 0) << shape << " " << name;
            EXPECT_EQ(title.Get<RectTransform>()->anchoredPosition.x != 0, each.titleMoves) << shape << " " << name;
        }
        // The prize machine over the tournament screen: its title clear of the counters too, and its close button
        // where no counter covers it.
        boot.handler->TransitionToNextScreen(Menus::SuperSoccer1PTournament);
        boot.Settle();
        SceneObject& machine = *canvas.Find("Screens/Tournament/PrizeMachine");
        machine.SetActive(true);
        boot.Frames(2);
        const Rect counters = Counters(canvas);
        EXPECT_LT(OnCanvas(canvas, *machine.Find("Title")).max.x, counters.min.x) << shape << " prize machine";
        const Rect close = OnCanvas(canvas, *machine.Find("Close"));
        EXPECT_FALSE(close.Overlaps(counters)) << shape << " prize machine's close";
        machine.SetActive(false);
        // Side by side in their row, tickets clear of the coins' icon.
        const SceneObject& bar = *canvas.Find("TopBar");
        EXPECT_LT(OnCanvas(canvas, *bar.Find("Tickets")).max.x, OnCanvas(canvas, *bar.Find("Coins/Icon")).min.x)
            << shape;
    }
    Canvas::SetScreenSize({1280, 720});
}

}  // namespace
}  // namespace kelto
