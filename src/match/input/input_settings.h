#pragma once
#include <string>

#include "engine/assets/assets.h"

namespace kelto {

template <class T>
class Type;

/// The names of the virtual axes and buttons that each player's on-screen controls write and the match reads.
class InputSettings : public DataAsset {
public:
    static void Describe(Type<InputSettings>& type);

    const std::string& P1HorizontalAxisName() const { return _p1HorizontalAxisName; }
    const std::string& P1JumpButtonName() const { return _p1JumpButtonName; }
    const std::string& P2HorizontalAxisName() const { return _p2HorizontalAxisName; }
    const std::string& P2JumpButtonName() const { return _p2JumpButtonName; }

private:
    std::string _p1HorizontalAxisName = "P1HorizontalAxis";
    std::string _p1JumpButtonName = "P1JumpButton";
    std::string _p2HorizontalAxisName = "P2HorizontalAxis";
    std::string _p2JumpButtonName = "P2JumpButton";
};

}  // namespace kelto
