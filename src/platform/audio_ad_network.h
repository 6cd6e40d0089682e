#pragma once

#include <string>

#include "base/event.h"

namespace platform {

enum class AudioAdKind { Banner, RewardedBanner, Icon, RewardedIcon };

/// Row by row from the top left.
enum class IconAnchor {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Centered,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

/// The events of one audio placement.
struct AudioPlacementEvents {
  hx::Event<bool> availabilityChanged;
  hx::Event<> shown;
  /// Carries the reason's name.
  hx::Event<const std::string&> closed;
  /// Carries the placement's id, its kind and the payable amount.
  hx::Event<const std::string&, AudioAdKind, double> impression;
  /// Carries the reason's name and a description.
  hx::Event<const std::string&, const std::string&> showFailed;
};

/// The SDK that plays short audio ads over the game, each with a small icon or banner. Placements
/// may be created before or without a start; nothing is available until it has started.
class AudioAdNetwork {
 public:
  virtual ~AudioAdNetwork() = default;

  virtual void Initialize(const std::string& applicationKey) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetLogging(bool enabled) = 0;
  virtual void SetPublisherUserId(const std::string& userId) = 0;
  virtual void SetExtendedUserId(const std::string& source, const std::string& id) = 0;
  virtual void SetAppPaused(bool paused) = 0;

  virtual AudioPlacementEvents& CreatePlacement(AudioAdKind kind, const std::string& id) = 0;
  /// Offsets point inwards. They and the size are in density-independent pixels.
  virtual void SetIconPosition(const std::string& id, IconAnchor anchor, int x, int y) = 0;
  virtual void SetIconSize(const std::string& id, int size) = 0;

  virtual bool IsAdAvailable(const std::string& id) const = 0;
  /// A suspended ad is not playing.
  virtual bool IsAnyAdPlaying() const = 0;
  virtual void ShowAd(const std::string& id) = 0;
  virtual void SuspendAd(const std::string& id) = 0;
  virtual void ResumeAd(const std::string& id) = 0;
  virtual void RemoveAd(const std::string& id) = 0;
};

}  // namespace platform
