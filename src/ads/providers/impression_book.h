#pragma once

#include <map>
#include <string>

#include "ads/ad_types.h"

namespace BriskoSDK {

/// Gives impressions their ids and keeps their statistics. All impressions of one creative on one
/// ad unit share an id. Every `info` may be null.
class ImpressionBook {
 public:
  static constexpr size_t MAX_FIREBASE_EVENT_PARAMETER_VALUE_LENGTH = 100;

  /// Without this no record is made.
  bool keepsStats = false;

  /// Empty for a null `info`.
  std::string IdOf(const AdInfo& info);
  /// All zero when there is no record.
  AdImpressionStats StatsOf(const AdInfo& info);

  void NoteLoaded(const AdInfo& info);
  void NoteRevenuePaid(const AdInfo& info);
  void NoteClicked(const AdInfo& info);
  void NotePostImpression(const AdInfo& info);

 private:
  AdImpressionStats* Find(const AdInfo& info);
  AdImpressionStats& FindOrCreate(const AdInfo& info, int freeSpaceLoaded);

  std::map<std::string, AdImpressionStats> impressionStats;
  std::map<std::string, std::string> creativeIdToImpressionId;
};

}  // namespace BriskoSDK
