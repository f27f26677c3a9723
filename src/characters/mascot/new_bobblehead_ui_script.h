#pragma once
#include <vector>

#include "characters/mascot/new_bobblehead_manager.h"
#include "core/scenes/menu_initializable.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/event.h"
#include "menus/screens/menu_mascot.h"

namespace kelto {

class RectTransform;

/// The mascot's speech bubble on the menus. It slides a bubble in and out of the top of the screen, fills the
/// template of the message's kind, counts a close or a press with the manager, and runs the first-time flow's
/// bubbles as the step advances: the current step's bubble shows whenever the menus come back to it. Screens hear
/// when a bubble starts to come and to go, so that the main menu can make room.
class NewBobbleheadUIScript : public MenuInitializable, public MenuMascot {
public:
    static void Describe(Type<NewBobbleheadUIScript>& type);

    /// One bubble template and the kind of message it shows.
    struct BobbleheadMessageUI {
        static void Describe(Type<BobbleheadMessageUI>& type);
        Ref<SceneObject> MessageObject;
        NewBobbleheadManager::BobbleheadMessageType MessageType =
            NewBobbleheadManager::BobbleheadMessageType::TitleDescriptionWith1Button;
    };

    static constexpr float SlideSeconds = 0.5f;
    static constexpr int FlowEnds = 30;

    /// The view of the menus now showing, or none.
    static NewBobbleheadUIScript* Find();
    Kind MenuKind() const override { return Kind::BobbleheadUI; }
    Routine Init() override;

    bool ShowMessage() override;
    bool ShowFTFMessage(int gamePhase);
    void HideMessages() override;
    bool OnAndroidClose() override;
    void MessageDismissed();
    void MessageClicked();
    void MessageClickedFTF();
    void MessageNotInteractedWith();

    Event<> BobbleheadMessageShow;
    Event<> BobbleheadMessageHide;

    bool Visible() const;
    bool IsFTFMessage() const { return isFTFMessage; }
    const BobbleheadMessage* Current() const { return currentMsg; }
    bool Sliding() const { return hiding || showing; }

private:
    void OnEnable() override;
    void OnDisable() override;
    NewBobbleheadManager* ManagerScript();
    Routine Show();
    Routine Hide();
    Routine WaitForHideToFinish();
    Routine ShowFTFMessageDelayed();
    Routine CheckFTF();
    void CreateMessage();
    void SetupGenericMessage();
    void SetupFTFMessage();
    void HideFTFMessages();
    void SetContainerY(float y);
    bool InFlow() const;
    void StartWatcher();
    static int ProfilePhase();

    std::vector<BobbleheadMessageUI> MessageTemplates;
    AnimationCurve ShowCurve = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<RectTransform> MessageContainer;
    float yMin = 200, yOffset = 10;

    const BobbleheadMessageUI* currentMessageUI = nullptr;
    const BobbleheadMessage* currentMsg = nullptr;
    bool hiding = false, showing = false;
    int gamePhase = -1;
    bool animationFinished = false, isFTFMessage = false;
    bool _watching = false, _inited = false, _hideWhenShown = false;
    RoutineHandle _watcher;
};

}  // namespace kelto
