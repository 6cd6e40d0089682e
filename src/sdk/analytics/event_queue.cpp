/*
 * Keeps events as numbered JSON texts in memory, mirrors them to storage and uploads them one at a
 * time. Append stores an event before anything is sent; TryProcessQueue then starts a pass if none
 * is running and the backend and network are ready. A pass goes through the events in order, at
 * most one try each, marks the confirmed ones and removes them together at its end. The rest stay
 * for a later pass.
 */
#include "sdk/analytics/event_queue.h"

#include <algorithm>

#include "base/record.h"
#include "engine/scene/completion.h"
#include "engine/storage/stored.h"
#include "platform/network.h"
#include "platform/services.h"
#include "sdk/core/backend_service.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {
namespace {

constexpr float kAnswerTimeout = 5;
constexpr float kAnswerPollSeconds = 0.1f;

Ref<IBackendService> Backend() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  return root ? root->GetService<IBackendService>(false) : nullptr;
}

JsonObject MembersOf(const std::string& eventJson) {
  const std::optional<Json> event = Json::TryParse(eventJson);
  // Text that is no JSON object is wrapped, so the text broken uploads as {"message": "broken"}.
  return event && event->IsObject() ? event->AsObject() : JsonObject{{"message", eventJson}};
}

/// Whether the platform confirmed the event in time.
Task<bool> Send(JsonObject event) {
  const Completion<bool> outcome;
  const bool isStarted = Guarded("an event upload", [&] {
    Backend()->UploadEvent(
        std::move(event), [outcome] { outcome.Set(true); },
        [outcome](const std::string&) { outcome.Set(false); });
  });
  if (!isStarted) co_return false;
  for (float waited = 0; !outcome.IsDone() && waited < kAnswerTimeout;
       waited += kAnswerPollSeconds) {
    co_await Seconds{kAnswerPollSeconds};
  }
  // No answer in time counts as unsent, so the event stays queued and is sent again later.
  co_return outcome.IsDone() && outcome.Value();
}

}  // namespace

void EventQueue::LoadEventQueue() {
  // Set before reading, so a second call cannot append the stored events twice.
  if (std::exchange(_isLoaded, true)) return;
  const std::string stored = Stored::GetString(kStorageKey);
  if (stored.empty()) return;
  try {
    for (std::string& json : FromJson<std::vector<std::string>>(Json::Parse(stored))) {
      _events.push_back({_nextNumber++, std::move(json)});
    }
  } catch (const JsonError& error) {
    BriskoMeta::LogError(std::string("Failed to load event queue: ") + error.what());
  }
}

void EventQueue::SaveEventQueue() const {
  try {
    JsonArray texts;
    texts.reserve(_events.size());
    for (const Entry& event : _events) texts.emplace_back(event.json);
    Stored::SetString(kStorageKey, Json(std::move(texts)).Dump());
    Stored::Flush();
  } catch (const std::exception& error) {
    BriskoMeta::LogError(std::string("Failed to save event queue: ") + error.what());
  }
}

void EventQueue::Append(std::string eventJson) {
  LoadEventQueue();  // or an early event would overwrite the stored ones
  _events.push_back({_nextNumber++, std::move(eventJson)});
  if (_events.size() > kCapacity) {
    BriskoMeta::LogWarning("The event queue is full: dropping the oldest events");
    _events.erase(_events.begin(), _events.end() - kCapacity);
  }
  SaveEventQueue();
}

bool EventQueue::IsReadyToSend() {
  const Ref<IBackendService> backend = Backend();
  return backend && backend->IsClientInited() && backend->IsStatusComplete() &&
         platform::Get<platform::Network>().GetReachability() != platform::Reachability::None;
}

Routine EventQueue::TryProcessQueue() {
  if (_isProcessingQueue || _events.empty() || !IsReadyToSend()) co_return;
  // Each queued event may start this routine; the flag keeps two passes from sending the same
  // event.
  _isProcessingQueue = true;
  co_await ProcessAllEvents();
  _isProcessingQueue = false;
}

Routine EventQueue::ProcessAllEvents() {
  // Moving past each number means a failed event is not retried in this pass, while events
  // appended during a wait are still reached. With 4, 5 and 7 queued, the search from 6 finds 7.
  for (uint64_t number = 0; IsReadyToSend(); ++number) {
    const Entry* next = FirstFrom(number);
    if (!next) break;
    number = next->number;
    const bool isSent = co_await Send(MembersOf(next->json));
    // Looked up again: the event may have been dropped meanwhile.
    Entry* event = FirstFrom(number);
    // If event 4 was dropped, the search returns 5, which must not take 4's result.
    if (event && event->number == number) event->isSent = isSent;
  }
  if (std::erase_if(_events, [](const Entry& event) { return event.isSent; })) SaveEventQueue();
}

// The binary search needs ascending numbers, which appending at the end and erasing in place
// preserve.
EventQueue::Entry* EventQueue::FirstFrom(uint64_t number) {
  const auto found =
      std::partition_point(_events.begin(), _events.end(),
                           [number](const Entry& event) { return event.number < number; });
  return found == _events.end() ? nullptr : &*found;
}

}  // namespace BriskoSDK
