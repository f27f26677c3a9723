#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Gives a button the sprites of the platform it runs on: the up sprite on its image, and the down sprite while it
/// is held.
class ChangePlatformSpecificButtonGraphics : public Component {
public:
    static void Describe(Type<ChangePlatformSpecificButtonGraphics>& type);

    // The phone builds use the android pair; the iOS names are kept for the day that build exists.
    std::string iosButtonUpSpriteName, iosButtonDownSpriteName;
    std::string androidButtonUpSpriteName, androidButtonDownSpriteName;

protected:
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace kelto
