#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// A button that emerges and hides through its animator's "Show" and "Hide"; the hide animation ends by calling
/// `DelayedDisable`.
class EmergeButtonScript : public Component {
public:
    static void Describe(Type<EmergeButtonScript>& type);

    /// Ignored while shown.
    void Show();
    /// Only while shown; the object stays active until the animation is over.
    void Hide();
    void DelayedDisable();
    bool Shown() const { return state > 0; }

    int state = 0;  // 0 hidden, 1 shown
};

}  // namespace kelto
