#pragma once
#include <functional>

#include "save/records/shared_records.h"

namespace kelto {

/// The dialog that dresses one side's character, as the versus screen opens it from the dialog queue
/// (`DialogManager::GetDialog<SkinCustomizer>`). The skins' own dialog is one.
class SkinCustomizer {
public:
    virtual ~SkinCustomizer() = default;
    virtual void Show(CarID character, bool isPlayer1, std::function<void()> onCloseCallback) = 0;
};

}  // namespace kelto
