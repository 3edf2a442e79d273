#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace qb {

// Something a Ref can point at: nodes and components.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // Expires when this object is destroyed.
  std::weak_ptr<void> Lifetime() const { return life; }

 protected:
  void EndLifetime() { life.reset(); }

 private:
  std::shared_ptr<void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A weak handle. It tests false once its target is destroyed, and throws when it is used empty, so a stale handle is
// a logged failure and never a wild pointer. A field of this type needs only a forward declaration of T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U& object) : target(&object), life(object.Lifetime()) {}
  template <std::derived_from<T> U>
  Ref(U* object) {
    if (object) *this = *object;
  }
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life.expired() ? nullptr : target; }
  explicit operator bool() const { return !life.expired(); }

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (life.expired()) ThrowEmptyRef(typeid(T*));
    return target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return life.expired(); }

 private:
  T* target = nullptr;
  std::weak_ptr<void> life;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

}  // namespace qb
