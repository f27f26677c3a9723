#pragma once
#include <string>
#include <vector>

#include "core/localization/localization_manager.h"
#include "engine/render/text_style.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
class TextTarget;
struct ContentNode;
class ReadContext;

/// Fills the text element on its object with the text of a key in the current language, in the font that suits it,
/// and refreshes it whenever the language changes while enabled. A language whose script the game's faces lack
/// takes the fallback face; every other keeps the face the text was made with, a heading's or a body's.
class LocalizedLabel : public Component {
public:
    static void Describe(Type<LocalizedLabel>& type);

    void SetKey(std::string key);
    /// With keys whose texts go into the placeholders.
    void SetKey(std::string key, std::vector<std::string> localizationReplaceStrings);
    /// Nothing before the label has found the manager, before its first frame.
    void SetText();

private:
    static void CheckKey(LocalizedLabel& label, const ContentNode& node, ReadContext& context);
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string localizationKey;
    bool UseFreshmanFont = false;
    bool UseAlternativeFont = false;
    bool ForceNormalFont = false;
    Ref<LocalizationManager> _lman;
    std::vector<std::string> localizationReplaceStrings;
    TextTarget* _text = nullptr;
    Ref<Component> _textOwner;  // the component behind `_text`, so a destroyed one is noticed
    FontFace _madeWith = FontFace::Heading;  // the face of `_text` before a language changed it
    std::vector<std::string> tagsFront;
    std::vector<std::string> tagsEnd;
};

/// Sets the text element on its object to the font of the current language, once, before its first frame.
class LocalizedText : public Component {
public:
    static void Describe(Type<LocalizedText>& type);

private:
    void OnStart() override;
};

/// A button that switches the game to one language, remembers it in the profile and rebuilds the screen.
class LanguageButton : public Component {
public:
    static void Describe(Type<LanguageButton>& type);
    void OnLanguageButtonOnClick();
    LocalizationManager::Languages Language() const { return _language; }

private:
    // The click is heard only while the button is enabled.
    void OnEnable() override;
    void OnDisable() override;

    LocalizationManager::Languages _language = LocalizationManager::Languages::English;
};

/// The text target on an object, if one of its components is one.
TextTarget* FindTextTarget(const SceneObject& object, Ref<Component>* owner = nullptr);

}  // namespace kelto
