#pragma once

#include <string>

#include "sdk/core/bk_meta_component_config.h"

namespace BriskoSDK {

class RateUsHandler;

/// Asks a sampled share of players, once they have played enough, to rate the app in the store's
/// own prompt. Every value is off until configuration sets it, so by default nobody is asked.
class RateUs final : public BKMetaComponentConfig {
 public:
  /// Checks once, two seconds after start, counting one event.
  bool isTriggerOnStart = false;
  bool isSaveEventCountingBetweenSessions = false;
  /// The share of players, 0 to 100, who may be asked.
  int userPercentage = 0;
  /// Seconds after start, and after each prompt, before the prompt may show.
  int showAfterSeconds = 0;
  int showAfterEvents = 0;
  // Read by nothing, but part of the remote record
  bool showNativeEnabled = false;
  int showNativeReviewAfterHours = 0;
  std::string appStoreId;

  void Fields(hx::FieldList& field) override;

  hx::Ref<RateUsHandler> GetHandler() const;
  void ShowReviewNow() const;
  void ShowStore() const;
};

}  // namespace BriskoSDK
