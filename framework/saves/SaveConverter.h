#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/saves/IncrementalSaveConverter.h"

namespace Corvath::Saves {

class ISaveConverter {
 public:
  virtual ~ISaveConverter() = default;
  virtual void AddConverter(std::shared_ptr<const IncrementalSaveConverter> converter) = 0;
  // Runs every step that applies, lowest goal version first (equal goals in the order added), each seeing
  // the version the steps before it set. Throws when a step fails.
  virtual std::optional<Json> ConvertToLatest(std::optional<Json> document) const = 0;
};

// Converters are added while the modules install, before any save is read; reading is safe from any thread.
class SaveConverter final : public ISaveConverter {
 public:
  void AddConverter(std::shared_ptr<const IncrementalSaveConverter> converter) override;
  std::optional<Json> ConvertToLatest(std::optional<Json> document) const override;

 private:
  std::vector<std::shared_ptr<const IncrementalSaveConverter>> converters_;  // sorted by goal, stable
};

}  // namespace Corvath::Saves
