#pragma once

namespace kelto {

/// The one implementation of an interface that a higher layer installs for the lower ones to call, or none while
/// nothing is installed: `class Queue : public Installed<Queue>`.
template <class T>
class Installed {
public:
    /// The one in use, or none.
    static T* Current() { return _current; }
    static void SetCurrent(T* current) { _current = current; }

private:
    static inline T* _current = nullptr;
};

}  // namespace kelto
