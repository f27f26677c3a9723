#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kelto {

/// Buttons bound to `OnClickSelectTab` with a page's name fold that page open or shut, and shut the others.
class DebugTabSelector : public Component {
public:
    static void Describe(Type<DebugTabSelector>& type);

    void OnClickSelectTab(std::string tabName);

private:
    Ref<SceneObject> Tabs;  // its direct children are the pages
};

}  // namespace kelto
