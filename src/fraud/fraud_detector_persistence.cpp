/*
 * Keeps each part of the detector's state under its own key in the key-value store. Getters read
 * the store anew and setters write and flush at once, so separate objects of this class, such as
 * those in the handler and in its analytics, see the same state. The time getters also check what
 * they read, and turn damaged values into none or zero.
 */
#include "fraud/fraud_detector_persistence.h"

#include <charconv>
#include <cmath>

#include "base/numbers.h"
#include "engine/storage/stored.h"

using namespace hx;

namespace BriskoSDK {
namespace {

// Renaming a key loses what installed copies have stored under the old name, such as a running
// block.
constexpr std::string_view kIsBlockedKey = "isClBlock";
constexpr std::string_view kBlockedTimeKey = "ClBlockDT";
constexpr std::string_view kNoMotionTimeKey = "AccumNoMotionTime";
constexpr std::string_view kBlocksCountKey = "ClBCounter";
constexpr std::string_view kCaseIdKey = "FraudCaseId";
constexpr std::string_view kPopupPendingKey = "PopupPending";

void SaveInt(std::string_view key, int value) {
  Stored::SetInt(key, value);
  Stored::Flush();
}

void SaveText(std::string_view key, std::string_view text) {
  Stored::SetString(key, text);
  Stored::Flush();
}

}  // namespace

bool FraudDetectorPersistence::IsBlocked() const { return Stored::GetInt(kIsBlockedKey) == 1; }

void FraudDetectorPersistence::SetIsBlocked(bool isBlocked) { SaveInt(kIsBlockedKey, isBlocked); }

DateTime FraudDetectorPersistence::BlockedTime() const {
  const std::string text = Stored::GetString(kBlockedTimeKey);
  // Accepts a written date as well as the tick count that SetBlockedTime writes. Text that is
  // neither, or a count outside the range of DateTime, reads as no time.
  if (const std::optional<DateTime> time = DateTime::Parse(text)) return time->ToUtc();
  const std::optional<int64_t> ticks = ParseInt64(text);
  if (!ticks || *ticks < 0 || *ticks > DateTime::Max().ticks) return DateTime::Min();
  return {*ticks, DateTime::Zone::Utc};
}

void FraudDetectorPersistence::SetBlockedTime(DateTime time) {
  // The marker for no time is stored as 0 without a conversion, so that no zone offset can shift
  // it.
  const int64_t ticks = time == DateTime::Min() ? 0 : time.ToUtc().ticks;
  // Twenty characters fit the longest int64_t, a minus sign and 19 digits.
  char digits[20];  // written in every frame of a check, so not on the heap
  SaveText(kBlockedTimeKey, {digits, std::to_chars(digits, std::end(digits), ticks).ptr});
}

float FraudDetectorPersistence::AccumulatedNoMotionTime() const {
  const float seconds = Stored::GetFloat(kNoMotionTimeKey);
  // The handler loads this into its timer. NaN or infinity would fail its test against the
  // detection limit and count as time run out.
  return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

void FraudDetectorPersistence::SetAccumulatedNoMotionTime(float seconds) {
  Stored::SetFloat(kNoMotionTimeKey, seconds);
  Stored::Flush();
}

int FraudDetectorPersistence::BlocksCount() const { return Stored::GetInt(kBlocksCountKey); }

void FraudDetectorPersistence::SetBlocksCount(int count) { SaveInt(kBlocksCountKey, count); }

std::string FraudDetectorPersistence::FraudCaseId() const { return Stored::GetString(kCaseIdKey); }

void FraudDetectorPersistence::SetFraudCaseId(const std::string& id) { SaveText(kCaseIdKey, id); }

bool FraudDetectorPersistence::IsPopupPending() const {
  return Stored::GetInt(kPopupPendingKey) == 1;
}

void FraudDetectorPersistence::SetIsPopupPending(bool isPending) {
  SaveInt(kPopupPendingKey, isPending);
}

}  // namespace BriskoSDK
