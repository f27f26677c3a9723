#include "menus/bars/top_bar.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/events/nb_kelto_event_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_COMPONENT(TopBar);

namespace {
constexpr const char* ShowEvent = "ShowTopBar";
constexpr const char* HideEvent = "HideTopBar";
constexpr float TitleMargin = 4;   // units between a title and the counters or the back button
constexpr float SmallestTitle = 0.6f;  // of its size: a title is never made smaller than that
}  // namespace

void TopBar::Describe(Type<TopBar>&) {}

// The order it starts with is the one it returns to, captured once.
void TopBar::OnCreate() {
    if (auto* canvas = Get<Canvas>()) _defaultSortingOrder = canvas->sortOrder;
}

void TopBar::OnEnable() {
    if (_observing) return;
    NBKeltoEventManager::AddObserver(*this, ShowEvent);
    NBKeltoEventManager::AddObserver(*this, HideEvent);
    _observing = true;
}

void TopBar::OnDisable() {
    if (!_observing) return;
    NBKeltoEventManager::RemoveObserver(*this, ShowEvent);
    NBKeltoEventManager::RemoveObserver(*this, HideEvent);
    _observing = false;
}

void TopBar::EventHappened(const NBEvent& event) {
    auto* canvas = Get<Canvas>();
    if (!canvas) return;
    if (event.EventName == ShowEvent) canvas->sortOrder = TopSortingOrder;
    if (event.EventName == HideEvent) canvas->sortOrder = _defaultSortingOrder;
}

void TopBar::OnLateFrame() {
    KeepTitlesClear();
}

void TopBar::KeepTitlesClear() {
    SceneObject* root = Owner().Parent();
    const Canvas* canvas = root ? root->Get<Canvas>() : nullptr;
    SceneObject* screens = root ? root->Find("Screens") : nullptr;
    if (!canvas || !screens) return;
    // In the root canvas's units, as the anchors place things on this shape of screen.
    const Rect whole{{0, 0}, canvas->Size()};
    auto placed = [&](const SceneObject& object) {
        const auto* rect = object.Get<RectTransform>();
        return rect ? std::optional<Rect>(rect->AnchoredIn(*root, whole)) : std::nullopt;
    };
    // Where the counters begin, icons and all, and how low they reach.
    std::optional<Rect> counters;
    for (SceneObject* counter : Owner().Children()) {
        if (!counter->ActiveSelf()) continue;
        for (const SceneObject* part : {counter, counter->Find("Icon")})
            if (const auto area = part ? placed(*part) : std::nullopt)
                counters = counters ? Rect{{std::min(counters->min.x, area->min.x), std::min(counters->min.y, area->min.y)},
                                           {std::max(counters->max.x, area->max.x), std::max(counters->max.y, area->max.y)}}
                                    : *area;
    }
    if (!counters) return;
    // A screen's title, and the titles of what opens over the screen (the prize machine over the tournament).
    std::vector<std::pair<SceneObject*, SceneObject*>> titles;  // a title, and what holds it
    for (SceneObject* screen : screens->Children()) {
        if (!screen->ActiveSelf()) continue;
        if (SceneObject* title = screen->Find("Title")) titles.emplace_back(title, screen);
        for (SceneObject* over : screen->Children())
            if (over->ActiveSelf() && over->Name() != "Title")
                for (SceneObject* child : over->Children())
                    if (child->Name() == "Title") titles.emplace_back(child, over);
    }
    for (auto [title, holder] : titles) {
        auto* rect = title->Get<RectTransform>();
        if (!rect) continue;
        auto kept = std::find_if(_titles.begin(), _titles.end(), [&](const Title& t) { return t.object.Get() == title; });
        if (kept == _titles.end())
            kept = _titles.insert(_titles.end(), {Ref<SceneObject>(title), rect->anchoredPosition, title->LocalScale()});
        // Where its screen puts it, then moved only where the counters stand level with it.
        rect->anchoredPosition = kept->position;
        const Rect area = rect->AnchoredIn(*root, whole);
        const float width = area.Width() * kept->scale.x;
        const float centre = area.Center().x;
        float left = TitleMargin;
        if (const SceneObject* back = holder->Find("Back"); back && back->ActiveSelf())
            if (const auto backArea = placed(*back)) left = backArea->max.x + TitleMargin;
        const float right = counters->min.x - TitleMargin;
        const bool level = area.min.y < counters->max.y && counters->min.y < area.max.y;
        float at = centre, scale = 1;
        if (level && centre + width / 2 > right) {
            at = right - width / 2;
            if (at - width / 2 < left) {
                scale = std::max(SmallestTitle, (right - left) / width);
                at = right - width * scale / 2;
            }
        }
        rect->anchoredPosition.x = kept->position.x + (at - centre);
        const Vec3 size{kept->scale.x * scale, kept->scale.y * scale, kept->scale.z};
        if (title->LocalScale().x != size.x || title->LocalScale().y != size.y) title->SetLocalScale(size);
    }
}

}  // namespace kelto
