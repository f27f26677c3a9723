#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// Hides every child of its object until the first-time flow has passed `ShowAfterGamePhase`.
class HideDuringOnBoarding : public Component {
public:
    static void Describe(Type<HideDuringOnBoarding>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowChildren(bool shown);
    static int Phase();

    int ShowAfterGamePhase = 0;
    bool hidden = false;
};

}  // namespace kelto
