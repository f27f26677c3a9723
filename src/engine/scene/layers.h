#pragma once
#include <string>
#include <string_view>

namespace kelto {

/// The 32 layers by name: physics and cameras use the numbers, content and game code the names.
namespace Layers {

/// -1 when no layer has that name.
int FromName(std::string_view name);
const std::string& Name(int layer);
void Define(int layer, std::string name);
/// The bit mask of the named layers; unknown names add nothing.
int Mask(std::initializer_list<std::string_view> names);

}  // namespace Layers
}  // namespace kelto
