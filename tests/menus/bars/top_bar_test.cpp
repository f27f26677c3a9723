#include "menus/bars/top_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "menus/dialogs/popup.h"
#include "menus/menu_boot.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/dialog_manager.h"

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

// Everything on a dialog's frame, its heading and close button included, where the anchors put it on its canvas;
// what a mask clips, and what a layout group places, stays inside that one's rectangle.
Rect Extent(const SceneObject& root, const SceneObject& part) {
    Rect extent = OnCanvas(root, part);
    if (part.Get<RectMask2D>() || part.Get<Mask>() || part.Get<LayoutGroup>()) return extent;
    for (const SceneObject* child : part.Children())
        if (child->ActiveSelf() && child->Get<RectTransform>()) {
            const Rect inner = Extent(root, *child);
            extent = {{std::min(extent.min.x, inner.min.x), std::min(extent.min.y, inner.min.y)},
                      {std::max(extent.max.x, inner.max.x), std::max(extent.max.y, inner.max.y)}};
        }
    return extent;
}

// Runs a check on the menus past the first-time flow at each of the three screen shapes.
void AtEachShape(const std::function<void(MenuBoot&, const std::string& shape)>& check) {
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        Canvas::SetScreenSize(screen);
        MenuBoot boot;
        boot.PastTheFirstTimeFlow();
        check(boot, std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
    }
    Canvas::SetScreenSize({1280, 720});
}

// A panel level with the counters stands below them, and nothing of it leaves the screen at the bottom.
void ExpectClearOfTheCounters(MenuBoot& boot, const Rect& placed, const std::string& what) {
    const Rect counters = Counters(boot.handler->Owner());
    const bool level = placed.min.x < counters.max.x && counters.min.x < placed.max.x;
    EXPECT_TRUE(!level || placed.max.y <= counters.min.y) << what;
    EXPECT_GE(placed.min.y, 0) << what;
}

TEST(TopBar, NoDialogReachesUnderTheCountersOrOffTheScreen) {
    AtEachShape([](MenuBoot& boot, const std::string& shape) {
        DialogManager& dialogs = MenuBoot::Dialogs();
        for (const Template* prefab : dialogs.DialogPrefabs()) {
            SceneObject& copy = Assets::Instantiate(*prefab, {}, &dialogs.Owner());
            const Ref<SceneObject> kept(&copy);
            copy.SetActive(false);
            auto* dialog = copy.Get<Dialog>();
            ASSERT_NE(dialog, nullptr) << prefab->Name();
            dialogs.QueueDialog(*dialog);
            for (int i = 0; i < 120 && dialogs.ActiveDialog() != dialog; ++i) boot.Frames(1);
            ASSERT_EQ(dialogs.ActiveDialog(), dialog) << shape << " " << prefab->Name();
            boot.Frames(2);
            const SceneObject& frame = dialog->Owner().GetInChildren<DialogElement>(true)->Owner();
            ExpectClearOfTheCounters(boot, Extent(copy, frame), shape + " " + prefab->Name());
            dialogs.CloseDialog();
            for (int i = 0; i < 120 && dialogs.IsShowingDialog(); ++i) boot.Frames(1);
            if (kept) SceneObject::Destroy(*kept);
        }
    });
}

// The menus' older popups keep clear of the counters in the same way, the character pick of a mission among them.
TEST(TopBar, NoPopupReachesUnderTheCountersOrOffTheScreen) {
    AtEachShape([](MenuBoot& boot, const std::string& shape) {
        for (const Popups kind : {Popups::Info, Popups::NoCoins, Popups::WinPopup, Popups::TextWithCoinShowerPopup,
                                  Popups::KingOfTheHill, Popups::CharacterSelect, Popups::OutOfCoins}) {
            Popup* popup = boot.handler->GetPopup(kind);
            ASSERT_NE(popup, nullptr) << static_cast<int>(kind);
            popup->Init("Title", "A line of text", "", "", "", std::nullopt, {0, 0}, nullptr, nullptr, -1);
            boot.handler->ShowPopup(*popup, true);
            boot.Frames(30);
            ASSERT_NE(popup->Frame(), nullptr) << static_cast<int>(kind);
            ExpectClearOfTheCounters(boot, Extent(popup->Owner(), *popup->Frame()),
                                     shape + " " + std::to_string(static_cast<int>(kind)));
            popup->Hide();
            boot.Frames(60);
        }
    });
}

}  // namespace
}  // namespace kelto
