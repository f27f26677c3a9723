#pragma once
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

class Button;

/// A yes or a no of a dialog: a tap raises its value to the dialog that listens.
class BooleanDialogButton : public Component {
public:
    static void Describe(Type<BooleanDialogButton>& type);
    void NotifyOnClick();
    bool Value() const { return _buttonValue; }
    Event<bool> OnBooleanDialogButtonOnClick;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool _buttonValue = false;
};

/// A button that tells whoever listens that it was tapped.
class ValueDialogButton : public Component {
public:
    static void Describe(Type<ValueDialogButton>& type);
    virtual void NotifyOnClick();
    Event<> OnValueDialogButtonOnClick;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Closes the dialog that shows.
class CloseDialogButton : public Component {
public:
    static void Describe(Type<CloseDialogButton>& type);
    virtual void OnCloseDialogButtonOnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kelto
