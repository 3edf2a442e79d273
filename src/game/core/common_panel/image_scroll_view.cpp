/*
 * Loads an atlas, turns its sprites and their caption rows into pages, and lets the player turn
 * them by scrolling or with buttons. Open starts the load, and ShowPages fills the cells and dots
 * when it is done. Hiding the viewer is what closes it: OnDisable clears the pages and runs the
 * close action.
 */
#include "game/core/common_panel/image_scroll_view.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroller.h"
#include "game/core/audio_manager.h"
#include "game/core/data/game_datas.h"
#include "game/core/resource_loader.h"
#include "game/core/text/localize.h"

namespace qb {
namespace {

constexpr NameId scrollTriggerHash = "scroll";
constexpr float PAGE_TURN_SECONDS = 0.5f;

// Pages are numbered from 1 but orderNumber from 0: with the base name "help", a row whose
// orderNumber is 0 belongs to the page of sprite "help1". The atlas's whole sprite count sets the
// number of pages.
std::vector<ImageCellDto> ReadPages(const SpriteAtlas& atlas, const std::string& baseName,
                                    ImageScrollerTextParamater::ImageScrollerType type) {
  std::vector<ImageCellDto> found;
  for (int number = 1, count = atlas.SpriteCount(); number <= count; ++number) {
    const auto isOnPage = [&](const ImageScrollerTextParamater& row) {
      return row.type == type && row.orderNumber + 1 == number;
    };
    found.push_back({static_cast<uint32_t>(number), atlas.GetSprite(baseName + std::to_string(number)),
                     GameDatas::ImageScrollerTextData.Where(isOnPage)});
  }
  return found;
}

}  // namespace

void ImageScrollViewCell::UpdateContent(const ImageCellDto& item) {
  image->SetSprite(item.sprite);
  // A cell can be filled again, and its last page may have had more captions: after three, a page
  // with one must leave two labels hidden.
  for (const Ref<ui::Label>& label : messagePool) label->SetActive(false);
  for (size_t i = 0; i < item.imageScrollerTextDatas.size(); ++i) {
    const ImageScrollerTextParamater& caption = *item.imageScrollerTextDatas[i];
    ui::Label& label = PooledLabel(i);
    label.SetText(Localized(caption.text));
    label.SetColor(Color::Parse(caption.textColorCode).value_or(colors::CLEAR));
    label.Sized(caption.rectSize).At(caption.position).Align(static_cast<ui::Anchor>(caption.anchor)).SetActive(true);
  }
}

// The pool grows by one label at a time, so indexes must be asked for in order from 0.
ui::Label& ImageScrollViewCell::PooledLabel(size_t index) {
  if (index == messagePool.size()) {
    Node& node = Node::Instantiate(message, &image->GetNode());
    node.SetLocalScale({1, 1, 0});
    messagePool.push_back(node.Get<ui::Label>());
  }
  return *messagePool[index];
}

// The position is used as a point in the scroll animation, and speed 0 holds it there. It is kept
// so that OnEnable can set the pose again.
void ImageScrollViewCell::UpdatePosition(float position) {
  currentPosition = position;
  animator->Play(scrollTriggerHash, position);
  animator->speed = 0;
}

void ImageScrollViewCell::OnPressedCell() { Call(context->OnPressedCell, *this); }

void ImageScrollView::OnCreate() {
  scroller->selected.Add(*this, &ImageScrollView::MarkPage);
  scroller->moved.Add(*this, &ImageScrollView::UpdatePosition);
  context->OnPressedCell = [this](ImageScrollViewCell&) { Call(ClickAction); };
}

void ImageScrollView::Open(const std::string& imageAtlasPath, const std::string& imageBaseName,
                           ImageScrollerTextParamater::ImageScrollerType type, Action OnCloseAction,
                           Action OnClickAction) {
  AudioManager::Instance()->PlaySE("POP_UP");
  const auto show = [this, imageBaseName, type](const std::shared_ptr<SpriteAtlas>& atlas) {
    // A failed load shows no pages, and either paging button then closes the viewer.
    ShowPages(atlas ? ReadPages(*atlas, imageBaseName, type) : std::vector<ImageCellDto>());
  };
  StartRoutine(ResourceLoader::LoadResourceAsync<SpriteAtlas>(imageAtlasPath, show));
  CloseAction = std::move(OnCloseAction);
  ClickAction = std::move(OnClickAction);
  currentIndex = 0;
  scroller->JumpTo(0);
  leftScrollButton->SetActive(false);
}

void ImageScrollView::ShowPages(std::vector<ImageCellDto> newPages) {
  const int count = Count(newPages);
  UpdateContents(std::move(newPages));
  scroller->SetTotalCount(count);
  for (const Ref<ui::Image>& dot : std::exchange(pageImages, {})) dot->GetNode().Destroy();
  while (Count(pageImages) < count) pageImages.push_back(Node::Instantiate(pagePrefab, pages.Get()).Get<ui::Image>());
  MarkPage(0);
}

// An index of -1 greys every dot and counts as page 0.
void ImageScrollView::MarkPage(int index) {
  for (int i = 0; i < Count(pageImages); ++i) pageImages[i]->SetColor(i == index ? colors::RED : colors::GRAY);
  currentIndex = std::max(index, 0);
}

// With three pages, right from index 2 gives 3, which hides the viewer; left from 0 stays at 0.
void ImageScrollView::OnClickPagingButton(bool isRight) {
  const int target = std::max(0, currentIndex + (isRight ? 1 : -1));
  if (target < Count(pageImages)) {
    ScrollTo(target);
  } else {
    GetNode().SetActive(false);
  }
}

// The page counts as turned at once, so that quick taps each turn one.
void ImageScrollView::ScrollTo(int index) {
  scroller->ScrollTo(index, PAGE_TURN_SECONDS);
  MarkPage(index);
  leftScrollButton->SetActive(index != 0);
}

// The pages go first, since the close action may open the viewer again.
void ImageScrollView::OnDisable() {
  if (IsDoomed()) return;
  FoematImages();
  // Cleared before the call, so that an action set by a new Open survives and the old one runs
  // once.
  Call(std::exchange(CloseAction, {}));
}

}  // namespace qb
