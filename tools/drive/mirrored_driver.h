#pragma once

namespace kelto::drive {

/// With both sides driven by the computer, player 1's car gets the sport's opponent seen in a mirror, as the game's
/// own opponents only play from the right; and the contest is made even: strength 15 for both, and a low one for
/// tournaments. From the call on, for every car the match builds, until it is called with false.
void MirrorPlayerOneOpponent(bool on);

}  // namespace kelto::drive
