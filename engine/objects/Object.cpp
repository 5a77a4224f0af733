/*
 * Gives each object a distinct id from an atomic counter starting at 1.
 */
#include "engine/objects/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object(std::string name) : name_(std::move(name)), instanceId_(nextInstanceId.fetch_add(1)) {}

}  // namespace engine
