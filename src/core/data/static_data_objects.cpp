#include "core/data/static_data_objects.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/catalogue_entries.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace kelto {

std::vector<const CatalogueCar*> StaticDataObjects::Cars;
std::vector<const CatalogueArena*> StaticDataObjects::Levels;
std::set<int> StaticDataObjects::ShootingCarIds;
std::vector<const Template*> StaticDataObjects::CarThumbsBlue;
std::vector<const Template*> StaticDataObjects::CarThumbsRed;

namespace {

// The entry of a template: the first root component of the kind; a template without one is a content fault.
template <class Entry>
const Entry* EntryOf(const std::string& name) {
    const Template* found = Assets::FindTemplate(name);
    if (!found) return nullptr;
    for (const auto& component : found->Prototype().Components())
        if (auto* entry = dynamic_cast<const Entry*>(component.get())) return entry;
    Log::Fault(fmt::format("The template {} has no catalogue entry", name));
    return nullptr;
}

}  // namespace

void StaticDataObjects::LoadCarData() {
    Cars.clear();
    for (const std::string& name : Assets::TemplatesIn("Cars/")) {
        const CatalogueCar* car = EntryOf<CatalogueCar>(name);
        if (!car) continue;
        Cars.push_back(car);
        if (car->HasTurret()) ShootingCarIds.insert(car->CarId());
    }
    std::sort(Cars.begin(), Cars.end(), [](auto* a, auto* b) { return a->CarId() < b->CarId(); });
}

void StaticDataObjects::LoadLevelData() {
    Levels.clear();
    for (const std::string& name : Assets::TemplatesIn("Levels/"))
        if (const CatalogueArena* arena = EntryOf<CatalogueArena>(name)) Levels.push_back(arena);
}

// A folder with more of one side than of the other fills the lists as it is; neither is cut to half the folder.
void StaticDataObjects::LoadCarThumbnails() {
    CarThumbsBlue.clear();
    CarThumbsRed.clear();
    for (const std::string& name : Assets::TemplatesIn("CarThumbnailsGenerated/")) {
        const Template* portrait = Assets::FindTemplate(name);
        if (!portrait) continue;
        (name.find("blue") != std::string::npos ? CarThumbsBlue : CarThumbsRed).push_back(portrait);
    }
}

}  // namespace kelto
