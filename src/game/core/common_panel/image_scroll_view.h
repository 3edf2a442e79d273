#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/ui/cell_view.h"
#include "engine/ui/ui_fwd.h"
#include "game/core/data/notice_records.h"

namespace qb {

class Animator;
class ImageScrollViewCell;
class SpriteAtlas;
struct Sprite;

// One page.
struct ImageCellDto {
  uint32_t imageId = 0;  // from 1
  std::shared_ptr<Sprite> sprite;
  std::vector<const ImageScrollerTextParamater*> imageScrollerTextDatas;
};

struct ImageScrollViewContext {
  std::function<void(ImageScrollViewCell&)> OnPressedCell;
};

// A page's picture, with its captions in the player's language.
class ImageScrollViewCell : public ui::Cell<ImageCellDto, ImageScrollViewContext> {
 public:
  void UpdateContent(const ImageCellDto& item) override;
  void UpdatePosition(float position) override;
  void OnPressedCell();

  Ref<Animator> animator;  // Its state "scroll" runs from a page that lies to the left to one that lies to the right.
  Ref<ui::Image> image;
  Template message;  // A label.

 private:
  void OnEnable() override { UpdatePosition(currentPosition); }
  ui::Label& PooledLabel(size_t index);

  std::vector<Ref<ui::Label>> messagePool;
  float currentPosition = 0;
};

// The viewer of help pages and event banners: the pictures of one atlas, side by side. Stepping past the last page
// closes it.
class ImageScrollView : public ui::CellView<ImageCellDto, ImageScrollViewContext> {
 public:
  // Show the viewer first. The pages are the sprites named `imageBaseName` followed by 1, 2, 3 and so on.
  void Open(const std::string& imageAtlasPath, const std::string& imageBaseName,
            ImageScrollerTextParamater::ImageScrollerType type, Action OnCloseAction, Action OnClickAction);
  void OnClickPagingButton(bool isRight);
  void ScrollTo(int index);
  void FormatImages() { UpdateContents({}); }
  void FoematImages() { FormatImages(); }

  Template cellPrefab;
  Ref<ui::Scroller> scroller;
  Ref<Node> pages;      // The parent of the dots.
  Template pagePrefab;  // An image.
  Ref<Node> leftScrollButton;

 private:
  void OnCreate() override;
  void OnDisable() override;
  const Template& CellPrefab() const override { return cellPrefab; }

  void ShowPages(std::vector<ImageCellDto> newPages);
  void MarkPage(int index);

  std::vector<Ref<ui::Image>> pageImages;
  int currentIndex = 0;
  Action CloseAction;
  Action ClickAction;
};

}  // namespace qb
