#pragma once
#include <functional>
#include <string>

#include "ui/dialogs/dialog.h"

namespace kelto {

class Text;

/// A season notice: a title, a line, and OK. The caller's action runs however the dialog closes.
class SeasonChangedDialog : public DialogOf<SeasonChangedDialog> {
public:
    static void Describe(Type<SeasonChangedDialog>& type);
    using OnClickOK = std::function<void()>;
    /// Without an action, one given before stays. The theme flag changes nothing: the picture restyles itself.
    void Show(const std::string& title, const std::string& desc, OnClickOK del, bool useTheme);
    void DestroyDialog() override;

private:
    Ref<Text> _title, _desc;
    Ref<SceneObject> themedObject;
    OnClickOK _del;
};

}  // namespace kelto
