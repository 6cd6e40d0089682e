/*
 * Keys each ad by its ad unit and creative, turns the key into a lasting id, and files click
 * counts and free-space readings under that id. Reading and writing both go through IdOf, so even
 * a lookup with no record behind it fixes the id for later calls.
 */
#include "ads/providers/impression_book.h"

#include "ads/providers/storage_checker.h"
#include "base/random.h"
#include "base/text.h"

namespace BriskoSDK {

using namespace hx;

namespace {

// Negative, so that a failed measurement stays distinct from a full disk, which reads 0.
constexpr int kUnknownSpace = -1;

int FreeMegabytes() {
  const auto storage = StorageChecker::TryGetStorageInfo();
  return storage ? storage->FreeMB() : kUnknownSpace;
}

}  // namespace

std::string ImpressionBook::IdOf(const AdInfo& info) {
  if (!info) return {};
  const std::string key = info->adUnitId + "_" + info->creativeId;
  std::string& id = creativeIdToImpressionId[key];
  if (id.empty()) {
    // The limit applies to the whole id: a key of 90 characters leaves room for the underscore and
    // at most nine characters of the GUID.
    id = (key + "_" + ReplaceAll(NewGuid(), "-", ""))
             .substr(0, MAX_FIREBASE_EVENT_PARAMETER_VALUE_LENGTH);
  }
  return id;
}

AdImpressionStats ImpressionBook::StatsOf(const AdInfo& info) {
  const AdImpressionStats* stats = Find(info);
  return stats ? *stats : AdImpressionStats{};
}

void ImpressionBook::NoteLoaded(const AdInfo& info) {
  if (keepsStats && info) FindOrCreate(info, 0).FreeSpaceLoadedMB = FreeMegabytes();
}

void ImpressionBook::NoteRevenuePaid(const AdInfo& info) {
  if (keepsStats && info) FindOrCreate(info, kUnknownSpace).FreeSpaceHiddenMB = FreeMegabytes();
}

void ImpressionBook::NoteClicked(const AdInfo& info) {
  AdImpressionStats* stats = Find(info);
  if (stats) ++stats->ClickCount;
  if (!keepsStats || !info) return;
  if (stats) {
    stats->FreeSpaceHiddenMB = FreeMegabytes();
  } else {
    FindOrCreate(info, FreeMegabytes());
  }
}

void ImpressionBook::NotePostImpression(const AdInfo& info) {
  AdImpressionStats* stats = keepsStats ? Find(info) : nullptr;
  if (stats) stats->FreeSpacePostImpressionMB = FreeMegabytes();
}

AdImpressionStats* ImpressionBook::Find(const AdInfo& info) {
  const auto entry = impressionStats.find(IdOf(info));
  return entry == impressionStats.end() ? nullptr : &entry->second;
}

AdImpressionStats& ImpressionBook::FindOrCreate(const AdInfo& info, int freeSpaceLoaded) {
  const std::string id = IdOf(info);
  // An existing record is kept as it is, clicks included; `freeSpaceLoaded` counts only for a new
  // one.
  return impressionStats.try_emplace(id, AdImpressionStats{0, id, freeSpaceLoaded}).first->second;
}

}  // namespace BriskoSDK
