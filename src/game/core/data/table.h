#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qb {

// A fixed sequence of master data. Ids reach the game from profiles and from other players, so reading by position is
// checked: a bad one throws std::out_of_range. Searches give null when nothing matches.
template <class Row>
class Table {
 public:
  using value_type = Row;
  using const_iterator = typename std::vector<Row>::const_iterator;

  Table() = default;
  Table(std::initializer_list<Row> list) : rows(list) {}
  explicit Table(std::vector<Row> list) : rows(std::move(list)) {}

  int Count() const { return static_cast<int>(rows.size()); }
  bool Has(int position) const { return position >= 0 && position < Count(); }

  const Row& operator[](int position) const { return rows[Checked(position)]; }
  Row& operator[](int position) { return rows[Checked(position)]; }
  const Row& operator[](auto kind) const requires std::is_enum_v<decltype(kind)> {
    return (*this)[static_cast<int>(kind)];
  }
  const Row& Last() const { return (*this)[Count() - 1]; }

  bool Contains(const Row& value) const { return std::find(begin(), end(), value) != end(); }

  // The first row that matches.
  const Row* Find(auto matches) const {
    const auto found = std::find_if(begin(), end(), matches);
    return found == end() ? nullptr : &*found;
  }
  const Row* FindById(int id) const {
    return Find([id](const Row& row) { return row.id == id; });
  }

  // Every row that matches, in table order.
  std::vector<const Row*> Where(auto matches) const {
    std::vector<const Row*> found;
    for (const Row& row : rows) {
      if (matches(row)) found.push_back(&row);
    }
    return found;
  }

  const_iterator begin() const { return rows.begin(); }
  const_iterator end() const { return rows.end(); }
  std::size_t size() const { return rows.size(); }
  bool empty() const { return rows.empty(); }
  bool operator==(const Table&) const = default;

 private:
  std::size_t Checked(int position) const {
    if (Has(position)) return static_cast<std::size_t>(position);
    throw std::out_of_range("no row " + std::to_string(position) + " in a table of " + std::to_string(Count()));
  }

  std::vector<Row> rows;
};

}  // namespace qb
