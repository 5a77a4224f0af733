#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Game::Shapes {

// Edits of a template's JSON tree before it is built, for objects made from a template without some of
// its parts (a live object cannot be copied, and what is destroyed stays until the end of the frame).
struct TemplateTree {
  // The tree without the components of those types, at every node.
  static nlohmann::json WithoutComponents(nlohmann::json node, std::initializer_list<std::string_view> types);
  // The tree without the child nodes that carry a component of that type, at every level.
  static nlohmann::json WithoutChildrenWith(nlohmann::json node, std::string_view type);
  // The tree without the node at a path of names from the root ("" leaves it whole).
  static nlohmann::json WithoutNodeAt(nlohmann::json node, std::string_view path);
  // The first component of that type in the root node's list.
  static const nlohmann::json* RootComponent(const nlohmann::json& node, std::string_view type);
  // A path property of a component, empty when absent.
  static std::string PathProperty(const nlohmann::json* component, const char* key);
};

}  // namespace Game::Shapes
