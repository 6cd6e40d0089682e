#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hx {

/// A text-keyed map that keeps insertion order. Lookups are linear: it is for dozens of entries.
template <class Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
  }

  const Value* Find(std::string_view key) const {
    for (const Entry& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  /// Appends a default value when the key is new.
  Value& operator[](std::string_view key) {
    if (Value* value = Find(key)) return *value;
    return _entries.emplace_back(std::string(key), Value()).second;
  }
  /// A key that exists keeps its place.
  void Set(std::string_view key, Value value) { (*this)[key] = std::move(value); }

  bool Remove(std::string_view key) {
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
      if (entry->first != key) continue;
      _entries.erase(entry);
      return true;
    }
    return false;
  }

  void clear() { _entries.clear(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace hx
