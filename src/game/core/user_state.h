#pragma once

/// Where the round stands.
enum class UserState {
  /// No round is running.
  WAITTING = 0,
  PLAYING = 1,
  /// The level is won.
  EVENT = 2,
  /// The locked-skin popup covers the game.
  ADING = 3,
  /// The ball died and the fail panel is open.
  DEAD = 4,
};
