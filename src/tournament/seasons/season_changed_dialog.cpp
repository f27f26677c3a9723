#include "tournament/seasons/season_changed_dialog.h"

#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_COMPONENT(SeasonChangedDialog);

void SeasonChangedDialog::Describe(Type<SeasonChangedDialog>& type) {
    type.Field("_title", &SeasonChangedDialog::_title, Required)
        .Field("_desc", &SeasonChangedDialog::_desc, Required)
        .Field("themedObject", &SeasonChangedDialog::themedObject);
}

void SeasonChangedDialog::Show(const std::string& title, const std::string& desc, OnClickOK del, bool) {
    if (Text* text = _title.Get()) text->text = title;
    if (Text* text = _desc.Get()) text->text = desc;
    if (del) _del = std::move(del);
    Queue();
}

void SeasonChangedDialog::DestroyDialog() {
    if (_del) {
        // Once: the queue may destroy a dialog only once, but an action that closes another must not loop.
        OnClickOK action = std::move(_del);
        _del = nullptr;
        action();
    }
    Dialog::DestroyDialog();
}

}  // namespace kelto
