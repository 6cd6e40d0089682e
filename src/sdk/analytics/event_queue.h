#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace BriskoSDK {

/// The events that the rewards platform has not confirmed yet, oldest first, kept across launches.
/// Delivery is at least once: an event whose answer comes late is sent again.
class EventQueue {
 public:
  static constexpr const char* kStorageKey = "Analytics_EventQueue";
  /// Beyond this the oldest events are dropped.
  static constexpr size_t kCapacity = 5000;

  /// Reads the stored queue, once.
  void LoadEventQueue();
  /// Adds an event's JSON text and stores the queue.
  void Append(std::string eventJson);
  size_t Count() const { return _events.size(); }

  /// One pass over the queue, one event at a time, unless a pass is running already.
  hx::Routine TryProcessQueue();
  /// Whether the backend client is past its status call and the network is reachable.
  static bool IsReadyToSend();

 private:
  struct Entry {
    /// Rises through the queue, so that a pass keeps its place when old events are dropped.
    uint64_t number = 0;
    std::string json;
    bool isSent = false;
  };

  hx::Routine ProcessAllEvents();
  Entry* FirstFrom(uint64_t number);
  void SaveEventQueue() const;

  std::deque<Entry> _events;
  uint64_t _nextNumber = 0;
  bool _isLoaded = false;
  bool _isProcessingQueue = false;
};

}  // namespace BriskoSDK
