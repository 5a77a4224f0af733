/*
 * Turns a JSON tree into game objects in two passes. Build walks the tree depth first, creates
 * objects and components, and queues their property setters in `pending`; Instantiate then runs
 * the queue in that order against the finished tree and sets the root's active state last. Queue
 * entries point into the JSON, the registry and the new components, so all three must stay in
 * place until the queue has run. A failure in either pass destroys the root and what hangs below
 * it.
 */
#include "engine/templates/TemplateInstantiator.h"

#include "engine/objects/World.h"

namespace engine {
namespace {

const nlohmann::json& EmptyObject() {
  // Static because `pending` keeps the address of a node's transform properties after Build
  // returns.
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}

std::string TypeOf(const nlohmann::json& node, const char* fallback) {
  if (!node.is_object()) return fallback;
  const auto type = node.find("type");
  return type != node.end() && type->is_string() ? type->get<std::string>() : fallback;
}

// The name a child goes by in node paths, before its own checks run.
std::string PathNameOf(const nlohmann::json& node) {
  // This must not throw: the child's own Build reports the problem and needs a path to do so. A
  // child named 5 goes by "?", and one without a name by the default that Build will give it.
  if (!node.is_object()) return "?";
  const auto name = node.find("name");
  if (name == node.end()) return "GameObject";
  return name->is_string() ? name->get<std::string>() : "?";
}

// A node's member, or `fallback` when it is absent; a value of another JSON type is the template's error.
template <class T, class Fail>
T MemberOr(const nlohmann::json& node, const char* key, T fallback, const Fail& fail) {
  const auto found = node.find(key);
  if (found == node.end()) return fallback;
  try {
    return found->get<T>();
  } catch (const nlohmann::json::type_error&) {
    throw fail("\"" + std::string(key) + "\" has the wrong type (" + found->type_name() + ")");
  }
}

}  // namespace

GameObject* TemplateContext::FindObject(std::string_view path) const {
  if (path.empty()) return &root_;
  Transform* found = root_.GetTransform().Find(path);
  return found ? &found->GetGameObject() : nullptr;
}

GameObject& TemplateInstantiator::Instantiate(const nlohmann::json& tree, Transform* parent,
                                              const std::string& templateName) const {
  if (!tree.is_object()) throw TemplateError("Template '" + templateName + "': the root must be a JSON object");
  std::vector<Pending> pending;
  // Build writes this as soon as the root exists, since its return value never arrives when it
  // throws.
  GameObject* root = nullptr;
  try {
    Build(tree, parent, "", templateName, pending, &root);
    const TemplateContext context(*root, templateName);
    for (const Pending& step : pending) {
      try {
        (*step.configure)(*step.component, *step.properties, context);
      } catch (const TemplateError&) {
        // Already names the template, as the errors of RequireComponent do, so it passes
        // unwrapped.
        throw;
      } catch (const std::exception& error) {
        throw TemplateError(context.Describe("bad properties of " + step.typeName + " at '" + step.nodePath +
                                             "': " + error.what()));
      }
    }
    root->SetActive(tree.value("active", true));  // of the right type: Build checked it
  } catch (...) {
    // Still null when the root node failed before its object was created, for example on an
    // unknown transform type.
    if (root != nullptr) root->GetWorld().DestroyImmediate(*root);
    throw;
  }
  return *root;
}

// Handles one node and recurses into its children, so a parent's setters are queued before those
// of its descendants. `createdRoot` is non-null for the root call alone and marks the object that
// is held inactive.
GameObject& TemplateInstantiator::Build(const nlohmann::json& node, Transform* parent, const std::string& nodePath,
                                        const std::string& templateName, std::vector<Pending>& pending,
                                        GameObject** createdRoot) const {
  auto fail = [&](const std::string& problem) {
    return TemplateError("Template '" + templateName + "': " + problem + " at '" + nodePath + "'");
  };
  if (!node.is_object()) throw fail("a node must be a JSON object");
  // Both branches are const references, so nothing is copied and the address queued below stays
  // valid. The contains check is required, as operator[] on a const json must not be given an
  // absent key.
  const nlohmann::json& transformNode = node.contains("transform") ? node["transform"] : EmptyObject();
  const std::string transformType = TypeOf(transformNode, "Transform");
  auto transformEntry = registry_.transforms_.find(transformType);
  if (transformEntry == registry_.transforms_.end()) throw fail("unknown transform type '" + transformType + "'");

  // Read before the object is created, so a wrong type here leaves nothing of this node to undo.
  const auto name = MemberOr(node, "name", std::string("GameObject"), fail);
  const bool active = MemberOr(node, "active", true, fail);

  GameObject& object = GameObject::CreateWithTransform(name, transformEntry->second.create(), parent);
  if (createdRoot != nullptr) {
    *createdRoot = &object;   // so that a failure further down can remove what was built
    object.SetActive(false);  // nothing wakes until the whole tree is configured
  } else {
    // A descendant can take its own flag at once, because the inactive root above it holds back
    // waking.
    object.SetActive(active);
  }
  if (transformEntry->second.configure) {
    // The registry's std::map keeps its entries in place, so a pointer to the setter is enough.
    pending.push_back({&object.GetTransform(), &transformEntry->second.configure, &transformNode, nodePath, transformType});
  }

  if (const auto components = node.find("components"); components != node.end()) {
    if (!components->is_array()) throw fail("\"components\" must be an array");
    for (const auto& properties : *components) {
      const std::string type = TypeOf(properties, "");
      auto entry = registry_.components_.find(type);
      if (entry == registry_.components_.end()) throw fail("unknown component type '" + type + "'");
      Component& component = entry->second.add(object);
      if (entry->second.configure) pending.push_back({&component, &entry->second.configure, &properties, nodePath, type});
    }
  }
  if (const auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) throw fail("\"children\" must be an array");
    for (const auto& child : *children) {
      const std::string childName = PathNameOf(child);
      // The root adds nothing to the path: its child "Body" is at "Body", and that child's
      // "Button" at "Body/Button".
      Build(child, &object.GetTransform(), nodePath.empty() ? childName : nodePath + "/" + childName, templateName,
            pending, nullptr);
    }
  }
  return object;
}

}  // namespace engine
