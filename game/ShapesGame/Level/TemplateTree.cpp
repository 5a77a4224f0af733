/*
 * Edits and reads template trees in which a node may have a "name", a "components" array and a
 * "children" array. The edits take the node by value and return the changed tree, moving children
 * through the recursion instead of copying whole subtrees. A list that is absent or not an array
 * is passed over. The two lookups read one node or component and do not descend.
 */
#include "game/ShapesGame/Level/TemplateTree.h"

#include <algorithm>

namespace Game::Shapes {
namespace {

bool HasType(const nlohmann::json& component, std::string_view type) {
  // The object check comes first because value() throws on any other kind of JSON.
  return component.is_object() && component.value("type", std::string()) == type;
}

bool CarriesComponent(const nlohmann::json& node, std::string_view type) {
  const auto components = node.find("components");
  return components != node.end() && components->is_array() &&
         std::any_of(components->begin(), components->end(),
                     [&](const nlohmann::json& component) { return HasType(component, type); });
}

template <class Edit>
void ForEachChild(nlohmann::json& node, Edit&& edit) {
  if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (nlohmann::json& child : *children) edit(child);
  }
}

}  // namespace

nlohmann::json TemplateTree::WithoutComponents(nlohmann::json node, std::initializer_list<std::string_view> types) {
  if (const auto components = node.find("components"); components != node.end() && components->is_array()) {
    // Collects the survivors in a new array, which keeps their order and avoids erasing during the
    // loop.
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& component : *components) {
      if (std::none_of(types.begin(), types.end(), [&](std::string_view type) { return HasType(component, type); })) {
        kept.push_back(component);
      }
    }
    *components = std::move(kept);
  }
  ForEachChild(node, [&](nlohmann::json& child) { child = WithoutComponents(std::move(child), types); });
  return node;
}

nlohmann::json TemplateTree::WithoutChildrenWith(nlohmann::json node, std::string_view type) {
  if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
    nlohmann::json kept = nlohmann::json::array();
    for (nlohmann::json& child : *children) {
      // Only children are tested, so a root that carries the type stays. A dropped child takes its
      // whole subtree with it.
      if (!CarriesComponent(child, type)) kept.push_back(WithoutChildrenWith(std::move(child), type));
    }
    *children = std::move(kept);
  }
  return node;
}

nlohmann::json TemplateTree::WithoutNodeAt(nlohmann::json node, std::string_view path) {
  if (path.empty()) return node;
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // "A/B/C" splits into "A" and "B/C". Without a slash the first part is the whole path and the
  // rest is empty, which marks the node to remove.
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (auto child = children->begin(); child != children->end(); ++child) {
      if (child->value("name", std::string()) != first) continue;
      if (rest.empty()) {
        children->erase(child);
      } else {
        *child = WithoutNodeAt(std::move(*child), rest);
      }
      // Only the first child of that name is followed; a later one with the same name stays.
      // Leaving the loop here is also needed because erase has invalidated the iterator.
      break;
    }
  }
  return node;
}

const nlohmann::json* TemplateTree::RootComponent(const nlohmann::json& node, std::string_view type) {
  const auto components = node.find("components");
  if (components == node.end() || !components->is_array()) return nullptr;
  for (const nlohmann::json& component : *components) {
    // Points into the caller's node, so it is good only while that node lives and its list is
    // unchanged.
    if (HasType(component, type)) return &component;
  }
  return nullptr;
}

std::string TemplateTree::PathProperty(const nlohmann::json* component, const char* key) {
  // Accepts null, so a RootComponent result can be passed straight in. A key that is present but
  // holds no string makes get throw.
  if (component == nullptr || !component->contains(key)) return {};
  return (*component)[key].get<std::string>();
}

}  // namespace Game::Shapes
