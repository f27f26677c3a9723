#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kelto {

/// The sorting layers that content names, in drawing order, from `sorting_layers.yaml` in the content folder (a list
/// of names). "Default" is always one of them, and is 0 when the file does not place it.
namespace SortingLayers {

std::optional<int> FromName(std::string_view name);
/// Empty for a value that no layer has.
const std::string& Name(int value);

}  // namespace SortingLayers
}  // namespace kelto
