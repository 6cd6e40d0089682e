/*
 * Keeps the settings in memory and serves the free functions from there, so that reading or
 * setting one does not wait for the disk. A set marks its entry as changed, and the changes go to
 * the writer together at the end of a frame, on a pause between frames, on quitting or when the
 * store ends. A flush only leaves a request, which the end of the frame carries out. Without a
 * writer, changes stay in memory.
 */
#include "engine/storage/stored.h"

#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/storage/store_folder.h"
#include "engine/storage/store_writer.h"

namespace hx::Stored {
namespace {

// Leaves the writer time to keep the promise of one second.
constexpr double kLongestUnsavedSeconds = 0.9;

// In rising order, since Ask keeps the greater of two requests. Background hands the changes over
// and goes on; Blocking also waits for the disk.
enum class Urgency { None, Background, Blocking };

/// Holds the settings, and decides at the end of which frames the writer gets them.
class Store final : public System {
 public:
  ~Store() override { Save(Urgency::Background); }  // the writer syncs as it ends

  void Open(const std::string& folder) {
    if (_folder) throw std::logic_error("the stored settings are open already");
    folderPath = folder;
    StoredValues values;
    std::optional<StoreFile> file = _folder.emplace(folder).Load(values);
    // Set directly and not through Write, so that what was just loaded does not count as changed.
    for (auto& [key, value] : values) EntryFor(key).value = std::move(value);
    if (file) _writer.emplace(std::move(*file));
  }

  const StoredValue& Read(std::string_view key) const {
    static const StoredValue kMissing;
    const auto found = _entries.find(key);
    return found == _entries.end() ? kMissing : found->second.value;
  }

  // Held is the kind that is stored and Given the kind passed in: text comes as a view, and is
  // copied only if it differs from what is held.
  template <class Held, class Given>
  void Write(std::string_view key, Given value) {
    StoreEntry& entry = EntryFor(key);
    Held* held = std::get_if<Held>(&entry.value);
    if (held && *held == value) return;
    (held ? *held : entry.value.emplace<Held>()) = value;
    // Set by the first change only, so the time limit runs from the oldest change that is waiting.
    if (_changed.empty()) _changedSince = Time::Real();
    if (!std::exchange(entry.isChanged, true)) _changed.push_back(&entry);
  }

  const auto& Entries() const { return _entries; }
  void Ask(Urgency urgency) { _asked = std::max(_asked, urgency); }

  // Covers what was handed over before, not the changes of the current frame, and leaves the
  // result of the last commit as it was.
  void AwaitWriter() {
    if (_writer) _writer->Sync();
  }

  /// A folder that was opened without a writer is one that this launch cannot save to.
  bool CanSave() const { return !_folder || _writer; }
  bool LastCommitReachedDisk() const { return CanSave() && _lastCommitReachedDisk; }

  void EndFrame() override {
    _endedFrame = Time::FrameCount();
    // A change made at 10.0 seconds is handed over by the first frame that ends at 10.9 or later.
    // With no change waiting, an old time may ask as well, but Save then has nothing to stage.
    if (Time::Real() - _changedSince >= kLongestUnsavedSeconds) Ask(Urgency::Background);
    if (_asked != Urgency::None) Save(std::exchange(_asked, Urgency::None));
  }

  void OnPause(bool paused) override {
    if (!paused) return;
    // An ad pauses the app in the middle of a frame, and that frame must not be split.
    if (_endedFrame != Time::FrameCount()) return Ask(Urgency::Blocking);
    // With frame 7 ended and the counter still at 7, the pause fell between frames and saves here.
    // With the counter at 8, EndFrame does it.
    Save(Urgency::Blocking);
  }

  void OnQuit() override { Save(Urgency::Blocking); }

  std::string folderPath;

 private:
  StoreEntry& EntryFor(std::string_view key) {
    auto found = _entries.find(key);
    if (found == _entries.end()) {
      found = _entries.try_emplace(std::string(key)).first;
      // The view points at the map's own key, which stays in place with its entry, as do the
      // pointers that the change list and the writer hold.
      found->second.key = found->first;
    }
    return found->second;
  }

  // A blocking save syncs even with no changes, which makes earlier background writes durable too.
  void Save(Urgency urgency) {
    if (_writer && !_changed.empty()) _writer->Stage(_changed);
    for (StoreEntry* entry : _changed) entry->isChanged = false;
    _changed.clear();
    if (urgency != Urgency::Blocking) return;
    // Without a writer an opened folder could not be read, and nothing reaches it.
    if (_writer) _lastCommitReachedDisk = _writer->Sync();
  }

  std::map<std::string, StoreEntry, std::less<>> _entries;
  std::vector<StoreEntry*> _changed;
  double _changedSince = 0;
  int64_t _endedFrame = 0;
  Urgency _asked = Urgency::None;
  bool _lastCommitReachedDisk = true;
  std::optional<StoreFolder> _folder;
  // Declared last so that it is destroyed first: its final sync still needs the entries, and the
  // folder's lock is to be held until then.
  std::optional<StoreWriter> _writer;
};

Store& TheStore() { return Engine::Use<Store>(); }

template <class Held, class Fallback>
Held Get(std::string_view key, Fallback fallback) {
  // Kinds are not converted: an integer asked for as a float gives the fallback.
  const Held* held = std::get_if<Held>(&TheStore().Read(key));
  return held ? *held : Held(fallback);
}

}  // namespace

void Open(const std::string& folder) { TheStore().Open(folder); }
const std::string& Folder() { return TheStore().folderPath; }

int32_t GetInt(std::string_view key, int32_t fallback) { return Get<int32_t>(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, fallback);
}

void SetInt(std::string_view key, int32_t value) { TheStore().Write<int32_t>(key, value); }
void SetFloat(std::string_view key, float value) { TheStore().Write<float>(key, value); }
void SetString(std::string_view key, std::string_view value) {
  TheStore().Write<std::string>(key, value);
}

bool Has(std::string_view key) {
  return !std::holds_alternative<std::monostate>(TheStore().Read(key));
}

bool Holds(std::string_view key, std::string_view text) {
  const auto* held = std::get_if<std::string>(&TheStore().Read(key));
  return held && *held == text;
}

void Delete(std::string_view key) {
  // The entry stays in the map with an empty value, which the writer turns into a row deletion.
  if (Has(key)) TheStore().Write<std::monostate>(key, std::monostate());
}

void DeleteAll() {
  // Deleting neither adds nor removes map entries, so the loop may go on over them.
  for (const auto& [key, entry] : TheStore().Entries()) Delete(key);
}

void AwaitBackgroundSaves() { TheStore().AwaitWriter(); }
bool LastCommitReachedDisk() { return TheStore().LastCommitReachedDisk(); }
bool CanSave() { return TheStore().CanSave(); }
void Flush() { TheStore().Ask(Urgency::Background); }
// Returns before anything is saved; LastCommitReachedDisk tells of this save only once the frame
// has ended.
void FlushNow() { TheStore().Ask(Urgency::Blocking); }

JsonObject All() {
  JsonObject all;
  // A deleted setting matches none of the three kinds and is left out.
  for (const auto& [key, entry] : TheStore().Entries()) {
    if (const auto* integer = std::get_if<int32_t>(&entry.value)) all.Set(key, *integer);
    if (const auto* real = std::get_if<float>(&entry.value)) all.Set(key, *real);
    if (const auto* text = std::get_if<std::string>(&entry.value)) all.Set(key, *text);
  }
  return all;
}

}  // namespace hx::Stored
