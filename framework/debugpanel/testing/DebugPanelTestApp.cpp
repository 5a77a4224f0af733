/*
 * Starts an application in which tests can open debug panels. The constructor merges the packaged
 * panel files with the caller's, starts the panel and window modules together with the caller's,
 * makes the panel root from its template and runs a frame. OpenPanel then works through the bound
 * factory, and the static helpers read the state of the panel it returns.
 */
#include "framework/debugpanel/testing/DebugPanelTestApp.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"
#include "framework/debugpanel/DebugPanelInstaller.h"
#include "framework/debugpanel/IDebugPanelFactory.h"

namespace Corvath::DebugPanel::testing {
namespace {

Core::testing::TestApp::ResourceFiles WithExtra(Core::testing::TestApp::ResourceFiles files,
                                                const Core::testing::TestApp::ResourceFiles& extra) {
  // Assigning through the index, where insert would keep the old entry, lets an extra file win
  // over a packaged one with the same path.
  for (const auto& [path, content] : extra) files[path] = content;
  return files;
}

std::vector<Core::Modules::AutoInstalledModuleAttribute> WithPanelModules(
    std::vector<Core::Modules::AutoInstalledModuleAttribute> modules) {
  using Core::Modules::AutoInstalledModuleAttribute;
  // Both go in front with one insert, so the caller's modules keep their own order behind them.
  modules.insert(modules.begin(), {AutoInstalledModuleAttribute::Of<DebugPanelInstaller>(270),
                                   AutoInstalledModuleAttribute::Of<Ui::UiInstaller>(290)});
  return modules;
}

}  // namespace

Core::testing::TestApp::ResourceFiles DebugPanelTestApp::PanelFiles() {
  return Ui::testing::PackagedFiles({"Debug Panel", "UI/DebugPanel/DebugPanelRoot",
                                     "UI/DebugPanel/DebugComponentHeader", "UI/DebugPanel/DebugSeparationLine",
                                     "Settings/DebugTabSettings"});
}

DebugPanelTestApp::DebugPanelTestApp(const Core::testing::TestApp::ResourceFiles& extraFiles,
                                     std::vector<Core::Modules::AutoInstalledModuleAttribute> modules)
    : app_(WithExtra(PanelFiles(), extraFiles)) {
  app_.Start(WithPanelModules(std::move(modules)));
  app_.Services().Templates.Instantiate("UI/DebugPanel/DebugPanelRoot");
  Frames();
}

DebugPanel& DebugPanelTestApp::OpenPanel() {
  DebugPanel* panel = Container().Resolve<IDebugPanelFactory>()->Create();
  // The method returns a reference and so has no null to hand back; throwing ends the test with a
  // clear reason.
  if (panel == nullptr) throw std::logic_error("no debug panel was made");
  Frames();
  return *panel;
}

std::vector<std::string> DebugPanelTestApp::PageItems(const DebugPanel& panel) {
  std::vector<std::string> items;
  // A panel without a page or page content gives an empty list.
  if (!panel.debugPage || !panel.debugPage->content) return items;
  for (const engine::Transform* child : panel.debugPage->content->Children()) {
    const engine::GameObject& item = child->GetGameObject();
    const auto* header = item.GetComponent<DebugComponentHeader>();
    // A header whose text label is missing is listed by its object name, like the other items.
    items.push_back(header != nullptr && header->header ? "header:" + header->header->GetText() : item.Name());
  }
  return items;
}

int DebugPanelTestApp::TabIndex(const DebugPanel& panel) {
  for (std::size_t index = 0; index < panel.tabs.size(); ++index) {
    // Compares object identity, not tab names; -1 means that no entry matched the current tab.
    if (panel.tabs[index].Get() == panel.CurrentTab()) return static_cast<int>(index);
  }
  return -1;
}

}  // namespace Corvath::DebugPanel::testing
