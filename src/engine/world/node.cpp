// Making, activating and destroying nodes.
#include "engine/world/node.h"

#include "engine/world/scenes.h"
#include "engine/world/world.h"

namespace qb {

Node& Node::Create(std::string name) { return Scenes::ActiveRoot().AddChild(std::move(name)); }

Node& Node::AddChild(std::string childName) {
  Node& child = AddUnfinishedChild();
  child.name = std::move(childName);
  child.Finish();
  return child;
}

Node& Node::Instantiate(const Template& build, Node* parent) {
  Node& root = (parent ? *parent : Scenes::ActiveRoot()).AddUnfinishedChild();
  try {
    build(root);
  } catch (...) {
    // The root is still unfinished, so its components have had no create or enable hook. Destroy
    // hands it to the world instead of freeing it here.
    root.Destroy();
    throw;
  }
  root.Finish();
  return root;
}

Node& Node::Instantiate(const Template& build, Vec3 worldPosition, Quat worldRotation, Node* parent) {
  const auto buildInPlace = [&](Node& root) {
    build(root);
    // Posed after the build but before Finish, so the create hooks already see the final place.
    root.SetPose(worldPosition, worldRotation);
  };
  return Instantiate(buildInPlace, parent);
}

Node::~Node() {
  // The children go before this node's own components, and the components go from last to first.
  for (Node* child : std::exchange(children, {})) delete child;
  while (!components.empty()) Detach(*components.back());
}

// Until Finish clears unfinished, SpreadLiveness keeps the child and whatever is below it from
// becoming live, so a tree can be built whole before its create hooks run.
Node& Node::AddUnfinishedChild() {
  Node& child = *children.emplace_back(new Node(""));
  child.parent = this;
  child.layer = layer;
  child.doomedInTree = doomedInTree;
  return child;
}

void Node::Finish() {
  unfinished = false;
  if (parent) parent->Notify(&Component::OnChildrenChanged);
  RefreshLiveness();
}

void Node::SetTag(std::string_view value) {
  if (tag == value) return;
  tag = value;
  World::Current().IndexTag(*this);
}

void Node::SetLayer(int value) {
  if (std::exchange(layer, value) != value) Notify(&Component::OnLayerChanged);
}

void Node::Notify(void (Component::*hook)()) {
  // Goes by index and reads the size each time, because a hook may add components and so move the
  // vector's storage.
  for (size_t i = 0; i < components.size(); ++i) (*components[i].*hook)();
}

void Node::SetLayerRecursively(int value) {
  SetLayer(value);
  for (Node* child : children) child->SetLayerRecursively(value);
}

Component& Node::Attach(std::unique_ptr<Component> owned) {
  Component& component = *components.emplace_back(std::move(owned));
  // Refresh reads node, so this comes first. On a live node the create hook runs before Attach
  // returns.
  component.node = this;
  component.Refresh();
  return component;
}

void Node::Detach(Component& component) {
  const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  // The component leaves the list before its runs stop, and is freed on return. No disable or
  // destroy hook is called here; those belong to Component::TearDown.
  const std::unique_ptr<Component> owned = std::move(*slot);
  components.erase(slot);
  owned->StopRuns(true);
  owned->EndLifetime();
}

std::vector<Component*> Node::ComponentsInTree() const {
  std::vector<Component*> list;
  CollectComponents(list);
  return list;
}

void Node::CollectComponents(std::vector<Component*>& list) const {
  for (const auto& component : components) list.push_back(component.get());
  for (const Node* child : children) child->CollectComponents(list);
}

void Node::SetActive(bool value) {
  if (std::exchange(active, value) == value) return;
  if (parent) parent->Notify(&Component::OnChildrenChanged);
  RefreshLiveness();
}

// The whole tree changes first and the hooks run afterwards, so each hook sees the final state.
void Node::RefreshLiveness() {
  std::vector<Component*> affected;
  SpreadLiveness(affected);
  if (!live) {
    for (Component* component : affected) component->StopAllRoutines();
  }
  // The walk lists a parent before its children, and the stable sort keeps that among equal
  // orders.
  std::ranges::stable_sort(affected, {}, &Component::HookOrder);
  // Refresh looks at the state afresh, so if an earlier hook shows or hides the node again, the
  // later components follow the newest state.
  for (Component* component : affected) component->Refresh();
}

void Node::SpreadLiveness(std::vector<Component*>& affected) {
  const bool shouldBeLive = active && !unfinished && (!parent || parent->live);
  // A child's liveness depends on its parent's, so where a node does not change, nothing below it
  // does, and the walk stops.
  if (std::exchange(live, shouldBeLive) == shouldBeLive) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (Node* child : children) child->SpreadLiveness(affected);
}

void Node::Destroy() {
  if (std::exchange(doomed, true)) return;
  // The tree reads as doomed at once, while its last hooks and the freeing wait for TearDown.
  RefreshDoom();
  World::Current().Condemn(*this);
}

void Node::DestroyChildren() {
  for (Node* child : children) child->Destroy();
}

void Node::RefreshDoom() {
  // doomed is the node's own mark; doomedInTree also counts its ancestors, and is worked out anew
  // from the current parent.
  const bool isDoomed = doomed || (parent && parent->doomedInTree);
  if (std::exchange(doomedInTree, isDoomed) == isDoomed) return;
  for (Node* child : children) child->RefreshDoom();
}

// Runs the last hooks of the whole tree while all of it is still readable, then frees it.
void Node::TearDown() {
  doomed = true;
  RefreshDoom();
  SetActive(false);
  // A hook may move nodes out of the tree, or into it.
  const auto isDue = [](const Component* component) { return !component->tornDown && component->IsDoomed(); };
  // The components are collected anew after each pass, as hooks may have added some. tornDown
  // takes a finished one out of the count, so the loop ends once no doomed component still awaits
  // its last hooks.
  for (auto all = ComponentsInTree(); std::ranges::any_of(all, isDue); all = ComponentsInTree()) {
    for (Component* component : all) {
      if (!isDue(component)) continue;
      component->GetNode().Destroy();  // from here on, moving it out no longer saves it
      component->TearDown();
    }
  }
  if (parent) std::erase(parent->children, this);
  // The lifetimes of the whole tree end before the first of its parts is freed.
  EndLifetimes();
  delete this;
}

void Node::EndLifetimes() {
  EndLifetime();
  for (const auto& component : components) component->EndLifetime();
  for (Node* child : children) child->EndLifetimes();
}

}  // namespace qb
