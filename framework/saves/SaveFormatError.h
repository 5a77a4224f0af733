#pragma once

#include <stdexcept>
#include <string>

namespace Corvath::Saves {

// Save bytes or a save document that cannot be read: the origin counts as corrupted.
class SaveFormatError : public std::runtime_error {
 public:
  explicit SaveFormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Corvath::Saves
