/*
 * Shows the catalogue's arenas as a scrolling picker with a random item in front, and writes the
 * choice to the match settings. CreateList filters and sorts the arenas, CreateCell builds the
 * cell for an index, and ItemSelected records the choice and updates name, icon and buy button.
 * Item 0 is the random one, so item n stands for _arenas[n - 1]. Owned arenas sort first, so a
 * purchase changes the order and the list is rebuilt before the bought arena is looked up.
 */
#include "menus/versus/arena_scroll_view.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/data/static_data_objects.h"
#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "engine/animation/animator.h"
#include "engine/app/application.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "match/arena/arena.h"
#include "menus/screens/menu_handler.h"
#include "menus/versus/car_selection_scroll_view_item.h"
#include "menus/versus/picker_purchase.h"
#include "menus/versus/sport_theme_icon_script.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(ArenaScrollView);

namespace {
// matchSettings.level shares one range of numbers: a positive arena id, 0 for any arena, and -2
// down to -7 for the sports. The picker skips -1.
constexpr int AnyArena = 0;
constexpr int FirstSportCode = -2, LastSportCode = -7;
constexpr int ArenaPrice = 1000;  // coins

// Accepts null, so that calls can be nested without a test at each level.
SceneObject* FirstChild(const SceneObject* object) {
    return object && !object->Children().empty() ? object->Children().front() : nullptr;
}
}  // namespace

void ArenaScrollView::Describe(Type<ArenaScrollView>& type) {
    type.Field("themeIconScript", &ArenaScrollView::themeIconScript)
        .Operation("OnClickTheme", &ArenaScrollView::OnClickTheme)
        .Operation("BuyCurrent", &ArenaScrollView::BuyCurrent);
}

// A result of 0 means that no price is known, and the picker then shows "No Price Found": 110
// costs 1000, 109 gives 0.
int ArenaScrollView::Price(int id) {
    const bool sold = id == 51 || id == 52 || id == 95 || id == 98 || id == 101 || (id >= 103 && id <= 108) ||
                      id == 110 || (id >= 112 && id <= 119) || id == 121 || (id >= 123 && id <= 142);
    return sold ? ArenaPrice : 0;
}

bool ArenaScrollView::Owns(int id) const {
    const GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return false;
    const auto& owned = game->PlayerData().openLevelIds;
    return owned && owned->Contains(id);
}

// "levels/level<id>" when the arena has its own picture, else the shared one of its sport, else the plain pitch.
std::string ArenaScrollView::SpriteOf(const Arena& arena) {
    // With no application to search for sprites, the arena's own name is returned unchecked.
    const Application* app = Application::Current();
    const std::string own = "levels/level" + std::to_string(arena.id);
    if (!app || app->Sprites().Find(own)) return own;
    std::string sport = "levels/theme_" + std::string(EnumName(arena.theme));
    std::transform(sport.begin(), sport.end(), sport.begin(), [](unsigned char c) { return std::tolower(c); });
    return app->Sprites().Find(sport) ? sport : std::string("levels/arena");
}

void ArenaScrollView::CreateList() {
    Handler();
    _arenas.clear();
    for (const CatalogueArena* entry : StaticDataObjects::Levels)
        if (const auto* arena = dynamic_cast<const Arena*>(entry); arena && arena->unlockedBy != UnlockedBy::None)
            _arenas.push_back(arena);
    // Owned arenas come first, then the higher theme value, then the lower id. An owned arena 103
    // thus stands before an unowned 51, whatever their themes.
    std::stable_sort(_arenas.begin(), _arenas.end(), [this](const Arena* x, const Arena* y) {
        const bool ownsX = Owns(x->id), ownsY = Owns(y->id);
        if (ownsX != ownsY) return ownsX;
        if (x->theme != y->theme) return x->theme > y->theme;
        return x->id < y->id;
    });
    itemCount = static_cast<int>(_arenas.size()) + 1;
    ItemCountChanged();
    SetListener(this);
    SetCurrentItem(0);
    _randomTheme = AnyArena;
    UpdateIcon(AnyArena);
}

std::vector<int> ArenaScrollView::ListedIds() const {
    std::vector<int> ids;
    for (const Arena* arena : _arenas) ids.push_back(arena->id);
    return ids;
}

SceneObject* ArenaScrollView::CreateCell(int index) {
    if (!cellTemplate) return nullptr;
    SceneObject& made = Assets::Instantiate(*cellTemplate, {}, &Owner());
    auto* cell = made.Get<CarSelectionScrollViewItem>();
    if (!cell) {
        Log::Fault("A picker's cell template has no CarSelectionScrollViewItem");
        return &made;
    }
    if (index == 0) {
        // The random item gets the pictures of owned arenas alone; with none owned it gets an
        // empty list.
        std::vector<std::string> sprites;
        for (const Arena* arena : _arenas)
            if (Owns(arena->id)) sprites.push_back(SpriteOf(*arena));
        cell->CreateScrollViewItem(LocalizationManager::Text("random"), sprites, false, sprites.size() > 1, false,
                                   ItemType::Level, true, 0);
    } else {
        const Arena& arena = *_arenas[index - 1];
        const bool owned = Owns(arena.id);
        cell->CreateScrollViewItem(LocalizationManager::Text(arena.nameKey), {SpriteOf(arena)},
                                   !owned && arena.unlockedBy == UnlockedBy::Achievement, false, !owned,
                                   ItemType::Level, true, arena.id);
    }
    if (cell->trophyImage && cell->trophyLabel) {
        cell->trophyImage->SetActive(false);
        cell->trophyLabel->SetActive(false);
    }
    return &made;
}

void ArenaScrollView::ItemSelected(SceneObject& item, ScrollViewBehavior&) {
    auto* cell = item.Get<CarSelectionScrollViewItem>();
    if (!cell) return;
    _current = Ref<CarSelectionScrollViewItem>(cell);
    // Written for a locked arena too; _unlockedItemSelected, set below, tells whether the choice
    // may be used.
    if (GameManager* game = GameManager::Instance()) game->matchSettings.level = cell->objectId;
    _randomTheme = AnyArena;
    _unlockedItemSelected = cell->objectId == 0 || Owns(cell->objectId);
    Text* label = currentItemName.Get();
    if (label) label->text = cell->ItemName();
    UpdateIcon(cell->objectId);
    // Raises the first letter if it is a plain a to z, as in "beach" to "Beach"; other scripts and
    // empty names stay as they are.
    if (label && !label->text.empty() && label->text[0] >= 'a' && label->text[0] <= 'z')
        label->text[0] = static_cast<char>(label->text[0] - 'a' + 'A');
    if (_unlockedItemSelected) {
        ShowBuyButton(false);
    } else {
        // The price sits on the picture's lower edge, so a locked arena is still named under it.
        ShowBuyButton(true);
        // The buy button is the first child of the label's object, and the price text is on the
        // button's own first child. Another order of children in the scene would break this
        // lookup.
        if (SceneObject* price = FirstChild(FirstChild(label ? &label->Owner() : nullptr)))
            if (auto* text = price->Get<Text>())
                text->text = Price(cell->objectId) > 0 ? std::to_string(Price(cell->objectId)) : "No Price Found";
    }
    if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("char_swap", 0.4f, 1, 0, true);
}

void ArenaScrollView::ShowBuyButton(bool show) {
    PickerScrollView::ShowBuyButton(FirstChild(currentItemName ? &currentItemName->Owner() : nullptr), show);
}

void ArenaScrollView::UpdateIcon(int id) {
    SportThemeIconScript* icon = themeIconScript.Get();
    if (!icon) return;
    // The order of the tests matters: 0 and the sport codes are not owned ids and would otherwise
    // show as locked. An owned arena missing from the list leaves the icon as it was.
    if (id <= 0) return icon->ChangeImage(LevelTheme::Random, id);
    if (!Owns(id)) return icon->ChangeImage(LevelTheme::Locked);
    for (const Arena* arena : _arenas)
        if (arena->id == id) return icon->ChangeImage(arena->theme);
}

// Works while level is 0 or below, that is on the random item. Clicks go 0, -2, -3 and so on to
// -7; the next step, -8, lies below the last code and returns to 0.
void ArenaScrollView::OnClickTheme() {
    GameManager* game = GameManager::Instance();
    if (!game || game->matchSettings.level > 0) return;
    int next = _randomTheme - 1;
    if (next == -1) next = FirstSportCode;
    if (next < LastSportCode) next = AnyArena;
    _randomTheme = next;
    UpdateIcon(_randomTheme);
    game->matchSettings.level = _randomTheme;
}

void ArenaScrollView::BuyCurrent() {
    int id = 0;
    std::optional<PickerPurchase> offer = LockedPurchase(&Price, id);
    if (!offer) return;
    PickerPurchase& purchase = *offer;
    purchase.confirmationKey = "new_arena";
    // The id is captured by value, since the purchase can run after this method has returned. For
    // the same reason afterBuy holds the picker by a Ref and tests it.
    purchase.buy = [id] {
        GameManager* game = GameManager::Instance();
        return game && game->BuyLevel(id);
    };
    purchase.afterBuy = [self = Ref<ArenaScrollView>(this), id] {
        if (!self) return;
        self->_unlockedItemSelected = true;
        self->Refresh();
        // Read after Refresh, as the bought arena has moved among the owned ones. With ids 7, 12,
        // 51 and 12 just bought, it is found at 1 and item 2 is shown; an id not found leads to
        // the last item.
        const std::vector<int> ids = self->ListedIds();
        const auto at = std::find(ids.begin(), ids.end(), id);
        self->GoToItem(at == ids.end() ? self->ItemCount() - 1 : static_cast<int>(at - ids.begin()) + 1);
    };
    purchase.Offer(*this, Handler());
}

void ArenaScrollView::Refresh() {
    ScrollViewBehavior::Refresh();
    // Cells are dropped before the list is built again, as they were made for the old order.
    ForgetCells();
    CreateList();
    SetCurrentItem(0);
    // The list shows the random item again, so the match settings say so too.
    if (GameManager* game = GameManager::Instance()) game->matchSettings.level = 0;
    // A cached cell still marked locked is switched over in place when its arena is now owned.
    for (auto& [index, made] : _itemCache)
        if (auto* cell = made ? made->Get<CarSelectionScrollViewItem>() : nullptr;
            cell && cell->isLocked && Owns(cell->objectId)) {
            cell->isLocked = false;
            cell->ShowOwned();
        }
}

}  // namespace kelto
