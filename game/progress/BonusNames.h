#pragma once
// What the game's records call the credits it pays outside a game's own bets and wins.
namespace velmora::bonus_name {

inline constexpr const char* kDailyBonus = "Daily bonus";
inline constexpr const char* kFirstPlayReward = "First-play reward";
inline constexpr const char* kNotificationsReward = "Notifications reward";
// A game's prizes, when no game's record is open to hold them (its records were set aside, say).
inline constexpr const char* kVideoPrize = "Video prize";
inline constexpr const char* kBonusGame = "Pick-a-Batter";

}  // namespace velmora::bonus_name
