#include "progression/tree/card_carousel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/internal/canvas_frame.h"
#include "engine/ui/rect_transform.h"
#include "menus/menu_boot.h"

namespace kelto {
namespace {

using testing::MenuBoot;

// Each card's hit area stands over the card wherever the ring has put it, through the layout too: a tap on a card
// at the side reaches that card, not the middle one.
TEST(CardCarousel, EveryCardsHitAreaFollowsItsCardThroughTheLayout) {
    MenuBoot boot;
    boot.PastTheFirstTimeFlow();
    boot.handler->TransitionToNextScreen(Menus::Main);
    boot.Settle();
    boot.Seconds(1);
    canvas_frame::LayOut();
    boot.Frames(1);
    canvas_frame::LayOut();
    const auto cards = World::FindObjectsOfType<CardCarouselItem>();
    ASSERT_GE(cards.size(), 3u);
    int apart = 0;
    for (CardCarouselItem* card : cards) {
        const Button* button = card->GetButton();
        ASSERT_NE(button, nullptr);
        const Vec2 at = card->Get<RectTransform>()->WorldRect().Center();
        const Vec2 hit = button->Get<RectTransform>()->WorldRect().Center();
        EXPECT_NEAR(hit.x, at.x, 1) << card->Owner().Name();
        EXPECT_NEAR(hit.y, at.y, 1) << card->Owner().Name();
        if (std::abs(at.x - cards.front()->Get<RectTransform>()->WorldRect().Center().x) > 20) ++apart;
    }
    EXPECT_GT(apart, 0) << "the ring shows cards at its sides";
}

}  // namespace
}  // namespace kelto
