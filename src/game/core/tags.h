#pragma once

// The tags by which the game tells segments, decorations and pickups apart.

inline constexpr char TAG_UNTAGGED[] = "Untagged";
/// A deadly segment.
inline constexpr char TAG_FAIL[] = "Fail";
inline constexpr char TAG_FINISH[] = "Finish";

/// Kept only in the space theme, whose third material it takes.
inline constexpr char TAG_CHENSHI[] = "chenshi";
/// Kept only in the city theme.
inline constexpr char TAG_FAIL_0[] = "Fail_0";
inline constexpr char TAG_DRAGONFRUIT[] = "dragonfruit";
inline constexpr char TAG_WALL[] = "wall";
inline constexpr char TAG_WINDOW[] = "window";
inline constexpr char TAG_FENCE[] = "fence";
inline constexpr char TAG_WARNING_LABELS[] = "warning labels";
inline constexpr char TAG_MINER_LAMP[] = "miner lamp";

inline constexpr char TAG_COIN[] = "coin";
inline constexpr char TAG_CROWN[] = "crown";
inline constexpr char TAG_DIAMOND[] = "diamond";
inline constexpr char TAG_BOOST[] = "Boost";
inline constexpr char TAG_FLASH[] = "Flash";
inline constexpr char TAG_PUMPIN[] = "pumpin";
