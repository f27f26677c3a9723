#pragma once
#include "engine/assets/assets.h"
#include "engine/base/math.h"

namespace kelto {

template <class T>
class Type;

/// The colours of the testing menu's tab buttons, for the page showing and the others.
class TestingMenuColors : public DataAsset {
public:
    static void Describe(Type<TestingMenuColors>& type);

    Color ActiveButtonColor() const { return _activeButtonColor; }
    Color InactiveButtonColor() const { return _inactiveButtonColor; }
    Color ActiveLabelColor() const { return _activeLabelColor; }
    Color InactiveLabelColor() const { return _inactiveLabelColor; }

private:
    Color _activeButtonColor, _inactiveButtonColor, _activeLabelColor, _inactiveLabelColor;
};

}  // namespace kelto
