#pragma once
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// The mission popup of the progression screen: a coloured card with the mission's name, what to do, a header
/// picture and the tickets it costs to open.
class NewProgressionMissionPopup : public Component {
public:
    static void Describe(Type<NewProgressionMissionPopup>& type);

    void Initialize(Color color, const std::string& backgroundSprite, const std::string& title,
                    const std::string& description, const std::vector<std::string>& requirements,
                    const std::string& headerSprite, int nodeCost, int missionID);
    void SetupBackground(Color color);
    void SetupTexts(const std::string& title, const std::string& description, int nodeCost);
    void SetupHeader(const std::string& sprite);
    void SetupRequirements(const std::vector<std::string>&) {}

private:
    Ref<SceneObject> Background, Title, Description, Requirements, Cost;
    Ref<SceneObject> Header;
};

/// A slot that shows full or empty.
class ProgressionSlot : public Component {
public:
    static void Describe(Type<ProgressionSlot>& type);
    bool IsSlotEnabled() const { return _isSlotEnabled; }
    void SetIsSlotEnabled(bool enabled);

private:
    std::string _fullSlotSprite, _emptySlotSprite;
    bool _isSlotEnabled = false;
};

class Animator;

/// A panel that grows and shrinks by its animator.
class MissionSlider : public Component {
public:
    static void Describe(Type<MissionSlider>& type);
    void Toggle();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool heighten = false;
    Ref<Animator> animator;
};

}  // namespace kelto
