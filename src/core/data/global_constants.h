#pragma once

namespace kelto {

/// Numbers the whole game shares.
namespace GlobalConstants {

inline constexpr float FixedDeltaTime = 0.02f;                  // seconds of a physics step, restored after slow motion
inline constexpr double TyreVelocityRatio = 57.29577951308232;  // degrees a radian, for tyre speeds
inline constexpr double BodyRotationSpeedRatio = 70;
inline constexpr double BodyTorqueRatio = 2;
inline constexpr float LevelWidthInPixels = 454;  // an arena in layout units
inline constexpr float LevelHeightInPixels = 307;
inline constexpr float DefaultMinWaterLevel = 50;
inline constexpr float DefaultMaxWaterLevel = 230;
inline constexpr int FBLikeRewardAmount = 200;  // coins, once, for liking the game's page

}  // namespace GlobalConstants
}  // namespace kelto
