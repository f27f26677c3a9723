#pragma once
#include <vector>

#include "core/game/special_event_type.h"
#include "core/kelto_type.h"
#include "menus/screens/menu_screen.h"

namespace kelto {

class Button;
class KeltoTree;
class ScrollRect;
class Template;
class Text;

/// The screen of one sport's or event's progression tree. Each entry throws the last tree away, makes a fresh one
/// from its template, hands it the screen's popup, buttons and scroll view, finishes the mission just won and shows
/// the tree.
class NewProgressionMenu : public MenuScreenBase {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<NewProgressionMenu>& type);

    void WillEnterMenu() override;
    void WillExitMenu() override;
    void DidEnterMenu() override { MenuScreenBase::DidEnterMenu(); }

    bool SetupTree(KeltoType sType);
    bool SetupTree(SpecialEventType eType);
    void OnClickBackProgress();
    void OnClickBackground();

    const std::vector<const Template*>& Trees() const { return trees; }
    KeltoTree* ActiveTree() const { return _activeTree.Get(); }

protected:
    void OnFrame() override;

private:
    bool MakeTree(const Template& from, const std::string& name);
    void UpdateBackButton();

    std::vector<const Template*> trees;
    Ref<SceneObject> BackButton, TreeParent, missionPopup, missionTooltip, playButton, unlockButton,
        nextMissionButton, nodeZoomLocation, Background;
    Ref<Button> backgroundButton;
    Ref<Text> unlockText;
    Ref<ScrollRect> scrollRect;
    Ref<KeltoTree> _activeTree;
};

}  // namespace kelto
