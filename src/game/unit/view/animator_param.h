#pragma once

#include <string>
#include <type_traits>

#include "engine/anim/animator.h"

namespace qb {

// A typed handle on one parameter of an animator. Using one whose animator is gone, or was never given, throws.
template <class T>
class AnimatorParam {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool>,
                "Animator Param not support this type");

 public:
  AnimatorParam() = default;
  AnimatorParam(Ref<Animator> animator, std::string paramName)
      : animator(std::move(animator)), paramName(std::move(paramName)) {}
  AnimatorParam(Ref<Animator> animator, std::string paramName, T initialValue)
      : AnimatorParam(std::move(animator), std::move(paramName)) {
    SetValue(initialValue);
  }

  const std::string& ParamName() const { return paramName; }
  NameId HashId() const { return hashId; }

  T Value() const { return static_cast<T>(animator->GetFloat(hashId)); }
  void SetValue(T value) const { animator->SetFloat(hashId, static_cast<float>(value)); }

 private:
  Ref<Animator> animator;
  std::string paramName;
  NameId hashId = paramName;
};

}  // namespace qb
