/*
 * Keeps key and value pairs in one vector, so iteration follows insertion and removal closes the
 * gap without reordering. Add, operator[], At and Contains all rest on Find, and both ways of
 * inserting look first, which keeps each key single.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orvane {

// A small dictionary that keeps its insertion order. Lookups are linear.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    // Going through Add makes a key repeated in the list throw.
    for (const Entry& entry : entries) Add(entry.first, entry.second);
  }

  // Throws std::invalid_argument when the key is present.
  void Add(Key key, Value value) {
    if (Contains(key)) throw std::invalid_argument("the dictionary already holds this key");
    m_Entries.emplace_back(std::move(key), std::move(value));
  }

  Value& operator[](const Key& key) {
    Value* value = Find(key);
    // A missing key is appended with a default value. The reference lasts only until the vector
    // next reallocates or shifts its entries.
    return value ? *value : m_Entries.emplace_back(key, Value{}).second;
  }

  // Throws std::out_of_range when the key is absent.
  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("the dictionary does not hold this key");
  }

  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(m_Entries, key, &Entry::first);
    return found == m_Entries.end() ? nullptr : &found->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  bool Remove(const Key& key) {
    // The key is captured by copy because the caller's reference may point into an entry that
    // erasing overwrites.
    return std::erase_if(m_Entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void Clear() { m_Entries.clear(); }

  size_t size() const { return m_Entries.size(); }
  bool empty() const { return m_Entries.empty(); }
  auto begin() { return m_Entries.begin(); }
  auto end() { return m_Entries.end(); }
  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }

  // Order counts: the same pairs inserted in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> m_Entries;
};

}  // namespace orvane
