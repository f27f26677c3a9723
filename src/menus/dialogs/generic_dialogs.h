#pragma once
#include <functional>
#include <string>

#include "core/events/nb_event.h"
#include "ui/dialogs/dialog.h"

namespace kelto {

class Text;
class ThemedSpriteChanger;

// The small dialogs that carry no rules of their own. Each `Show` fills the dialog and queues it.

/// A message and an OK button; the message goes to the first text of the dialog.
class OkDialog : public DialogOf<OkDialog> {
public:
    static void Describe(Type<OkDialog>& type);
    void Show(const std::string& message);
    bool MerelyTells() const override { return true; }
};

/// A title, a description and an OK button; the callback runs however the dialog ends.
class OkWithDescDialog : public DialogOf<OkWithDescDialog> {
public:
    static void Describe(Type<OkWithDescDialog>& type);
    using OnClickOK = std::function<void()>;
    /// Without a callback, one given before stays.
    void Show(const std::string& message, const std::string& desc, OnClickOK del = nullptr, bool useTheme = false);
    void DestroyDialog() override;
    bool MerelyTells() const override { return true; }

private:
    Ref<Text> _title, _desc;
    Ref<ThemedSpriteChanger> themedObject;  // the dialog leaves it to itself
    OnClickOK _del;
};

/// Waits for the store to answer; the back key is taken and does nothing.
class LoadingDialog : public DialogOf<LoadingDialog>, public INBEventObserver {
public:
    static void Describe(Type<LoadingDialog>& type);
    void Show(const std::string& title, const std::string& desc, const std::string& smallPrint);
    void CloseDialogWithBackButton() override {}
    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "LoadingDialog"; }

private:
    void OnDisable() override;
    Ref<Text> _title, _desc, _smallPrint;
    bool _subscribed = false;
};

/// Tells of a newer version; yes opens the store page, the back key answers no.
class UpdateAvailableDialog : public DialogOf<UpdateAvailableDialog> {
public:
    static void Describe(Type<UpdateAvailableDialog>& type);
    /// The remote setting with the store page's address.
    static constexpr const char* StorePageSetting = "StorePageUrl";
    void Show(const std::string& versionChangeText);
    void OnBooleanButtonOnClick(bool buttonValue);
    void CloseDialogWithBackButton() override;
    void DestroyDialog() override;

private:
    void SubscribeToButtons(bool subscribe);
    Ref<Text> Description;
};

/// The general settings; its close button closes it.
class GeneralSettingsDialog : public DialogOf<GeneralSettingsDialog> {
public:
    static void Describe(Type<GeneralSettingsDialog>& type);
    void Show();
    void OnClickClose();
};

/// The language choice: one `LanguageButton` for each language the game has texts of; its close button closes it.
class LanguageSettingsDialog : public DialogOf<LanguageSettingsDialog> {
public:
    static void Describe(Type<LanguageSettingsDialog>& type);
    void Show();
    void OnClickClose();
};

/// Tries out dialog animations with a message.
class TestDialog : public DialogOf<TestDialog> {
public:
    static void Describe(Type<TestDialog>& type);
    void Show(const std::string& message);
    void SetAnimations(const AnimationScriptable* inAnim, const AnimationScriptable* outAnim);
};

}  // namespace kelto
