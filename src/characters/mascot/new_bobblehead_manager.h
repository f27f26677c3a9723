#pragma once
#include <string>
#include <vector>

#include "core/utilities/singleton_base.h"
#include "engine/assets/assets.h"
#include "engine/platform/clock.h"

namespace kelto {

template <class T>
class Type;

/// What a mascot message's button does.
enum class BobbleheadParameterType {
    none = 0,
    url = 1,
    urlPlatformSpecific = 2,
    VKCrosspromo = 3,
    ARCrosspromo = 4,
    Facebook = 5,
    WhatsNew = 6,
    Navigate = 7,
};

class BobbleheadMessage;

/// The menu mascot's messages: the rotation of ordinary ones, which resumes where the last run stopped, shows two
/// at once in each run and then one every five minutes at most, each within its own limit of showings; and the
/// first-time flow's bubbles, one for each step that has one. It carries out a message's button.
class NewBobbleheadManager : public SingletonBase<NewBobbleheadManager> {
public:
    static void Describe(Type<NewBobbleheadManager>& type);

    /// Which bubble shows a message.
    enum class BobbleheadMessageType {
        TitleDescriptionWith1Button = 0,
        TitleDescriptionAndImageWith1Button = 1,
        Unique = 2,
        FirstTimeFlow = 3,
    };

    static constexpr double MinutesBetweenMessages = 5.0;

    /// Its step of the start-up, which begins the run's pacing; ends after one frame.
    Routine Init();
    /// The next ordinary message, or none.
    const BobbleheadMessage* GetBobbleMessage();
    /// The first-time flow's bubble of a step, or none.
    const BobbleheadMessage* GetFTFBobbleMessage(int gamePhase);
    bool CanShowMessage(const BobbleheadMessage& message);
    int TimesShown(int id);
    void UpdateShownMessage(int id);
    void DoButtonStuff(const BobbleheadMessage& message);
    void OnClickNavigate(const std::string& where);
    void MakeReadyToShow();
    void OnClickFacebook() {}
    void OnClickWhatsNew() {}

    const std::vector<const BobbleheadMessage*>& Messages() const { return _messages; }
    const std::vector<const BobbleheadMessage*>& FirstTimeFlowMessages() const { return _firstTimeFlowMessages; }
    /// For the tests: the rotation's lists.
    void SetMessages(std::vector<const BobbleheadMessage*> messages, std::vector<const BobbleheadMessage*> flow) {
        _messages = std::move(messages);
        _firstTimeFlowMessages = std::move(flow);
    }
    int MessageIndex() const { return messageIndx; }

private:
    DateTicks Now() const;

    std::vector<const BobbleheadMessage*> _messages;
    std::vector<const BobbleheadMessage*> _firstTimeFlowMessages;
    std::string crossPromoLink;  // the store page that a cross-promotion message opens
    bool readyToShow = false;
    int messageIndx = -1;
    DateTicks lastShownMessage = 0;
    int messagesToShow = 2;
};

/// One message of the mascot, as authored.
class BobbleheadMessage : public DataAsset {
public:
    static void Describe(Type<BobbleheadMessage>& type);

    const std::string& Name() const { return name; }
    NewBobbleheadManager::BobbleheadMessageType MessageType() const { return messageType; }
    const std::string& Title() const { return title; }
    int Id() const { return id; }
    const std::vector<std::string>& TitleReplacements() const { return titleReplacements; }
    const std::string& Description() const { return description; }
    const std::vector<std::string>& DescriptionReplacements() const { return descriptionReplacements; }
    BobbleheadParameterType ParameterType() const { return parameterType; }
    const std::string& ParameterData1() const { return parameterData1; }
    const std::string& ParameterData2() const { return parameterData2; }
    const std::string& Image() const { return image; }
    int ShowNTimes() const { return showNTimes; }

    std::string name = "Name Identifier";
    NewBobbleheadManager::BobbleheadMessageType messageType =
        NewBobbleheadManager::BobbleheadMessageType::TitleDescriptionWith1Button;
    std::string title = "Hello";
    int id = 0;
    std::vector<std::string> titleReplacements;
    std::string description;
    std::vector<std::string> descriptionReplacements;
    BobbleheadParameterType parameterType = BobbleheadParameterType::none;
    std::string parameterData1, parameterData2;
    std::string image;  // a sprite
    int showNTimes = 0;
};

}  // namespace kelto
