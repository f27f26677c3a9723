/*
 * Fills the odds dialog with localized names and fixed percentages, then queues it. The
 * percentages are literals that mirror the bands in DrawSlotPrize and are not computed from them,
 * so a change to that table must be repeated here.
 */
#include "economy/casino/probabilities_dialog.h"

#include "core/localization/localization_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_COMPONENT(ProbabilitiesDialog);

void ProbabilitiesDialog::Describe(Type<ProbabilitiesDialog>& type) {
    type.Field("Title", &ProbabilitiesDialog::Title)
        .Field("Car", &ProbabilitiesDialog::Car)
        .Field("Carprob", &ProbabilitiesDialog::Carprob)
        .Field("Level", &ProbabilitiesDialog::Level)
        .Field("Levelprob", &ProbabilitiesDialog::Levelprob)
        .Field("UpgradePointsX1", &ProbabilitiesDialog::UpgradePointsX1)
        .Field("UpgradePointsX1prob", &ProbabilitiesDialog::UpgradePointsX1prob)
        .Field("UpgradePointsX2", &ProbabilitiesDialog::UpgradePointsX2)
        .Field("UpgradePointsX2prob", &ProbabilitiesDialog::UpgradePointsX2prob)
        .Field("UpgradePointsX3", &ProbabilitiesDialog::UpgradePointsX3)
        .Field("UpgradePointsX3prob", &ProbabilitiesDialog::UpgradePointsX3prob)
        .Field("UpgradePointsX10", &ProbabilitiesDialog::UpgradePointsX10)
        .Field("UpgradePointsX10prob", &ProbabilitiesDialog::UpgradePointsX10prob)
        .Field("Coins50", &ProbabilitiesDialog::Coins50)
        .Field("Coins50prob", &ProbabilitiesDialog::Coins50prob)
        .Field("Coins75", &ProbabilitiesDialog::Coins75)
        .Field("Coins75prob", &ProbabilitiesDialog::Coins75prob)
        .Field("CharProbNotice", &ProbabilitiesDialog::CharProbNotice);
}

// With three of both owned, the bands are 3 for characters, 12 for arenas and 65 for the rest, 80
// in all. A character is then 3 / 80 = 3.75%, an arena 12 / 80 = 15% and one upgrade point 35 / 80
// = 43.75%. The eight rows add up to 100%.
void ProbabilitiesDialog::Show() {
    const LocalizationManager* texts = LocalizationManager::Instance();
    // Without a localization manager the bare key is shown.
    auto text = [texts](std::string_view key) { return texts ? texts->GetString(key) : std::string(key); };
    auto format = [texts](std::string_view key, const char* value) {
        return texts ? texts->GetFormattedString(key, {value}) : std::string(key);
    };
    // A label that the scene leaves unset is skipped, so a layout may omit rows.
    auto set = [](const Ref<Text>& label, const std::string& value) {
        if (label) label->SetText(value);
    };
    // The table's chances with three characters and three arenas owned, out of 80 equally likely draws.
    set(Title, text("prob_for_items"));
    set(Car, text("character"));
    set(Carprob, "3.75%");
    set(Level, text("arena"));
    set(Levelprob, "15.00%");
    set(UpgradePointsX1, text("one_upgrade_point"));
    set(UpgradePointsX1prob, "43.75%");
    set(UpgradePointsX2, format("x_upgrade_points", "2"));
    set(UpgradePointsX2prob, "18.75%");
    set(UpgradePointsX3, format("x_upgrade_points", "3"));
    set(UpgradePointsX3prob, "6.25%");
    set(UpgradePointsX10, format("x_upgrade_points", "10"));
    set(UpgradePointsX10prob, "2.50%");
    set(Coins50, format("x_coins", "50"));
    set(Coins50prob, "7.50%");
    set(Coins75, format("x_coins", "75"));
    set(Coins75prob, "2.50%");
    set(CharProbNotice, text("hightened_char_prob"));
    // Comes last, so the dialog is queued with its texts already filled in; they are looked up
    // anew at each Show.
    Queue();
}

}  // namespace kelto
