/*
 * Makes drones from templates, keeps one object per kind, and sends them between off-screen points
 * and the positions of the current layout. A request goes from a kind to its stored object, then
 * to the item component on it, which is placed off screen, noted in the layout's slot and told to
 * fly. The item in turn asks this handler for its target, offset and speed. The layouts exist only
 * after Init, so GetDroneObject runs it first in case OnStart has not.
 */
#include "match/drones/drone_menu_handler.h"

#include "core/audio/audio_manager.h"

#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "match/drones/drone_menu_item.h"
#include "match/drones/drone_reward.h"

namespace kelto {

KELTO_COMPONENT(DroneMenuHandler);
KELTO_ENUM(DroneType, Replay, Casino, Tutorial, RewardNormal, RewardBig, SpecialOffer, LeagueStatus,
           LeagueNextRankReached, LeagueChest, LeagueStarLost, None);

namespace {

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}

}  // namespace

void DroneMenuHandler::Describe(Type<DroneMenuHandler>& type) {
    type.Field("layouts", &DroneMenuHandler::layouts)
        .Field("templates", &DroneMenuHandler::_templates)
        .Operation("HideAllMenuItems", &DroneMenuHandler::HideAllMenuItems);
}

void DroneMenuHandler::OnStart() {
    Init();
}

void DroneMenuHandler::Init() {
    // A second run would append every layout again and empty _drones, losing track of the drones
    // already made.
    if (init) return;
    _dynamicLayout = false;
    init = true;
    _moveSpeedMultiplier = 3;
    _drones = {};
    // Positions are read once, as the layout objects' children stand now, in the handler's space.
    const Vec2 origin = Flat(Owner().Position());
    for (const Ref<SceneObject>& layout : layouts) {
        DroneLayout read;
        // An empty reference still adds a layout, one without positions, so an index into _layouts
        // means the same entry as in layouts.
        if (layout) {
            for (SceneObject* child : layout->Children()) read.positions.push_back(Flat(child->Position()) - origin);
        }
        read.positionAmount = static_cast<int>(read.positions.size());
        // Kept as long as positions, so a position that passes the check against positionAmount
        // also fits items.
        read.items.resize(read.positions.size());
        _layouts.push_back(std::move(read));
    }
    SetLayoutIndex(0);
    // A flight away covers one screen of the canvas the drones are on.
    for (SceneObject* at = &Owner(); at; at = at->Parent())
        if (auto* canvas = at->Get<Canvas>()) _windowSize = canvas->Size();
}

void DroneMenuHandler::SetLayoutIndex(int index) {
    // An index out of range leaves the current layout in place. _layout therefore never goes
    // negative, which is why Layout() tests only the upper bound; with no layouts it stays 0 and
    // Layout() returns null.
    if (index >= 0 && index < LayoutCount()) _layout = index;
}

const DroneLayout* DroneMenuHandler::Layout() const {
    return _layout < LayoutCount() ? &_layouts[_layout] : nullptr;
}

SceneObject* DroneMenuHandler::InstantiateDrone(DroneType type) {
    const auto kind = static_cast<size_t>(type);
    if (type == DroneType::None || kind >= _templates.size() || !_templates[kind]) return nullptr;
    SceneObject& drone = Assets::Instantiate(*_templates[kind], {}, &Owner());
    if (auto* item = drone.Get<DroneMenuItem>()) item->SetHandler(this);
    return &drone;
}

SceneObject* DroneMenuHandler::GetDroneObject(DroneType type) {
    Init();
    if (type == DroneType::None) return nullptr;
    Ref<SceneObject>& slot = _drones[static_cast<size_t>(type)];
    if (!slot) slot = Ref<SceneObject>(InstantiateDrone(type));
    if (!slot) return nullptr;
    // The amounts depend on the match's score at this moment, so a stored drone may still show
    // those of an earlier result.
    if (type == DroneType::RewardNormal || type == DroneType::RewardBig)
        if (auto* reward = slot->Get<DroneReward>()) reward->UpdateCoinTexts();
    return slot.Get();
}

SceneObject* DroneMenuHandler::EnterMenuItem(DroneType type, int position) {
    SceneObject* drone = GetDroneObject(type);
    if (!drone) return nullptr;
    if (auto* item = drone->Get<DroneMenuItem>()) EnterMenuItem(*item, position);
    return drone;
}

void DroneMenuHandler::EnterMenuItem(DroneMenuItem& item, int position) {
    // The check comes before any change, so a refused drone keeps its place, its active state and
    // its slot.
    if (!Layout() || position < 0 || position >= Layout()->positionAmount) {
        Log::Fault("a drone was sent to a position its layout lacks");
        return;
    }
    if (!item.Handler()) item.SetHandler(this);
    item.Owner().SetActive(true);
    // The start must be set before MoveToPosition, which takes the drone's present place as the
    // beginning of the flight. With a 400 by 300 window and the hide direction Right, a target of
    // (100, 50) gives a start of (500, 50).
    item.SetPosition(PositionVector(position) + OffsetVector(item));
    _layouts[_layout].items[position] = Ref<DroneMenuItem>(&item);
    item.MoveToPosition(position);
    if (AudioManager* audio = AudioManager::Instance()) audio->FXPlayOneShot("drone_fly", 1, 1, 0, false);
}

void DroneMenuHandler::HideMenuItem(DroneMenuItem& item) {
    if (LayoutCount() > 0)
        for (Ref<DroneMenuItem>& held : _layouts[_layout].items)
            if (held.Get() == &item) held = nullptr;
    item.MoveToHide(item.hideDirection);
}

void DroneMenuHandler::HideAllMenuItems() {
    if (LayoutCount() == 0) return;
    // Each reference is copied because HideMenuItem empties the slot it came from. The list keeps
    // its length, so the loop stays valid.
    for (Ref<DroneMenuItem> held : _layouts[_layout].items)
        if (held) HideMenuItem(*held);
}

void DroneMenuHandler::RemoveAllDrones() {
    for (DroneLayout& layout : _layouts)
        for (Ref<DroneMenuItem>& held : layout.items) held = nullptr;
    for (Ref<SceneObject>& drone : _drones) {
        if (drone) SceneObject::Destroy(*drone);
        // An empty entry makes the next GetDroneObject build that kind afresh from its template.
        drone = nullptr;
    }
}

Vec2 DroneMenuHandler::PositionVector(int position) const {
    const DroneLayout* layout = Layout();
    // Without a layout, or for a position outside it, the answer is the handler's own origin.
    return layout && position >= 0 && position < layout->positionAmount ? layout->positions[position] : Vec2{};
}

Vec2 DroneMenuHandler::OffsetVector(const DroneMenuItem& item) const {
    // Used both to place a drone before it enters and to send it away, so it leaves on the side it
    // came from. Init's walk up the parents does not stop at the first canvas, so the size is that
    // of the outermost one.
    switch (item.hideDirection) {
        case DroneMenuItem::Direction::Up: return {0, _windowSize.y};
        case DroneMenuItem::Direction::Down: return {0, -_windowSize.y};
        case DroneMenuItem::Direction::Left: return {-_windowSize.x, 0};
        case DroneMenuItem::Direction::Right: return {_windowSize.x, 0};
    }
    return {};
}

}  // namespace kelto
