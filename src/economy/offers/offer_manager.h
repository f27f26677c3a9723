#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The rotating offers of the store.
/// For now it holds only its part of the start-up.
class OfferManager : public SingletonBase<OfferManager> {
public:
    static void Describe(Type<OfferManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
