/*
 * Builds a debug option with one logging action and gives it to the first injected router, or does
 * nothing when there is none.
 */
#include "ads/Advertiser/MediationDebuggerOption.h"

#include "engine/core/Log.h"

namespace Corvath::Ads {

void MediationDebuggerOptionInitializer::Prepare() {
  if (routers_.empty()) return;
  auto option = std::make_shared<DebugPanel::InvokableOption>();
  option->SetName(optionName_);
  option->InvocationsList.push_back(
      {actionName_, [tag = logTag_] { engine::Log::Info("[" + tag + "] the simulated network has no debugger"); }});
  routers_.front()->AddOption(option);
}

}  // namespace Corvath::Ads
