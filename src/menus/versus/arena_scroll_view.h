#pragma once
#include <map>
#include <string>
#include <vector>

#include "menus/versus/picker_scroll_view.h"

namespace kelto {

class Arena;
class CarSelectionScrollViewItem;
class MenuHandler;
class SportThemeIconScript;
class Template;

/// The arena picker of the versus screen: the random item, then the owned arenas, then the locked ones, each group
/// by theme (highest first) and id. The centred arena becomes the match's level (0 for any arena); while the random
/// item is centred, the theme button narrows it to one sport (-2 to -7). A locked arena offers itself for coins.
class ArenaScrollView : public PickerScrollView {
public:
    using DescribedBase = PickerScrollView;
    static void Describe(Type<ArenaScrollView>& type);

    void Refresh();
    /// The icon of a level value: an arena id, 0 or a sport's code.
    void UpdateIcon(int id);
    /// Steps the random choice through any arena and the sports, only while the random item or a code is chosen.
    void OnClickTheme();
    void SetKothModeLevels(bool) {}
    /// The buy button's click on a locked arena.
    void BuyCurrent() override;
    std::vector<int> ListedIds() const;
    int RandomTheme() const { return _randomTheme; }

    void ItemSelected(SceneObject& item, ScrollViewBehavior& sender) override;

    /// Coins; none for an arena that cannot be bought.
    static int Price(int id);

private:
    void CreateList() override;
    SceneObject* CreateCell(int index) override;
    bool Owns(int id) const override;
    int ListedCount() const override { return static_cast<int>(_arenas.size()); }
    void ShowBuyButton(bool show);
    static std::string SpriteOf(const Arena& arena);

    Ref<SportThemeIconScript> themeIconScript;

    std::vector<const Arena*> _arenas;  // the catalogue's, which lives as long as the game
    int _randomTheme = 0;
};

}  // namespace kelto
