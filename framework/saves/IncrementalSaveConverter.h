#pragma once

#include <string>

#include "framework/saves/SaveDocument.h"

namespace Corvath::Saves {

// One migration step of the save document.
class IncrementalSaveConverter {
 public:
  virtual ~IncrementalSaveConverter() = default;
  virtual bool CanConvertFromVersion(int version) const = 0;
  virtual int GoalVersion() const = 0;
  virtual std::string Name() const = 0;

  // True when the document has a header whose version this step converts from.
  bool CanConvert(const Json& document) const;
  // Marks the header with the goal version (as text) and changes the document in place.
  void Convert(Json& document) const;

 protected:
  virtual void ConvertInternal(Json& document) const = 0;
};

// Saves older than the oldest version still read lose everything, their header included.
class DropOlderSavesConverter final : public IncrementalSaveConverter {
 public:
  explicit DropOlderSavesConverter(int minVersionNotToDrop) : minVersionNotToDrop_(minVersionNotToDrop) {}
  bool CanConvertFromVersion(int version) const override { return version < minVersionNotToDrop_; }
  int GoalVersion() const override { return minVersionNotToDrop_; }
  std::string Name() const override { return "DropOlderSavesConverter"; }

 protected:
  void ConvertInternal(Json& document) const override { document = Json::object(); }

 private:
  int minVersionNotToDrop_;
};

}  // namespace Corvath::Saves
