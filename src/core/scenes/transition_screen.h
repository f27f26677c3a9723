#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// The full-screen cover that hides a scene change: it plays out before the load and in after it. The menus give
/// the picture; the scene controller only runs it.
class TransitionScreen : public Component {
public:
    static void Describe(Type<TransitionScreen>& type);
    /// Covers the screen; the routine ends when it is covered.
    virtual Routine GetTransitionOutRoutine() = 0;
    /// Uncovers it; the routine ends when it is clear.
    virtual Routine GetTransitionInRoutine() = 0;
    /// The start-up is over.
    virtual void InitIsDone() = 0;
    virtual void DoTransitionIn() = 0;
};

}  // namespace kelto
