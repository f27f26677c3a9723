#pragma once

namespace kelto::NBUtils {

/// The phones whose screen cut-outs the safe-area layout knows; a debug build's database names one to imitate.
enum class Devices { none = 0, ios_IPhone10 = 1, android_S8 = 2 };

}  // namespace kelto::NBUtils
