#pragma once
#include <string>

#include "engine/scene/event.h"

namespace kelto {

/// Every scene load the engine makes, with whether it was additive (an overlay counts as one).
namespace SceneLoads {

Event<const std::string&, bool>& Loaded();

}  // namespace SceneLoads
}  // namespace kelto
