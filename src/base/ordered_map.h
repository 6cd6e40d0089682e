#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hx {

/// A text-keyed map that keeps insertion order. Small maps are searched in order; from a few
/// dozen entries on, a hash index keeps lookups constant, since a JSON object from outside may
/// have a million keys.
template <class Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
  }

  const Value* Find(std::string_view key) const {
    const size_t index = IndexOf(key);
    return index == kNowhere ? nullptr : &_entries[index].second;
  }
  Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  /// Appends a default value when the key is new.
  Value& operator[](std::string_view key) {
    if (Value* value = Find(key)) return *value;
    _entries.emplace_back(std::string(key), Value());
    Index(_entries.size() - 1);
    return _entries.back().second;
  }
  /// A key that exists keeps its place.
  void Set(std::string_view key, Value value) { (*this)[key] = std::move(value); }

  bool Remove(std::string_view key) {
    const size_t index = IndexOf(key);
    if (index == kNowhere) return false;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
    Reindex();  // the erase moved every later entry anyway
    return true;
  }

  void clear() {
    _entries.clear();
    _slots.clear();
  }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  // Keys must not be changed through these: the index would no longer find them.
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  static constexpr size_t kNowhere = SIZE_MAX;
  static constexpr uint32_t kFree = UINT32_MAX;
  /// Below this, searching in order is as fast as hashing and costs no memory.
  static constexpr size_t kIndexedFrom = 32;

  static size_t HashOf(std::string_view key) { return std::hash<std::string_view>()(key); }

  size_t IndexOf(std::string_view key) const {
    if (_slots.empty()) {
      for (size_t index = 0; index < _entries.size(); ++index) {
        if (_entries[index].first == key) return index;
      }
      return kNowhere;
    }
    const size_t mask = _slots.size() - 1;
    for (size_t slot = HashOf(key) & mask; _slots[slot] != kFree; slot = (slot + 1) & mask) {
      if (_entries[_slots[slot]].first == key) return _slots[slot];
    }
    return kNowhere;
  }

  /// Enters a new entry in the index, which grows to stay at most half full.
  void Index(size_t index) {
    if (_entries.size() < kIndexedFrom) return;
    if (_slots.size() < 2 * _entries.size()) return Reindex();
    Place(index);
  }

  void Reindex() {
    _slots.clear();
    if (_entries.size() < kIndexedFrom) return;
    size_t capacity = 64;
    while (capacity < 4 * _entries.size()) capacity *= 2;
    _slots.assign(capacity, kFree);
    for (size_t index = 0; index < _entries.size(); ++index) Place(index);
  }

  void Place(size_t index) {
    const size_t mask = _slots.size() - 1;
    size_t slot = HashOf(_entries[index].first) & mask;
    while (_slots[slot] != kFree) slot = (slot + 1) & mask;
    _slots[slot] = static_cast<uint32_t>(index);
  }

  std::vector<Entry> _entries;
  /// Positions in `_entries` by the hash of their key; empty while the map is small.
  std::vector<uint32_t> _slots;
};

}  // namespace hx
