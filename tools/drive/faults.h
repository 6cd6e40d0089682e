#pragma once

#include <string>
#include <vector>

namespace drive {

/// A way in which the backend or a stand-in misbehaves, set through the settings file and taken
/// back by setting `healthy` at the same place.
struct Fault {
  std::string name;
  std::string pointer;
  /// JSON texts.
  std::string broken;
  std::string healthy;
  /// The game stops on purpose while it lasts, as it does offline, so it is cleared before a
  /// round has to be started.
  bool blocksOnPurpose = false;
};

/// Every fault that a random player may cause: the backend down, failing, slow, hanging or
/// answering rubbish, and each stand-in's requests failing or stalling.
const std::vector<Fault>& KnownFaults();

}  // namespace drive
