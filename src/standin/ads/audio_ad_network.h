#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "platform/audio_ad_network.h"
#include "standin/common/stand_in.h"

namespace standin {

struct AudioAdOptions {
  Answering initialize;
  /// Of each placement's next ad. After a failure the placement stays empty.
  Answering load;
  /// A failure is reported as a failed show.
  Answering show;
  double payableAmount = 0.002;

  void Fields(hx::FieldList& field) {
    field("initialize", initialize)("load", load)("show", show)("payableAmount", payableAmount);
  }
  void Check() const { RequireAtLeast("payableAmount", payableAmount, 0); }
};

/// Plays a jingle as its ad, under a marked icon or strip ("AudioAd") that takes no input.
class AudioAdNetwork final : public StandInWith<AudioAdOptions>, public platform::AudioAdNetwork {
 public:
  using Text = const std::string&;

  void Initialize(Text applicationKey) override;
  void SetDoNotSell(bool doNotSell) override { Record("SetDoNotSell", {{"value", doNotSell}}); }
  void SetLogging(bool enabled) override { Record("SetLogging", {{"enabled", enabled}}); }
  void SetPublisherUserId(Text userId) override { Record("SetPublisherUserId", {{"id", userId}}); }
  void SetExtendedUserId(Text source, Text id) override {
    Record("SetExtendedUserId", {{source, id}});
  }
  void SetAppPaused(bool paused) override;

  platform::AudioPlacementEvents& CreatePlacement(platform::AudioAdKind kind, Text id) override;
  void SetIconPosition(Text id, platform::IconAnchor anchor, int x, int y) override;
  void SetIconSize(Text id, int size) override { _placements[id].size = size; }

  bool IsAdAvailable(Text id) const override;
  bool IsAnyAdPlaying() const override { return !_currentId.empty() && !_isSuspended; }
  void ShowAd(Text id) override;
  void SuspendAd(Text id) override;
  void ResumeAd(Text id) override;
  void RemoveAd(Text id) override;

 private:
  struct Placement {
    platform::AudioAdKind kind{};
    platform::AudioPlacementEvents events;
    platform::IconAnchor anchor = platform::IconAnchor::BottomCenter;
    /// Clear of the mediation's banner until it is set.
    hx::Vec2 offset{0, 50};
    int size = 80;
    bool isAvailable = false;
  };

  void LoadNextAd(Text id);
  hx::Routine Play(std::string id);
  void Draw(const Placement& placement);
  void ApplyHolds();
  void Stop();
  void Close(const char* reason);

  std::map<std::string, Placement> _placements;
  bool _isStarted = false;
  bool _isAppPaused = false;

  // The ad that is playing or suspended.
  std::string _currentId;
  bool _isSuspended = false;
  hx::RoutineHandle _playback;
  hx::Ref<hx::AudioSource> _source;
  hx::Ref<hx::Object> _view;
};

}  // namespace standin
