#pragma once

#include <vector>

#include "engine/base/lists.h"
#include "engine/world/node.h"

namespace qb {

// For lists whose rows are made on demand and then reused by position: the row at `position`, which is built under
// `content` if `rows` does not reach that far yet.
template <class Row>
Row& PooledRow(std::vector<Ref<Row>>& rows, int position, const Template& prefab, Node& content) {
  while (Count(rows) <= position) rows.push_back(Node::Instantiate(prefab, &content).Get<Row>());
  return *rows[position];
}

}  // namespace qb
