#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/debugpanel/DebugPanel.h"

namespace Corvath::DebugPanel::testing {

// A test application with the window framework and the debug panel module (and any further modules), the
// packaged panel templates and tab ids (plus `extraFiles`, which may replace them) and the panel's root:
// tests open panels through the bound IDebugPanelFactory as a tester's button would.
class DebugPanelTestApp {
 public:
  explicit DebugPanelTestApp(const Core::testing::TestApp::ResourceFiles& extraFiles = {},
                             std::vector<Core::Modules::AutoInstalledModuleAttribute> modules = {});

  Core::testing::TestApp& App() { return app_; }
  engine::DiContainer& Container() { return app_.Container(); }
  engine::ComponentRegistry& Components() { return app_.Services().Components; }
  void Frames(int count = 1) { app_.Engine().Frames(count); }

  // A new panel, started (its first frame has run).
  DebugPanel& OpenPanel();
  // The names of the page's items in order: a header shows as "header:<its text>", anything else as its
  // object name.
  static std::vector<std::string> PageItems(const DebugPanel& panel);
  static int TabIndex(const DebugPanel& panel);

  // The packaged files the panel needs.
  static Core::testing::TestApp::ResourceFiles PanelFiles();

 private:
  Core::testing::TestApp app_;
};

}  // namespace Corvath::DebugPanel::testing
