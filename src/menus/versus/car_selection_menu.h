#pragma once
#include <memory>
#include <string>

#include "menus/screens/menu_screen.h"

namespace kelto {

class ArenaScrollView;
class GenericObserver;
class CarScrollView;
class Text;
class UiImage;

/// The versus screen: player 1 picks a character on the blue side, player 2 on the red side or leaves it to the
/// computer, one arena is picked, and play starts a quick football match. The pickers write their choices into the
/// match settings themselves; whoever opens the screen has already said who drives player 2.
class CarSelectionMenu : public MenuScreenBase {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<CarSelectionMenu>& type);

    void Show() override;
    void WillEnterMenu() override;
    void WillExitMenu() override;
    void OnAppleTVBackButtonClick() override;

    /// The computer drives player 2.
    void OnClickUseCPU();
    /// A second player on this device drives player 2.
    void OnClickTapToJoin();
    void OnClickPlay();
    void OnClickBack();
    /// Between the character lists and the helmet view, which has no list yet.
    void SwapCarsToHelmets();
    void DisableThemeTutorial();
    void RefreshScrollLists(bool player1, int carID);
    void EnableAllScrollLists();
    void disableAllScrollLists();
    void SetupFootballMode();
    /// Opens the skin dialog for the side's car; nothing for a random car. The pickers wait until it closes.
    void ShowCustomSkinPopup(bool player1);

    CarScrollView* BluePicker() const;
    CarScrollView* RedPicker() const;
    ArenaScrollView* ArenaPicker() const;
    /// Whether play can be pressed now.
    bool PlayAllowed() const;
    bool ShowsCars() const { return showCars; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void SetPickerTouch(bool enabled);
    /// Whoever opened the skin dialog, the pickers show the outfits it leaves and take touches again.
    void OnSkinDialogClosed();

    Ref<SceneObject> KeltoTypePopUp, chooseHelmetButton, P2CarName, scrollViewRedArrowsContainer;
    Ref<SceneObject> scrollViewCarsBlue, scrollViewCarsRed, ThemeButtonTutorial, scrollViewArenas;
    Ref<SceneObject> tapToJoinButton, useCPUButton, startGameButton, BackButton;
    Ref<UiImage> scrollViewBgRed;
    Ref<Text> cpuOrP2Text;
    std::string helmetUpImage, helmetDownImage, carUpImage, carDownImage, bgGray, bgRed;

    bool showCars = true;
    int currentGamePhase = -1;
    std::shared_ptr<GenericObserver> _skinDialogClosed;
};

}  // namespace kelto
