#pragma once

namespace kelto {

/// The counter of a coin meter, which the game manager hands the coins just gained; the control kit's number
/// counter is one.
class CoinGainCounter {
public:
    virtual ~CoinGainCounter() = default;
    /// Shows the balance less `coins`, then counts `coins` up.
    virtual void CountUpGain(int coins) = 0;
};

}  // namespace kelto
