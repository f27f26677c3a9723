#pragma once

namespace kelto {

/// The dialog of the prize odds, as a screen's odds button opens it from the dialog queue
/// (`DialogManager::GetDialog<OddsDialog>`). The slot machine's odds dialog is the one.
class OddsDialog {
public:
    virtual ~OddsDialog() = default;
    virtual void Show() = 0;
};

}  // namespace kelto
