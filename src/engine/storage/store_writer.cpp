/*
 * Moves staged settings to the file on a background thread. Stage copies values under the lock;
 * the thread gathers them by key and writes them with the lock released, so that a slow disk does
 * not hold up the staging side. Sync and the destructor cut the thread's rests short.
 */
#include "engine/storage/store_writer.h"

#include "base/log.h"

namespace hx {
namespace {

constexpr std::chrono::milliseconds kRestAfterWrite{50};
constexpr std::chrono::milliseconds kRestAfterFailure{1000};

}  // namespace

StoreWriter::StoreWriter(StoreFile file) : _file(std::move(file)), _thread([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
  // The thread stops without writing what is left, so the sync has to come before the flag.
  Sync();
  {
    const std::lock_guard lock(_lock);
    _stopping = true;
  }
  _changed.notify_all();
  _thread.join();
}

void StoreWriter::Stage(std::span<StoreEntry* const> changed) {
  const std::lock_guard lock(_lock);
  for (StoreEntry* entry : changed) {
    entry->staged = entry->value;
    if (!std::exchange(entry->isStaged, true)) _staged.push_back(entry);
  }
  // A resting writer looks again by itself, which spares most frames a system call.
  if (std::exchange(_isIdle, false)) _changed.notify_all();
}

bool StoreWriter::Sync() {
  std::unique_lock lock(_lock);
  _syncWanted = true;
  _changed.notify_all();
  _changed.wait(lock, [this] { return !_syncWanted; });
  return _syncReachedDisk;
}

void StoreWriter::Run() {
  const auto isUrgent = [this] { return _syncWanted || _stopping; };
  std::unique_lock lock(_lock);
  while (true) {
    // Changes left over from a failed write also end this wait, so they are tried again without a
    // new Stage.
    _changed.wait(lock, [&] {
      _isIdle = _staged.empty() && _unsaved.empty();
      return !_isIdle || isUrgent();
    });
    if (_stopping) return;
    for (StoreEntry* entry : _staged) {
      // Where a 3 could not be written and a 5 has come since, only the 5 remains.
      _unsaved[std::string(entry->key)] = entry->staged;
      entry->isStaged = false;
    }
    _staged.clear();

    // Read before the lock is released: a sync asked for during a write that is not durable stays
    // wanted, ends the rest below at once and gets a durable write of its own.
    const bool durable = _syncWanted;
    lock.unlock();
    TryWrite(durable);
    lock.lock();
    if (durable) {
      _syncReachedDisk = _unsaved.empty();
      _syncWanted = false;
      _changed.notify_all();
    }
    _changed.wait_for(lock, _isFailing ? kRestAfterFailure : kRestAfterWrite, isUrgent);
  }
}

void StoreWriter::TryWrite(bool durable) {
  try {
    _file.Write(_unsaved, durable);
    _unsaved.clear();
    if (std::exchange(_isFailing, false)) Log::Info("Progress is being saved again");
  } catch (const StoreFile::Error& error) {
    if (std::exchange(_isFailing, true)) return;
    Log::Error("Progress could not be saved ({}); the game will keep trying", error.what());
  }
}

}  // namespace hx
