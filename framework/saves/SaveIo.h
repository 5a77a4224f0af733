#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/io/Files.h"

namespace Corvath::Saves {

// The identifiers under which the two save workers are bound.
enum class SaveOrigin { Local = 0, Remote = 1 };

class ISaveIoReader {
 public:
  virtual ~ISaveIoReader() = default;
  // The save's bytes; none when there is no save. Throws when it cannot be read.
  virtual std::optional<engine::Bytes> Read(std::string_view key) = 0;
  // The copy an interrupted commit leaves behind, for when Read gives nothing usable.
  virtual std::optional<engine::Bytes> ReadBackup(std::string_view /*key*/) { return std::nullopt; }
  // Nothing read could be used: keep it from being overwritten unseen.
  virtual void KeepUnreadable() {}
  // For messages.
  virtual std::string Name() const = 0;
};

class ISaveIoWriter {
 public:
  virtual ~ISaveIoWriter() = default;
  // True when the bytes were committed; false after a logged error.
  virtual bool Write(const engine::Bytes& data, std::string_view key) = 0;
  // Keeps a save holding one record that could not be applied, in a file of its own that nothing
  // overwrites (logged). An origin without such a place keeps nothing.
  virtual void KeepRecord(std::string_view /*recordName*/, const engine::Bytes& /*data*/) {}
};

class ISaveIoWorker : public ISaveIoReader, public ISaveIoWriter {};

}  // namespace Corvath::Saves

MORDANE_ENUM_NAMES(Corvath::Saves::SaveOrigin, {Corvath::Saves::SaveOrigin::Local, "Local"},
                   {Corvath::Saves::SaveOrigin::Remote, "Remote"});
