#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The queue of dialogs: one shows at a time, the others wait their turn.
/// For now it holds only its part of the start-up.
class DialogManager : public SingletonBase<DialogManager> {
public:
    static void Describe(Type<DialogManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
