#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

/// A page of the testing menu.
class TestingTab : public Component {
public:
    static void Describe(Type<TestingTab>& type);

    const std::string& TabName() const { return _tabName; }
    void SetTabActive(bool active);

private:
    std::string _tabName;
};

}  // namespace kelto
