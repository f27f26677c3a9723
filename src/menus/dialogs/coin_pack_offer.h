#pragma once

namespace kelto {

/// The dialog of the store's coin packs, as the menus open it from the dialog queue
/// (`DialogManager::GetDialog<CoinPackOffer>`) without knowing the store. The store's coin pack dialog is one.
class CoinPackOffer {
public:
    virtual ~CoinPackOffer() = default;
    virtual void ShowCoinPacks() = 0;
};

}  // namespace kelto
