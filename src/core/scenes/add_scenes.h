#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// Loads more scenes into the running one when it is made, in the order listed.
class AddScenes : public Component {
public:
    static void Describe(Type<AddScenes>& type);

private:
    void OnCreate() override;

    std::vector<std::string> _scenesToAdd;
};

/// For trying scenes out: A loads a scene into the running one, S unloads it.
class AddSubsctractScene : public Component {
public:
    static void Describe(Type<AddSubsctractScene>& type);

private:
    void OnFrame() override;

    std::string sceneName;
};

}  // namespace kelto
