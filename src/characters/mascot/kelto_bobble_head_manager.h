#pragma once
#include <string>
#include <vector>

#include "characters/mascot/kelto_bobble_head_bubble.h"
#include "core/game/level_theme.h"
#include "engine/scene/component.h"
#include "ui/elements/mascot_figure.h"

namespace kelto {

struct PromotionItem;

/// The sport mascot: a figure dressed for the arena's sport with its speech bubbles and action buttons, made by the
/// game manager's `CreateBobbleHead` for the classic main menu and the end of a king-of-the-hill run.
class KeltoBobbleHeadManager : public MascotFigure {
public:
    static void Describe(Type<KeltoBobbleHeadManager>& type);

    /// Takes the promotion manager's next item into a bubble; false when there is none to show.
    bool Setup();
    void SetupSpeechBubble();
    /// Moves the bubbles, the buttons and the figure for tablet-shaped screens, on the main menu or the challenges'.
    void SetupLayout();
    void SetupLayoutChallengesView();
    /// The reward bubbles' title and description, each localized with its replacements; `appended` follows the
    /// description as it stands when given.
    void SetMissionTexts(const std::string& titleKey, const std::vector<std::string>& titleReplacements,
                         const std::string& descriptionKey, const std::vector<std::string>& descriptionReplacements,
                         const std::string& appended) override;
    void SetBubble(KeltoBobbleHeadBubble::SpeechBubble type);
    /// The bubble by its number, as a scene that knows only the figure asks for it.
    void SetBubble(int bubble) override { SetBubble(static_cast<KeltoBobbleHeadBubble::SpeechBubble>(bubble)); }
    Button* SetButton(KeltoBobbleHeadBubble::BubbleButton type);
    void ActivateButton(KeltoBobbleHeadBubble::BubbleButton type);
    /// 1 shows the bubble; anything else hides it.
    void ShowBubble(int show);
    /// The figure's animator integer "State": 1 placed, 2 talking, 0 quiet.
    void SetState(int state) override;
    void HideBubble() override;
    void AnimateButtons(bool animate);
    /// Dresses the figure for the four sports that have clothes of their own; other themes change nothing.
    void SetClothes(LevelTheme theme) override;

    void OnClickTrophy() {}
    void OnClickButton1();
    void OnClickMission();
    void OnClickVelkoraCrossPromo();
    void OnClickVelkoraARCrossPromo();
    void OnClickWhatsNewVideo();
    void OnClickYoutubeVideo();
    void OnClickEveryPlayVideo();
    void OnClickAddTickets();

    const PromotionItem* Item() const { return pitem; }
    KeltoBobbleHeadBubble* BubbleScript() const { return Bubble.Get(); }

    Ref<SceneObject> Graphics;
    Ref<KeltoBobbleHeadBubble> Bubble;
    Ref<SceneObject> playMissionButton, Bubbles, Buttons;

    // The settings of the outside pages the bubbles open.
    static constexpr const char* CrossPromoLinkSetting = "CrossPromoStoreUrl";
    static constexpr const char* VideoPageSetting = "VideoWatchUrl";

private:
    void OnFrame() override;
    void OpenVideo(const std::string& target);
    void Wire(Button* button, void (KeltoBobbleHeadManager::*action)());

    const PromotionItem* pitem = nullptr;  // the table's, which lives for the run
};

}  // namespace kelto
