#pragma once
#include <functional>
#include <optional>
#include <string>

namespace kelto {

class MenuHandler;
class ScrollViewBehavior;

/// The coin purchase of a locked item in a picker, the same for characters and arenas: too few coins show the
/// out-of-coins popup, else the buy popup asks, and a purchase turns it into its confirmation. The picker takes no
/// touch while a popup of it shows.
struct PickerPurchase {
    std::optional<int> price;        // none: the item cannot be bought
    std::string itemName;            // as the cell shows it
    std::string sprite;              // the popup's picture
    std::string confirmationKey;     // text key of the confirmation's title
    std::function<bool()> buy;       // false when refused
    std::function<void()> afterBuy;  // only after a purchase went through
    bool bypassQueue = false;        // shows at once over whatever shows, at `sortOrder`
    int sortOrder = 0;

    /// Price text of the buy button: the price, or "No Price Found".
    std::string PriceText() const;
    void Offer(ScrollViewBehavior& picker, MenuHandler* handler) const;
};

}  // namespace kelto
