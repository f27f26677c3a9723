#pragma once

namespace kelto::drive {

/// Player 1 as the plainest human: it gets between the ball and its own goal (the blue one, on the left), drives
/// at the ball, waits for a ball in the air ahead of it to come down, and jumps when the ball is overhead. From
/// the call on, for every car the match builds, until it is called with false.
void DrivePlayerOneSimply(bool on);
/// Player 1 as a player out for a challenge's items: it drives at the nearest item showing and jumps for one
/// overhead, and with none showing drives on to the right. Likewise from the call on, until called with false.
void DrivePlayerOneCollecting(bool on);

}  // namespace kelto::drive
