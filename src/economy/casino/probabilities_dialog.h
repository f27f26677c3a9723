#pragma once
#include "menus/dialogs/odds_dialog.h"
#include "ui/dialogs/dialog.h"

namespace kelto {

class Text;

/// The slot machine's odds, for a player who owns at least three characters and three arenas.
class ProbabilitiesDialog : public DialogOf<ProbabilitiesDialog>, public OddsDialog {
public:
    using DescribedBase = Dialog;
    static void Describe(Type<ProbabilitiesDialog>& type);
    void Show() override;

private:
    Ref<Text> Title, Car, Carprob, Level, Levelprob, UpgradePointsX1, UpgradePointsX1prob, UpgradePointsX2,
        UpgradePointsX2prob, UpgradePointsX3, UpgradePointsX3prob, UpgradePointsX10, UpgradePointsX10prob, Coins50,
        Coins50prob, Coins75, Coins75prob, CharProbNotice;
};

}  // namespace kelto
