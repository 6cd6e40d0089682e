#pragma once

#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/storage/store_file.h"

namespace hx {

/// A setting in memory. It never moves or goes away while the writer exists.
struct StoreEntry {
  std::string_view key;
  StoredValue value;
  bool isChanged = false;
  // The writer's side, under its lock: the value as of the last frame that was handed over.
  StoredValue staged;
  bool isStaged = false;
};

/// Saves frames on a thread of its own. Those that come in quick succession share a transaction,
/// and a write that fails is tried again together with whatever came after it.
class StoreWriter {
 public:
  explicit StoreWriter(StoreFile file);
  ~StoreWriter();

  /// Takes over the changes of whole frames.
  void Stage(std::span<StoreEntry* const> changed);
  /// Waits until all that was staged is on the disk, or the attempt has failed, and tells which.
  bool Sync();

 private:
  void Run();
  void TryWrite(bool durable);

  // The thread's own.
  StoreFile _file;
  StoredValues _unsaved;
  bool _isFailing = false;

  std::mutex _lock;
  std::condition_variable _changed;
  std::vector<StoreEntry*> _staged;
  bool _isIdle = false;
  bool _syncWanted = false;
  bool _syncReachedDisk = true;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace hx
