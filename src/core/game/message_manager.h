#pragma once
#include <string>

#include "core/utilities/singleton_base.h"

namespace kelto {

/// Notices that wait in the profile, as text keys, for a menu to show them.
class MessageManager : public SingletonBase<MessageManager> {
public:
    static void Describe(Type<MessageManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();

    /// Queues one dialog for each pending notice, in order, and clears them. While there is no dialog queue to show
    /// them they stay pending, so none is lost.
    void CheckNotices();
    /// Keeps a notice, by its text key, for the next menu that shows notices; none without a profile.
    void AddNotice(std::string key);
};

}  // namespace kelto
