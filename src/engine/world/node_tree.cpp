// Finding nodes and moving them about the tree.
#include <stdexcept>

#include "engine/base/lists.h"
#include "engine/world/node.h"
#include "engine/world/scenes.h"

namespace qb {

// A scene's root has no parent of its own, so a node directly below it reports an empty parent,
// and so does the root itself.
Ref<Node> Node::Parent() const { return parent && parent->parent ? parent : nullptr; }

Node& Node::Root() { return parent && parent->parent ? parent->Root() : *this; }

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Node::MakePersistent() { SetParent(&Scenes::PersistentRoot()); }

void Node::SetParent(Node* newParent, Keep keep) {
  // Root() stops one level below the scene's root, so its parent is the scene's root. For the
  // scene's root itself this gives null again, and the next line returns.
  if (!newParent) newParent = Root().parent;
  if (newParent == parent) return;
  if (!parent || newParent->IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot be put inside itself");

  // A copy, taken while the old parent still applies; the cached pose is overwritten once the node
  // has moved.
  const Pose before = WorldPose();
  std::erase(parent->children, this);
  parent->Notify(&Component::OnChildrenChanged);
  parent = newParent;
  parent->children.push_back(this);
  // Needed even when the pose is kept: the setters below mark the node only if a local value
  // really changes.
  MarkMoved();
  if (keep == Keep::WorldPose) {
    SetPose(before.matrix[3], before.rotation);
    const Vec3 outer = parent->WorldScale();
    // A world scale of 6 under a parent scaled by 2 becomes a local 3. An axis on which the
    // parent's scale is 0 can't be divided, and keeps its local scale.
    SetLocalScale(glm::mix(before.scale / outer, localScale, glm::equal(outer, Vec3(0))));
  }
  const bool wasDoomed = doomedInTree;
  RefreshDoom();
  Notify(&Component::OnParentChanged);
  parent->Notify(&Component::OnChildrenChanged);
  // Nothing is enabled while it is doomed, so a node that is taken out of a doomed tree may have that to catch up on.
  const auto rescued = wasDoomed ? ComponentsInTree() : std::vector<Component*>();
  RefreshLiveness();
  for (Component* component : rescued) component->Refresh();
}

Node& Node::Child(int index) const { return *At(children, index); }

int Node::SiblingIndex() const {
  return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  std::erase(siblings, this);
  // The node is already out of the list here, so among four siblings an index of 9 is held to 3,
  // which is the end.
  siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
  parent->Notify(&Component::OnChildrenChanged);
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // When the first "Arm" has no "Hand", the loop goes on to the next sibling called "Arm".
    if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view wanted) const {
  for (Node* child : children) {
    if (child->name == wanted) return child;
    if (Ref<Node> found = child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

}  // namespace qb
