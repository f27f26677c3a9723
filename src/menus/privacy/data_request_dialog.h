#pragma once
#include <memory>
#include <string>

#include "ui/dialogs/dialog.h"

namespace kelto {

class AdvertisingIdRequest;
class Button;
class Text;
class TextField;

/// The player asks for a copy of their data, for its erasure, or withdraws an erasure request, and gives an address
/// for the answer. The request goes to the data service named by a remote setting; the game has none yet, so the
/// player is told that nothing was sent and nothing was changed.
class DataRequestDialog : public DialogOf<DataRequestDialog> {
public:
    static void Describe(Type<DataRequestDialog>& type);

    /// The remote setting with the data service's address; empty: there is none.
    static constexpr const char* ServiceSetting = "DataRequestUrl";
    /// What the game is called in its data requests.
    static constexpr const char* GameName = "velkelto";

    void Show();
    void OnClickDataRetrieve();
    void OnClickDataErasure();
    void SendRequest();
    /// A whole address: name, at sign, dotted domain (or a bracketed address) and a top level of two to four
    /// letters or one to three digits.
    static bool IsEmail(const std::string& address);

    const std::string& RequestType() const { return requestType; }
    const std::string& AdId() const { return adId; }

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine Upload();
    void ShowError(const std::string& key);

    Ref<TextField> emailText;
    Ref<Text> errorMessage;
    Ref<SceneObject> checkmarkDataRetrieve, checkmarkDataErasure;
    Ref<Text> erasureText, erasureTextInfo;
    Ref<Button> retrieveButton, erasureButton, sendButton;
    std::string requestType;  // empty, "retrieve", "erasure" or "cancelErasure"
    std::string adId = "empty";
    std::shared_ptr<AdvertisingIdRequest> _adIdRequest;
};

}  // namespace kelto
