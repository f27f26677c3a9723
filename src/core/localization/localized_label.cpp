/*
 * Puts localized texts and fonts on the text component that shares their scene object, and lets a
 * button change the language. A label finds its text target once, then fills it on start, on a new
 * key and whenever LanguageChanged is raised while it is enabled. The button saves the choice,
 * loads the language, which refreshes the enabled labels through that event, and then reloads the
 * scene.
 */
#include "core/localization/localized_label.h"

#include "core/game/game_services.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/render/text_style.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text_target.h"

namespace kelto {

KELTO_COMPONENT(LocalizedLabel);
KELTO_COMPONENT(LocalizedText);
KELTO_COMPONENT(LanguageButton);

// Returns the first component that can show text, in component order, or null. `owner` receives a
// Ref to the same component, so a caller that keeps the raw pointer can test whether it still has
// an owner; it is left untouched when nothing is found.
TextTarget* FindTextTarget(const SceneObject& object, Ref<Component>* owner) {
    for (const auto& component : object.Components())
        if (auto* target = dynamic_cast<TextTarget*>(component.get())) {
            if (owner) *owner = Ref<Component>(component.get());
            return target;
        }
    return nullptr;
}

// The key may be left out of the content. CheckKey accepts an empty one and fails the node on a
// key that English lacks.
void LocalizedLabel::Describe(Type<LocalizedLabel>& type) {
    type.Field("localizationKey", &LocalizedLabel::localizationKey, Optional, CheckKey)
        .Field("useFreshmanFont", &LocalizedLabel::UseFreshmanFont)
        .Field("useAlternativeFont", &LocalizedLabel::UseAlternativeFont)
        .Field("forceNormalFont", &LocalizedLabel::ForceNormalFont)
        .Field("localizationReplaceStrings", &LocalizedLabel::localizationReplaceStrings)
        .Field("tagsFront", &LocalizedLabel::tagsFront)
        .Field("tagsEnd", &LocalizedLabel::tagsEnd);
}

/// Every language has every key of English, so a key English lacks would show as itself.
void LocalizedLabel::CheckKey(LocalizedLabel& label, const ContentNode& node, ReadContext&) {
    if (!label.localizationKey.empty() && !LocalizationManager::IsEnglishKey(label.localizationKey))
        node.Fail(fmt::format("there is no text '{}'", label.localizationKey));
}

void LocalizedLabel::OnStart() {
    _lman = Ref<LocalizationManager>(LocalizationManager::Instance());
    if (!_text || !_textOwner) {
        _text = FindTextTarget(Owner(), &_textOwner);
        // The font is noted before SetText first replaces it. If SetKey already ran SetText, the
        // target is known and this is skipped, or the label's own choice would be taken for the
        // font it was made with.
        if (_text) _madeWith = _text->GetFont();
    }
    if (!_text) Log::Fault(Owner().Path() + " has a localized label but no text");
    SetText();
}

void LocalizedLabel::OnEnable() {
    // Removing first keeps a second enable from leaving two handlers, which would fill the text
    // twice for each change.
    LocalizationManager::LanguageChanged.Remove(*this);
    Ref<LocalizedLabel> self(this);
    LocalizationManager::LanguageChanged.Add(*this, [self] {
        if (self) self->SetText();
    });
}

void LocalizedLabel::OnDisable() {
    LocalizationManager::LanguageChanged.Remove(*this);
}

void LocalizedLabel::SetKey(std::string key) {
    localizationKey = std::move(key);
    // The old values belonged to the old key, and while any are left SetText takes the formatting
    // path.
    localizationReplaceStrings.clear();
    SetText();
}

void LocalizedLabel::SetKey(std::string key, std::vector<std::string> replaceStrings) {
    localizationKey = std::move(key);
    localizationReplaceStrings = std::move(replaceStrings);
    SetText();
}

// Safe to call at any time: without a manager or a text target it changes nothing, and the next
// call looks for both again. The font flags rank in the order tested, so ForceNormalFont has no
// effect beside UseFreshmanFont or UseAlternativeFont. With no flag set, a Japanese label gets the
// fallback face and a Danish one keeps the font it was made with.
void LocalizedLabel::SetText() {
    // A label given its key before its first frame shows it at once, not a frame late with what it held before.
    if (!_lman) _lman = Ref<LocalizationManager>(LocalizationManager::Instance());
    if (!_text || !_textOwner) {
        _text = FindTextTarget(Owner(), &_textOwner);
        if (_text) _madeWith = _text->GetFont();
    }
    LocalizationManager* manager = _lman.Get();
    if (!manager || !_text || !_textOwner) return;
    FontFace font;
    if (UseFreshmanFont)
        font = manager->GetFreshmanFont();
    else if (UseAlternativeFont)
        font = LocalizationManager::GetFallBackFont();
    else if (manager->AlternativeFontUsed() && !ForceNormalFont)
        font = LocalizationManager::GetFallBackFont();
    else if (ForceNormalFont)
        font = LocalizationManager::GetNormalFont();
    else
        font = _madeWith;
    _text->SetFont(font);

    std::string text = localizationReplaceStrings.empty()
                           ? manager->GetString(localizationKey)
                           : manager->GetFormattedString(localizationKey, localizationReplaceStrings);
    // Each front tag goes before what is there, so the last one given ends up first.
    for (const auto& tag : tagsFront) text = tag + text;
    // End tags go on in the order given, so both lists run from the inside out: fronts a, b and
    // ends c, d around x give baxcd.
    for (const auto& tag : tagsEnd) text += tag;
    _text->SetText(text);
}

void LocalizedText::Describe(Type<LocalizedText>&) {}

// Sets the font and leaves the text alone. It runs once and does not listen for LanguageChanged,
// so a new language reaches it when the scene is built again.
void LocalizedText::OnStart() {
    const LocalizationManager* manager = LocalizationManager::Instance();
    TextTarget* text = FindTextTarget(Owner());
    if (!manager || !text) return;
    text->SetFont(manager->AlternativeFontUsed() ? LocalizationManager::GetFallBackFont()
                                                 : LocalizationManager::GetNormalFont());
}

void LanguageButton::Describe(Type<LanguageButton>& type) {
    type.Field("language", &LanguageButton::_language)
        .Operation("OnLanguageButtonOnClick", &LanguageButton::OnLanguageButtonOnClick);
}

void LanguageButton::OnEnable() {
    if (auto* button = Get<Button>()) {
        // Removed first so that enabling twice does not make one click count twice. The handler
        // holds a plain `this`, so OnDisable has to take it off again.
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { OnLanguageButtonOnClick(); });
    }
}

void LanguageButton::OnDisable() {
    if (auto* button = Get<Button>()) button->onClick.Remove(*this);
}

void LanguageButton::OnLanguageButtonOnClick() {
    using Languages = LocalizationManager::Languages;
    const int value = static_cast<int>(_language);
    // None and values outside the enum turn into English, and the corrected value is kept, so the
    // number saved below always names a language with a file name.
    if (value < static_cast<int>(Languages::ChineseSimplified) || value > static_cast<int>(Languages::Vietnamese)) {
        Log::Error("Unsupported language index given.");
        _language = Languages::English;
    }
    if (auto* game = GameServices::Current()) {
        // The enum's number is saved, which Init reads back at the next start. Saving, loading and
        // reloading do not depend on one another's success, and each is skipped if its service is
        // absent.
        game->SetCurrentLanguage(static_cast<int>(_language));
        game->SaveGame();
    }
    // Has to come before the reload, so that the rebuilt scene finds the new texts. For the
    // language already loaded it does nothing, yet the scene is still reloaded.
    if (auto* manager = LocalizationManager::Instance()) manager->LoadLanguage(EnumName(_language));
    // Every screen is rebuilt in the new language.
    if (auto* scenes = SceneController::Instance()) scenes->ReloadScene();
}

}  // namespace kelto
