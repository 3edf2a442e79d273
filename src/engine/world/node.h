#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/world/component.h"
#include "engine/world/ref.h"

namespace qb {

// Builds and wires a node tree on the root it is given. The tree's hooks run only after it has returned.
using Template = std::function<void(Node& root)>;

// What stays the same when a node changes parent.
enum class Keep { WorldPose, LocalPose };

// A set of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << (layer & 31); }

// A place in the world's tree. It owns its children and components; everything else holds a Ref to it. A plain
// reference or pointer is good until the end of the frame, which is when destruction takes effect.
class Node final : public Object {
 public:
  // Making nodes. Without a parent a node joins the active scene, and dies with it.
  static Node& Create(std::string name);
  Node& AddChild(std::string name);  // at this node's origin, on its layer
  static Node& Instantiate(const Template& build, Node* parent = nullptr);
  static Node& Instantiate(const Template& build, Vec3 worldPosition, Quat worldRotation, Node* parent = nullptr);
  ~Node() override;

  void Destroy();  // at the end of the frame, with everything below it; harmless when repeated
  void DestroyChildren();
  bool IsDoomed() const { return doomedInTree; }
  void MakePersistent();  // leaves its parent and outlives every scene

  // Identity.
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  std::string Path() const;  // "Canvas/Window/Confirm"
  const std::string& Tag() const { return tag; }
  bool HasTag(std::string_view value) const { return tag == value; }
  void SetTag(std::string_view value);
  int Layer() const { return layer; }
  void SetLayer(int value);
  void SetLayerRecursively(int value);

  // A node is live when it and all its ancestors are active. Hooks run inside SetActive.
  bool IsActive() const { return active; }
  bool IsLive() const { return live; }
  void SetActive(bool value);

  // The tree.
  Ref<Node> Parent() const;  // empty at the top of a scene
  Node& Root();              // the topmost ancestor, or this node
  bool IsWithin(const Node& ancestor) const;
  void SetParent(Node* newParent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const;  // throws when there is none
  // Copy the list before a loop that adds, moves or activates nodes.
  const std::vector<Node*>& Children() const { return children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);                        // held to the valid range
  Ref<Node> Find(std::string_view path) const;            // "Arm/Hand"; hidden nodes count
  Ref<Node> FindDescendant(std::string_view name) const;  // at any depth, depth first

  // Components. On a live node, Add runs the create and enable hooks before it returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  Ref<T> Get() const {
    return Peek<T>();
  }
  // As Get, but a plain pointer, so T may be any interface.
  template <class T>
  T* Peek() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // These three look at this node too, and at hidden nodes.
  template <class T>
  Ref<T> GetInParents() const {
    T* found = Peek<T>();
    return found || !parent ? Ref<T>(found) : parent->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> all;
    for (Component* component : ComponentsInTree()) {
      if (auto* found = dynamic_cast<T*>(component)) all.emplace_back(found);
    }
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // The pose within the parent.
  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

  // The pose in the world.
  const Mat4& WorldMatrix() const { return WorldPose().matrix; }
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 WorldScale() const { return WorldPose().scale; }  // the product of the local scales
  Vec3 EulerAngles() const { return qb::EulerAngles(Rotation()); }
  Vec3 Right() const { return Rotation() * RIGHT; }
  Vec3 Up() const { return Rotation() * UP; }
  Vec3 Forward() const { return Rotation() * FORWARD; }
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetPose(Vec3 position, Quat rotation);
  void LookAt(Vec3 point, Vec3 up = UP);
  Vec3 PointToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 PointToLocal(Vec3 worldPoint) const;  // an axis scaled to nothing reads as 0

 private:
  friend class World;
  friend class Scenes;

  struct Pose {
    Mat4 matrix{1};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
  };

  explicit Node(std::string name) : name(std::move(name)) {}

  Node& AddUnfinishedChild();
  void Finish();
  Component& Attach(std::unique_ptr<Component> component);
  void Detach(Component& component);
  std::vector<Component*> ComponentsInTree() const;
  void CollectComponents(std::vector<Component*>& list) const;
  void RefreshLiveness();
  void SpreadLiveness(std::vector<Component*>& affected);
  void RefreshDoom();
  void TearDown();
  void EndLifetimes();
  const Pose& WorldPose() const;
  void MarkMoved();
  void Notify(void (Component::*hook)());

  std::string name;
  std::string tag;
  int layer = 0;
  Node* parent = nullptr;  // only the root of a scene has none
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec3 localPosition{0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1};
  mutable Pose worldPose;
  mutable bool poseIsStale = true;

  bool active = true;
  bool live = false;
  bool unfinished = true;  // its template is still running
  bool doomed = false;
  bool doomedInTree = false;
};

// Destroys a node or a component, if there is one.
template <class T>
void Destroy(const Ref<T>& target) {
  if (target) target->Destroy();
}

}  // namespace qb
