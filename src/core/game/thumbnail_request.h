#pragma once
#include <optional>
#include <string>
#include <vector>

#include "save/records/shared_records.h"

namespace kelto {

/// What a menu asks of a character's live model.
struct ThumbnailRequest {
    int id = 1;        // the character
    bool blue = true;  // player 1's side; the red side is mirrored and dressed in red
    /// With an outfit: the groups to grey out. Without one: the groups to show upgraded. None: neither.
    std::optional<std::vector<SkinGroups>> giveTheseUpgrades;
    bool darken = false;
    std::optional<KeltoCustomOutfit> outfitToLoad;
    std::string skinID;  // a skin set for all three groups when no outfit is given
    bool visibleInsideMask = false;
    std::string sortingLayerName = "UI";
    int sortingOrder = 0;  // added to every sprite's own
};

}  // namespace kelto
