#include "ui/counters/counter_profile.h"

namespace kelto {

std::function<int()> CounterProfile::coins;
std::function<int()> CounterProfile::gamePhase;

}  // namespace kelto
