#pragma once
#include <string>
#include <vector>

#include "core/game/level_theme.h"
#include "engine/scene/component.h"

namespace kelto {

/// What a scene asks of the mascot figure it makes to say something: dressed for the arena, a bubble of a kind, the
/// texts, and its animation state. The figure itself belongs to the mascot's own area.
class MascotFigure : public Component {
public:
    /// The bubbles a scene may choose, as the figure's bubble numbers them.
    enum SpeechBubble { MissionBubble = 1, Normal = 2, Reward = 3, RewardIpad = 4, CrossPromo = 5, Onboard = 6 };

    virtual void SetClothes(LevelTheme theme) = 0;
    virtual void SetBubble(int bubble) = 0;
    /// With an empty `appended` text the labels show the keys' texts; otherwise the description shows its key's text
    /// followed by `appended`.
    virtual void SetMissionTexts(const std::string& titleKey, const std::vector<std::string>& titleReplacements,
                                 const std::string& descriptionKey,
                                 const std::vector<std::string>& descriptionReplacements,
                                 const std::string& appended) = 0;
    virtual void HideBubble() = 0;
    virtual void SetState(int state) = 0;
};

}  // namespace kelto
