/*
 * Shortens a type name for the step log, working inwards through nested template brackets.
 */
#include "framework/Game/Flow/StartupStep.h"

#include "framework/Scripts/Flow/BinderExtensions.h"

namespace Game::Flow::Commands {

std::string StepName(const std::string& typeName) {
  using Corvath::Commands::BinderExtensions;
  const std::size_t open = typeName.find('<');
  // An empty name has no '<', so back() is never reached on it.
  if (open == std::string::npos || typeName.back() != '>') return BinderExtensions::ShortName(typeName);
  // "A::B<C::D<E::F>>" splits into "A::B" and "C::D<E::F>", and recursion gives "B<D<F>>".
  const std::string outer = typeName.substr(0, open);
  const std::string inner = typeName.substr(open + 1, typeName.size() - open - 2);
  return BinderExtensions::ShortName(outer) + "<" + StepName(inner) + ">";
}

}  // namespace Game::Flow::Commands
