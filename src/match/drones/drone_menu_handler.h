#pragma once
#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class DroneMenuItem;
class Template;

/// The kinds of drone, one template each.
enum class DroneType {
    Replay = 0,
    Casino = 1,
    Tutorial = 2,
    RewardNormal = 3,
    RewardBig = 4,
    SpecialOffer = 5,
    LeagueStatus = 6,
    LeagueNextRankReached = 7,
    LeagueChest = 8,
    LeagueStarLost = 9,
    None = 10
};

/// The numbered positions drones fly to, taken once from the children of a layout object.
struct DroneLayout {
    int positionAmount = 0;
    std::vector<Vec2> positions;            // in the handler's space
    std::vector<Ref<DroneMenuItem>> items;  // the drone at each position, or none
};

/// Owns the drones of a canvas: makes each kind from its template on first use, keeps layouts of target positions,
/// and flies drones in and out.
class DroneMenuHandler : public Component {
public:
    static void Describe(Type<DroneMenuHandler>& type);

    /// Once; also when the handler starts.
    void Init();
    void SetLayoutIndex(int index);
    /// The drone of that kind, made on first request; the reward drones' amounts are written every time. None for
    /// `None` or a kind without a template.
    SceneObject* GetDroneObject(DroneType type);
    SceneObject* InstantiateDrone(DroneType type);
    /// Puts the drone one screen away in its hide direction and flies it in to the position.
    SceneObject* EnterMenuItem(DroneType type, int position);
    void EnterMenuItem(DroneMenuItem& item, int position);
    void HideMenuItem(DroneMenuItem& item);
    void HideMenuItem(int) {}
    void HideAllMenuItems();
    /// Takes every drone away at once, with whatever it carries: a new game starts with none of the last one's.
    void RemoveAllDrones();
    Vec2 PositionVector(int position) const;
    Vec2 OffsetVector(const DroneMenuItem& item) const;

    float MoveSpeedMultiplier() const { return _moveSpeedMultiplier; }
    const DroneLayout* Layout() const;
    int LayoutCount() const { return static_cast<int>(_layouts.size()); }

private:
    void OnStart() override;

    std::vector<Ref<SceneObject>> layouts;
    std::vector<const Template*> _templates;  // one a kind, Replay to LeagueStarLost
    std::array<Ref<SceneObject>, static_cast<size_t>(DroneType::None) + 1> _drones;
    Vec2 _windowSize{400, 300};  // canvas units: a screen's width and height
    bool init = false;
    bool _dynamicLayout = false;
    float _moveSpeedMultiplier = 3;
    int _layout = 0;
    std::vector<DroneLayout> _layouts;
};

}  // namespace kelto
