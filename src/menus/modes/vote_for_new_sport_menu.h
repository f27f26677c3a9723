#pragma once
#include <string>

#include "menus/screens/menu_screen.h"

namespace kelto {

/// The screen where the player votes for the sport to come next; either vote leads on to the sport cards.
class VoteForNewSportMenu : public MenuScreenBase {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<VoteForNewSportMenu>& type);

    void OnClickOption1() { Vote("Boxing"); }
    void OnClickOption2() { Vote("Basketball"); }

    static constexpr const char* GuideName = "BoxingBasketballVote";

private:
    void Vote(const std::string& sport);
};

}  // namespace kelto
