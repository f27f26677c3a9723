/*
 * Picks and builds the computer driver for one car from the arena and its theme. The cars of the
 * current match are read once, at the call, and handed to the new controller, so the match view
 * must already list them. The caller owns the result.
 */
#include "match/opponents/opponent_choice.h"

#include "match/car/car_behavior.h"
#include "match/car/match_view.h"
#include "match/opponents/ai_basketball_controller.h"
#include "match/opponents/ai_football_controller.h"
#include "match/opponents/ai_motor_sports_controller.h"
#include "match/opponents/ai_volleyball_controller.h"

namespace kelto {

std::unique_ptr<ICarController> MakeOpponent(CarBehavior& car, int arenaId, LevelTheme theme) {
    const std::vector<CarBehavior*> cars = MatchView::Current().Cars();
    // Tested before the theme, so arena 311 gets the football opponent even if its theme is Golf.
    if (arenaId == 311 || arenaId == 320) return std::make_unique<AIFootballController>(car, cars, theme);
    switch (theme) {
        case LevelTheme::AmericanFootball: return std::make_unique<AIAmericanFootballController>(car, cars, theme);
        case LevelTheme::Golf: return std::make_unique<AIGolfController>(car, cars, theme);
        case LevelTheme::Basketball:
        case LevelTheme::StreetBasketball: return std::make_unique<AIBasketballController>(car, cars, theme);
        case LevelTheme::Volleyball: return std::make_unique<AIVolleyballController>(car, cars, theme);
        case LevelTheme::MotorSports: return std::make_unique<AIMotorSportsController>(car, cars, theme);
        // Themes without a case of their own land here, so the result is never null.
        default: return std::make_unique<AIFootballController>(car, cars, theme);
    }
}

}  // namespace kelto
