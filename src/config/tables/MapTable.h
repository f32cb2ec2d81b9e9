#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace orvane {

// Rows in file order and by id. It never changes, so pointers to its rows stay valid for the run.
template <class Row>
class MapTable {
 public:
  // Throws std::invalid_argument when two rows share an id.
  explicit MapTable(std::vector<Row> rows) : m_DataList(std::move(rows)) {
    for (const Row& row : m_DataList) {
      if (!m_DataMap.emplace(row.Id, &row).second) {
        throw std::invalid_argument(fmt::format("two rows have the id {}", row.Id));
      }
    }
  }
  MapTable(const MapTable&) = delete;
  MapTable& operator=(const MapTable&) = delete;

  const std::vector<Row>& DataList() const { return m_DataList; }
  const std::unordered_map<int, const Row*>& DataMap() const { return m_DataMap; }
  int Count() const { return static_cast<int>(m_DataList.size()); }
  // The nearest position that holds a row.
  int ClampPosition(int position) const { return std::max(0, std::min(position, Count() - 1)); }

  // Throws std::out_of_range for an absent id.
  const Row& Get(int id) const {
    if (const Row* row = GetOrDefault(id)) return *row;
    throw std::out_of_range(fmt::format("no row has the id {}", id));
  }
  const Row& operator[](int id) const { return Get(id); }

  const Row* GetOrDefault(int id) const {
    const auto found = m_DataMap.find(id);
    return found == m_DataMap.end() ? nullptr : found->second;
  }

  // The first row in file order whose `field` equals `value`, or null.
  template <class Field>
  const Row* FindFirst(Field Row::* field, const auto& value) const {
    for (const Row& row : m_DataList) {
      if (row.*field == value) return &row;
    }
    return nullptr;
  }

 private:
  std::vector<Row> m_DataList;
  std::unordered_map<int, const Row*> m_DataMap;
};

}  // namespace orvane
