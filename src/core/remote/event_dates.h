#pragma once
#include "engine/platform/clock.h"

namespace kelto {

/// The calendar of dated events. The Halloween window moves on to the current year when it is read, and never back.
namespace EventDates {

DateTicks HalloweenStartsOn();
DateTicks HalloweenEndsOn();
/// Whether the game's clock lies in the window, both ends included.
bool IsHalloween();
bool IsEvent(DateTicks eventDateStart, DateTicks eventDateEnd);
/// The game's clock: the trusted time, or the device's when none is known.
DateTicks Now();

}  // namespace EventDates
}  // namespace kelto
