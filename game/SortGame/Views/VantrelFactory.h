#pragma once

#include <memory>
#include <string>

#include "engine/templates/TemplateStore.h"
#include "game/SortGame/Settings/SortGameFieldElementsContainer.h"
#include "game/SortGame/Views/IVantrelFactory.h"

namespace Game {

// The field's parts from the templates of SortGameFieldElementsContainer; a template without its part's
// component on the root is refused.
class VantrelFactory final : public IVantrelFactory {
 public:
  void Inject(std::shared_ptr<engine::TemplateStore> templates, std::shared_ptr<SortGameFieldElementsContainer> elements) {
    templates_ = std::move(templates);
    elements_ = std::move(elements);
  }
  Bottle& CreateBottle(engine::Vector3 position, engine::Transform* parent) override;
  SortCube& CreateSortCube(int id) override;
  BottleGap& CreateGap() override;

 private:
  template <class T>
  T& Make(const std::string& path);

  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<SortGameFieldElementsContainer> elements_;
};

}  // namespace Game
