#pragma once

namespace kelto {

/// A part of a screen that takes the back key before the screen does, as the store's open pack closes on it.
class BackKeyTaker {
public:
    virtual ~BackKeyTaker() = default;
    /// True when it took the key.
    virtual bool TakeBackKey() = 0;
};

}  // namespace kelto
