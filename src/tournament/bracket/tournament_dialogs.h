#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/dialogs/dialog.h"

namespace kelto {

class Template;
class Text;
class TournamentController;

/// "Leave the match? It counts as lost." Yes and no run the caller's actions; the back key answers no.
class TournamentForfeitDialog : public DialogOf<TournamentForfeitDialog> {
public:
    static void Describe(Type<TournamentForfeitDialog>& type);
    using OnClickYes = std::function<void()>;
    using OnClickNo = std::function<void()>;

    void Show(OnClickYes yes, OnClickNo no);
    void OnBooleanButtonOnClick(bool value);
    void CloseDialogWithBackButton() override;
    void DestroyDialog() override;

private:
    void Subscribe(bool subscribe);
    OnClickYes DoOnClickYes;
    OnClickNo DoOnClickNo;
    bool _answered = false;
};

/// A row of the points dialog: what the points are for, and how many.
class PrizePointItem : public Component {
public:
    static void Describe(Type<PrizePointItem>& type);
    void SetTexts(const std::string& label, const std::string& amount);
    /// Space above the row, in units.
    void SetTopPadding(float padding);

private:
    Ref<Text> _label, _amount;
};

/// The points of a round, row by row, their total and the rank points gained. Closing it tells the bus
/// (`PointPopupClosed`), and the tournament screen lets its counters run.
class TournamentPointsGainedDialog : public DialogOf<TournamentPointsGainedDialog> {
public:
    static void Describe(Type<TournamentPointsGainedDialog>& type);
    void Show(const std::string& title, const std::vector<std::pair<std::string, int>>& rows, int rankPointsGained);
    void DestroyDialog() override;

private:
    PrizePointItem* AddRow(const std::string& label, const std::string& amount, float topPadding);
    Ref<Text> _title;
    const Template* _itemTemplate = nullptr;
    Ref<SceneObject> ItemContainer;
};

/// The final won: a trophy, a title and a line.
class TournamentWonDialog : public DialogOf<TournamentWonDialog> {
public:
    static void Describe(Type<TournamentWonDialog>& type);
    void Show(const std::string& title, const std::string& desc);

private:
    Ref<Text> _title, _desc;
    Ref<SceneObject> _trophy;
};

/// Opens the menus straight on the tournament screen, over the hub and the super-soccer screen.
class StartTournamentButton : public Component {
public:
    static void Describe(Type<StartTournamentButton>& type);
    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays a tournament-mode match at once on a random arena: no energy, no opponent's look, no result kept.
class LaunchTournamentMatchButton : public Component {
public:
    static void Describe(Type<LaunchTournamentMatchButton>& type);
    void OnClick();
    static const std::vector<int>& Arenas();

private:
    void OnCreate() override;
    Ref<TournamentController> _tournamentController;
};

}  // namespace kelto
