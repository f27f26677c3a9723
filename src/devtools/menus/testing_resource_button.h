#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// A button that hands a resource to `ResourceManager::AddPlayerResource`.
class TestingResourceButton : public Component {
public:
    static void Describe(Type<TestingResourceButton>& type);

    void OnClick();

private:
    void OnStart() override;

    int _playerResourceType = 0;  // a PlayerResourceType
    int _amount = 0;
};

}  // namespace kelto
