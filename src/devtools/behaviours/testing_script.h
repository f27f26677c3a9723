#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

/// Keeps its renderer on a sorting layer and order.
class testingScript : public Component {
public:
    static void Describe(Type<testingScript>& type);

private:
    void OnFrame() override;

    std::string layer = "default";
    int indx = 0;
};

}  // namespace kelto
