// Everyday questions to a list. Ids are ints throughout the game, and many come from outside.
#pragma once

#include <algorithm>
#include <iterator>

namespace qb {

[[noreturn]] void ThrowBadIndex(int index, int count);

template <class List>
constexpr int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List>
constexpr bool HasIndex(const List& list, int index) {
  return index >= 0 && index < Count(list);
}

// Throws for an index outside the list.
template <class List>
constexpr decltype(auto) At(List&& list, int index) {
  if (!HasIndex(list, index)) ThrowBadIndex(index, Count(list));
  return list[index];
}

template <class List, class T>
constexpr bool Contains(const List& list, const T& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The first row that `matches`, or null.
template <class List, class Predicate>
constexpr auto* FindIf(List& list, Predicate matches) {
  const auto found = std::find_if(std::begin(list), std::end(list), matches);
  return found == std::end(list) ? nullptr : &*found;
}

// Whether `value` equals one of the others.
template <class T, class... Options>
constexpr bool IsAnyOf(const T& value, const Options&... options) {
  return ((value == options) || ...);
}

}  // namespace qb
