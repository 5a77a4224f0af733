/*
 * Runs the panel's tabs and the page below them. On start the panel collects the component
 * templates, hands each tab those with its id, puts the ones of unknown ids on the last filled tab
 * and opens the remembered tab. A click on a tab's button leads to ActivateTab, which recolours
 * the old and the new tab, rebuilds the page from the new tab's list and stores the tab's index.
 * The dependencies must be injected before Start, or the tabs stay unfilled.
 */
#include "framework/debugpanel/DebugPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/BuildInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace Corvath::DebugPanel {

void DebugComponentHeader::SetName(const std::string& componentName) {
  if (header) header->SetText(componentName);
}

void DebugTab::SetActive(bool active) {
  if (background) background->SetColor(active ? activeColor : disabledColor);
  if (TabLabel) TabLabel->SetColor(active ? disabledColor : activeColor);
}

void DebugPage::AddPanelComponents(const std::vector<DebugComponentTemplate>& components) {
  DeletePreviousComponents();
  SetNewComponents(components);
}

void DebugPage::DeletePreviousComponents() {
  if (!content) return;
  // At once, not at the end of the frame: a page rebuilt within one frame holds only its new items.
  while (!content->Children().empty()) {
    engine::GameObject& item = content->Children().back()->GetGameObject();
    // The loop reads Children() again after each call, so it ends only because the item leaves the
    // list at once; a deferred removal would keep the same last child there.
    item.GetWorld().DestroyImmediate(item);
  }
}

void DebugPage::SetNewComponents(const std::vector<DebugComponentTemplate>& components) {
  if (!content || templates_ == nullptr) return;
  for (const DebugComponentTemplate& component : components) {
    engine::GameObject& header = templates_->Instantiate(headerTemplate, content.Get());
    if (auto* named = header.GetComponent<DebugComponentHeader>())
      named->SetName(DebugComponentHeaderText(component.name));
    templates_->Instantiate(component.path, content.Get());
    templates_->Instantiate(lineTemplate, content.Get());
  }
}

// The two stores are kept as plain pointers, so they must outlive the panel.
void DebugPanel::Inject(std::shared_ptr<DebugPanelAlphaController> alpha, std::shared_ptr<DebugTabSettings> settings,
                        std::shared_ptr<LastTabIndexProvider> lastTab, engine::ResourceStore& resources,
                        engine::TemplateStore& templates) {
  alpha_ = std::move(alpha);
  settings_ = std::move(settings);
  lastTab_ = std::move(lastTab);
  resources_ = &resources;
  templates_ = &templates;
}

void DebugPanel::Start() {
  InitializeTabs();
  if (alpha_) alpha_->SetInstance(this);
}

void DebugPanel::ApplyValue(float alpha) {
  if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void DebugPanel::Close() { engine::Destroy(GetGameObject()); }

void DebugPanel::InitializeTabs() {
  if (resources_ == nullptr || templates_ == nullptr || !settings_ || !lastTab_) return;
  components_ = FindDebugComponentTemplates(*resources_, *templates_);
  // Settings naming more ids than the template has tabs fill only the tabs there are; the tools of the ids
  // left over join those of unknown tabs on the last one.
  ids_ = settings_->ids;
  // With five ids and three tabs, `ids_` keeps three, and WithUnknownTab then treats the fourth
  // and fifth as unknown.
  if (ids_.size() > tabs.size()) ids_.resize(tabs.size());
  const std::size_t filled = ids_.size();
  for (std::size_t index = 0; index < filled; ++index) {
    if (tabs[index]) SetUpTab(*tabs[index].Get(), ids_[index]);
  }
  if (filled > 0 && tabs[filled - 1]) {
    std::vector<DebugComponentTemplate> unknown = WithUnknownTab();
    auto& last = tabs[filled - 1]->components;
    // SetUpTab has already cleared and sorted this list, so the addition must come after it.
    // Priorities are not compared across the two groups: an unknown component of priority 0 still
    // follows the tab's own one of priority 9.
    last.insert(last.end(), unknown.begin(), unknown.end());
  }
  if (filled == 0) return;
  if (DebugTab* opening = tabs[static_cast<std::size_t>(OpeningIndex())].Get()) ActivateTab(*opening);
}

void DebugPanel::SetUpTab(DebugTab& tab, const std::string& id) {
  if (tab.TabLabel) tab.TabLabel->SetText(id);
  tab.components.clear();
  for (const DebugComponentTemplate& component : components_) {
    if (component.tabId == id && component.needToShow) tab.components.push_back(component);
  }
  // Stable, so components of equal priority keep the resource store's order.
  std::stable_sort(tab.components.begin(), tab.components.end(),
                   [](const auto& a, const auto& b) { return a.priority < b.priority; });
  if (tab.TabButton) {
    // The listener holds weak references, so a click that comes after the panel or the tab is gone
    // does nothing.
    tab.TabButton->OnClick().AddListener([self = engine::MakeWeak(this), target = engine::MakeWeak(&tab)] {
      if (self && target) self->ActivateTab(*target.Get());
    });
  }
  tab.SetActive(false);
}

std::vector<DebugComponentTemplate> DebugPanel::WithUnknownTab() const {
  std::vector<DebugComponentTemplate> unknown;
  for (const DebugComponentTemplate& component : components_) {
    if (std::find(ids_.begin(), ids_.end(), component.tabId) == ids_.end()) unknown.push_back(component);
  }
  std::stable_sort(unknown.begin(), unknown.end(),
                   [](const auto& a, const auto& b) { return a.priority < b.priority; });
  return unknown;
}

int DebugPanel::OpeningIndex() {
  const int remembered = lastTab_->GetLastIndex();
  const int tabCount = static_cast<int>(ids_.size());
  // A remembered 4 with three filled tabs falls back to 0, and so does an index whose tab
  // reference is empty. The range is tested before the index is used.
  if (remembered >= 0 && remembered < tabCount && tabs[static_cast<std::size_t>(remembered)]) return remembered;
  lastTab_->SetLastIndex(0);
  return 0;
}

void DebugPanel::ActivateTab(DebugTab& tab) {
  // The current tab is cleared first because it may also be the new one; the other order would
  // leave a tab clicked twice drawn as inactive.
  if (DebugTab* current = currentTab_.Get()) current->SetActive(false);
  tab.SetActive(true);
  currentTab_ = engine::MakeWeak(&tab);
  if (debugPage) debugPage->AddPanelComponents(tab.components);
  const auto at = std::find_if(tabs.begin(), tabs.end(), [&](const auto& each) { return each.Get() == &tab; });
  if (at != tabs.end() && lastTab_) lastTab_->SetLastIndex(static_cast<int>(at - tabs.begin()));
}

void DebugButton::Awake() { engine::Destroy(GetGameObject()); }

void DebugButton::Start() {
  if (visibility_) visibility_->SetInstance(this);
}

void DebugButton::ApplyValue(bool visible) {
  if (canvasGroup) canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
}

void DebugButton::ShowDebugPanel() {
  // The weak reference empties once the panel is destroyed, so a later call builds a new one,
  // while a call with the panel still open does nothing.
  if (!panel_ && factory_) panel_ = engine::MakeWeak(factory_->Create());
}

void BuildVersionDebug::Start() {
  if (label) label->SetText(std::string(engine::kApplicationVersion));
}

}  // namespace Corvath::DebugPanel
