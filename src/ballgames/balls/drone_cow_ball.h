#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// The drone of the match's start that offers the cow ball for a video. Its buttons and animation events call it.
class DroneCowBall : public Component {
public:
    static void Describe(Type<DroneCowBall>& type);

    void Show();
    /// Half a second later: the drone goes, the match starts and the drone menu empties.
    void HideTutorial();
    /// Asks for the video; the match starts paused while it plays, and once it was watched the cow comes into play.
    void UseCowBall();

private:
    Routine HideLater();
};

}  // namespace kelto
