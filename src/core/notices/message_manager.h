#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// Notices that wait for the menus to show them.
/// For now it holds only its part of the start-up.
class MessageManager : public SingletonBase<MessageManager> {
public:
    static void Describe(Type<MessageManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
