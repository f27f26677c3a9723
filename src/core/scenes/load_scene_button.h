#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// A button that changes the scene through the scene controller. Its button calls `Click`.
class LoadSceneButton : public Component {
public:
    static void Describe(Type<LoadSceneButton>& type);
    void Click();

private:
    std::string _sceneName;
    bool _loadAdditive = false;
    bool _checkCommercialBreak = false;
};

}  // namespace kelto
