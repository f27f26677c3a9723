#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The video host: rewarded videos and commercial breaks.
/// For now it holds only its part of the start-up.
class AdsHelper : public SingletonBase<AdsHelper> {
public:
    static void Describe(Type<AdsHelper>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Initialize();
};

}  // namespace kelto
