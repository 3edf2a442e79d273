/*
 * Sets a material's fields by property name. Each setter searches the table for its value type,
 * gets a pointer to a member from FieldOf and assigns through it.
 */
#include "engine/render/material.h"

#include <fmt/format.h>

#include <stdexcept>

namespace qb {
namespace {

template <class T>
struct Property {
  // The names are matched exactly, including case and the leading underscore.
  std::string_view name;
  T Material::*field;
};

constexpr Property<Color> COLORS[] = {
    {"_BaseColor", &Material::color},
    {"_Col", &Material::silhouette},
    {"_PublicColor", &Material::ghostColor},
};
constexpr Property<float> FLOATS[] = {
    {"_Alpha", &Material::alpha},
    {"_MaxAlbedoDarken", &Material::brightness},
    {"_PublicSize", &Material::ghostSize},
    {"_PublicGapSize", &Material::ghostGap},
    {"_PublicSoftness", &Material::ghostSoftness},
};
constexpr Property<std::shared_ptr<Texture>> TEXTURES[] = {{"_MainTex", &Material::texture}};

// The tables are short enough to search in order. A name listed under another type fails like an
// unknown one: SetFloat with "_BaseColor" throws and changes nothing.
auto FieldOf(const auto& properties, std::string_view name) {
  for (const auto& property : properties) {
    if (property.name == name) return property.field;
  }
  throw std::invalid_argument(fmt::format("a material has no property {} of that type", name));
}

}  // namespace

void Material::SetColor(std::string_view property, const Color& value) { this->*FieldOf(COLORS, property) = value; }
void Material::SetFloat(std::string_view property, float value) { this->*FieldOf(FLOATS, property) = value; }

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
  this->*FieldOf(TEXTURES, property) = std::move(value);
}

}  // namespace qb
