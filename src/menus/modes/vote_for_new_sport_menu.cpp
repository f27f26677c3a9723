#include "menus/modes/vote_for_new_sport_menu.h"

#include <map>

#include "engine/scene/type.h"
#include "menus/modes/guide_item.h"
#include "menus/screens/menu_handler.h"
#include "services/analytics/analytics_controller.h"

namespace kelto {

KELTO_COMPONENT(VoteForNewSportMenu);

void VoteForNewSportMenu::Describe(Type<VoteForNewSportMenu>& type) {
    type.Operation("OnClickOption1", &VoteForNewSportMenu::OnClickOption1)
        .Operation("OnClickOption2", &VoteForNewSportMenu::OnClickOption2);
}

void VoteForNewSportMenu::Vote(const std::string& sport) {
    AnalyticsController::Event("Voted", {}, std::map<std::string, std::string>{{"New Sport 1", sport}});
    // The vote's hint goes with the next save; the vote itself asks for none.
    GuideItem::MarkSeen(GuideName);
    if (MenuHandler* handler = MenuHandlerScript()) handler->TransitionToNextScreen(Menus::Main);
}

}  // namespace kelto
