#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

/// A label showing player 2's horizontal control as the engine reads it.
class TestInput : public Component {
public:
    static void Describe(Type<TestInput>& type);

private:
    void OnFrame() override;

    std::string inputName;
};

}  // namespace kelto
