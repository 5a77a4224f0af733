/*
 * Turns the stored type_info into a readable name for messages.
 */
#include "engine/di/TypeId.h"

#include "engine/core/TypeName.h"

namespace engine {

std::string TypeId::Name() const { return DemangledName(info_->type); }

}  // namespace engine
