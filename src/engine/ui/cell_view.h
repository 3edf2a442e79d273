#pragma once

#include <memory>
#include <vector>

#include "engine/base/lists.h"
#include "engine/world/node.h"

namespace qb::ui {

template <class Item, class Context>
class CellView;

// One reusable cell of a `CellView`, on the root of the cell's template.
template <class Item, class Context>
class Cell : public Component {
 public:
  virtual void UpdateContent(const Item& item) = 0;
  // From 0 where a cell enters on the left, through 0.5 in the centre, to 1 where it leaves on the right.
  virtual void UpdatePosition(float position) = 0;

 protected:
  std::shared_ptr<Context> context;  // Shared with the view and its other cells.

 private:
  friend class CellView<Item, Context>;
  int dataIndex = -1;
};

// Shows a row of items, however long, with the few cells that can be in view at once. With N cells, item i always
// goes to cell i mod N. Give it each position of a `Scroller`.
template <class Item, class Context>
class CellView : public Component {
 public:
  // The way from one cell to the next, in the cells' positions: 0.25 shows two neighbours on either side.
  float cellInterval = 0.25f;
  Ref<Node> cellContainer;  // This node, unless set.

 protected:
  virtual const Template& CellPrefab() const = 0;

  void UpdateContents(std::vector<Item> newItems) {
    items = std::move(newItems);
    PlaceCells(true);
  }
  void UpdatePosition(float position) {
    scrollPosition = position;
    PlaceCells(false);
  }

  const std::shared_ptr<Context> context = std::make_shared<Context>();

 private:
  using CellType = Cell<Item, Context>;
  static constexpr float CENTER = 0.5f;
  static constexpr float EDGE_TOLERANCE = 1e-4f;

  void MakeCells() {
    while (Count(cells) <= FloorToInt(1 / cellInterval + EDGE_TOLERANCE)) {
      Node& node = Node::Instantiate(CellPrefab(), cellContainer ? cellContainer.Get() : &GetNode());
      node.SetActive(false);
      Ref<CellType> cell = node.Get<CellType>();
      cell->context = context;
      cells.push_back(cell);
    }
  }

  void PlaceCells(bool refill) {
    if (!items.empty()) MakeCells();
    const int count = Count(cells);
    const int first = CeilToInt(scrollPosition - CENTER / cellInterval - EDGE_TOLERANCE);
    for (int index = first; index < first + count; ++index) {
      CellType& cell = *cells[(index % count + count) % count];
      const float position = CENTER + (static_cast<float>(index) - scrollPosition) * cellInterval;
      const bool isInView = index >= 0 && index < Count(items) && position <= 1 + EDGE_TOLERANCE;
      const bool isStale = refill || cell.dataIndex != index;
      cell.dataIndex = isInView ? index : -1;
      cell.GetNode().SetActive(isInView);
      if (!isInView) continue;
      if (isStale) cell.UpdateContent(items[index]);
      cell.UpdatePosition(Clamp01(position));
    }
  }

  std::vector<Item> items;
  std::vector<Ref<CellType>> cells;
  float scrollPosition = 0;
};

}  // namespace qb::ui
