#pragma once
#include <vector>

#include "menus/screens/menu_screen.h"

namespace kelto::testing {

/// A menu screen that only remembers where it was sent.
struct RecordingMenuScreen : IMenuScreen {
    std::vector<Menus> went;
    void Show() override {}
    void Hide() override {}
    void TransitionToNextScreen(Menus toMenu) override { went.push_back(toMenu); }
    void TransitionToPreviousScreen() override {}
    void WillEnterMenu() override {}
    void WillExitMenu() override {}
    void DidEnterMenu() override {}
    void DidExitMenu() override {}
};

}  // namespace kelto::testing
