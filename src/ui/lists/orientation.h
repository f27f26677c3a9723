#pragma once

namespace kelto {

/// The axis of a list.
enum class Orientation { Vertical, Horizontal };

}  // namespace kelto
