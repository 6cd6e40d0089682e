#pragma once

#include <optional>

#include "base/callback.h"
#include "engine/scene/routine.h"
#include "sdk/core/bk_meta_component_config.h"

namespace BriskoSDK {

class CoreService;
class ScoreStatSenderHandler;

/// What is reported of a finished level. Values that are absent are left out of the query.
struct ScoreSubmission {
  std::optional<int> score;
  std::optional<int> amount;
  std::optional<bool> isNewRecord;
  std::optional<bool> isBoss;
  std::optional<int> milestone;
  hx::Callback<void(bool sent)> onComplete;
};

/// The meta component that reports scores to the platform, so that the player earns for them.
class ScoreStatSender final : public BKMetaComponentConfig {
 public:
  /// Whether scores are sent as commands, whose outcome is polled for.
  bool IsSendScoreAsync = false;
  /// Carried along; submissions are not throttled.
  float ThrottleTime = 1;
  /// The least game time between two connectivity checks.
  int InternetCheckSeconds = 300;
  hx::Ref<CoreService> _coreService;

  void Fields(hx::FieldList& field) override;

  /// Sends a score, after a connectivity check if one is due. Offline, the submission waits behind
  /// the no-internet panel, and `onComplete` with it.
  void SubmitData(std::optional<int> score, std::optional<int> amount,
                  std::optional<bool> isNewRecord = {}, std::optional<bool> isBoss = {},
                  std::optional<int> milestone = {}, hx::Callback<void(bool)> onComplete = {});

  /// Empty until the component has started.
  hx::Ref<ScoreStatSenderHandler> GetHandler() const;

 private:
  void Submit(const ScoreSubmission& submission);
  hx::Routine SubmitIfOnline(ScoreSubmission submission);
  void HandOver(const ScoreSubmission& submission) const;

  double lastInternetCheckTime = 0;
};

}  // namespace BriskoSDK
