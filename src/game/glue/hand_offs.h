#pragma once

/// What the round tells the rewards kit. Each call does nothing when its part of the kit is
/// missing.
namespace HandOffs {

/// Whether the player is known to the platform.
bool HasUserId();

void ReportLevelFailed(int level);
/// Tells the event tracker, the score sender, the audio ads and the rate-us prompt, in that order.
void ReportLevelComplete(int level, int runScore);

/// Asks for an early interstitial; the ad manager decides whether one shows.
void ShowEarlyInterstitial();

}  // namespace HandOffs
