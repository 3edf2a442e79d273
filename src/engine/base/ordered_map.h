#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qb {

// A small map that is walked in insertion order, also after removals. Look-up is linear. Adding or removing an entry
// moves the others, so walk Keys() or Values() when the loop's body might do either.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> list) : entries(list) {}

  int Count() const { return static_cast<int>(entries.size()); }
  bool IsEmpty() const { return entries.empty(); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  // Throws for a key that is not there.
  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("the map has no such key");
  }
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  // Appends a default value for a key that is not there.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : entries.emplace_back(key, Value()).second;
  }

  bool Remove(const Key& key) {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    if (found == entries.end()) return false;
    entries.erase(found);
    return true;
  }
  void Clear() { entries.clear(); }

  std::vector<Key> Keys() const { return Column(&Entry::first); }
  std::vector<Value> Values() const { return Column(&Entry::second); }

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  template <class T>
  std::vector<T> Column(T Entry::*member) const {
    std::vector<T> column;
    column.reserve(entries.size());
    for (const Entry& entry : entries) column.push_back(entry.*member);
    return column;
  }

  std::vector<Entry> entries;
};

}  // namespace qb
