#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// Coins, tickets and energy, with the energy's refill over time.
/// For now it holds only its part of the start-up.
class ResourceManager : public SingletonBase<ResourceManager> {
public:
    static void Describe(Type<ResourceManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
