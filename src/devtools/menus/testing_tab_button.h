#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

class TestingMenuColors;

/// A tab button: its click opens its page through the controller above it, and its colours say whether that page
/// shows.
class TestingTabButton : public Component {
public:
    static void Describe(Type<TestingTabButton>& type);

    const std::string& TabName() const { return _tabName; }
    bool IsTabButtonActive() const { return _isActive; }
    void SetTabButtonActive(bool active);
    /// The button's image and the label below it take the active or inactive colours.
    void UpdateVisuals();
    void OnTabButtonOnClick();

private:
    void OnStart() override;

    const TestingMenuColors* _menuColors = nullptr;
    std::string _tabName;
    bool _isActive = false;
};

}  // namespace kelto
