#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Content shown only while the nearest sound button on its object or above can be pressed. It stays subscribed
/// while hidden, so the button can show it again.
class DisablingButtonContent : public Component {
public:
    static void Describe(Type<DisablingButtonContent>& type);

    /// Never subscribed twice.
    void SubscribeToButtonEvents(bool subscribe);
    virtual void OnButtonInteractable(bool isInteractable);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace kelto
