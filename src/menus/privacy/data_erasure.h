#pragma once
#include "ui/dialogs/dialog.h"

namespace kelto {

/// Asks whether to stop the collection of data; its confirm button carries a `DataErasureButton`.
class ConfirmDataErasureDialog : public DialogOf<ConfirmDataErasureDialog> {
public:
    static void Describe(Type<ConfirmDataErasureDialog>& type);
    void Show();
};

/// Offers to stop the collection of data, or, once stopped, to turn analytics back on. The label reads the stored
/// choice each time it is enabled.
class DataErasureLabel : public Component {
public:
    static void Describe(Type<DataErasureLabel>& type);
    void OnClick();
    bool OffersErasure() const { return _eraseData; }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool _eraseData = true;
};

/// The confirmation: collection stops at once and the player is told so.
class DataErasureButton : public Component {
public:
    static void Describe(Type<DataErasureButton>& type);
    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kelto
