#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "platform/database/PushKeys.h"
#include "platform/database/RealtimeDatabaseSettings.h"
#include "platform/http/HttpClient.h"

namespace platform {

// A write that did not store its value. The message never holds the database's address.
class DatabaseError : public std::runtime_error {
 public:
  enum class Kind { BadPath, Refused, Unreachable, Storage };
  DatabaseError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind GetKind() const { return kind_; }

 private:
  Kind kind_;
};

// Where the values of a database end up. `path` is "/"-separated key segments, checked by the reference.
class IDatabaseStore {
 public:
  virtual ~IDatabaseStore() = default;
  // Replaces the value at the path with the JSON text. Ends when the value is stored; fails with
  // DatabaseError when it is not. Started on the main thread, it ends there.
  virtual engine::Task<void> Write(std::string path, std::string json) = 0;
};

// Each value a file "<root>/<path>.json", written atomically on the worker pool.
class FileDatabaseStore final : public IDatabaseStore {
 public:
  explicit FileDatabaseStore(std::filesystem::path root) : root_(std::move(root)) {}
  engine::Task<void> Write(std::string path, std::string json) override;

 private:
  std::filesystem::path root_;
};

// Each value a PUT of the JSON text at "<url>/<path>.json" (a query of the address, such as an access token,
// stays at the end); a 2xx answer stores it, anything else refuses it.
class HttpDatabaseStore final : public IDatabaseStore {
 public:
  HttpDatabaseStore(RealtimeDatabaseSettings settings, std::shared_ptr<const HttpClient> http);
  engine::Task<void> Write(std::string path, std::string json) override;
  // The address of the value at the path.
  std::string UrlOf(std::string_view path) const;

 private:
  RealtimeDatabaseSettings settings_;
  std::shared_ptr<const HttpClient> http_;
};

class RealtimeDatabase;

// A place in the database: the root or a child below it. Cheap to copy; the database must outlive it.
class DatabaseReference {
 public:
  // The reference of `path` ("a/b" goes two levels down) below this one. Throws DatabaseError (BadPath) when
  // a segment is empty or holds a character outside [-0-9A-Z_a-z].
  DatabaseReference Child(std::string_view path) const;
  // A new child under a fresh push key.
  DatabaseReference Push() const;
  // The last segment; empty at the root.
  std::string Key() const;
  const std::string& Path() const { return path_; }
  // Writes the JSON text (taken as it is) at this place; see IDatabaseStore::Write. The root cannot be
  // written.
  engine::Task<void> SetRawJsonValueAsync(std::string json) const;

 private:
  friend class RealtimeDatabase;
  DatabaseReference(RealtimeDatabase& database, std::string path) : database_(&database), path_(std::move(path)) {}

  RealtimeDatabase* database_;
  std::string path_;
};

// The client of the realtime database: references, push keys, and writes through its store.
class RealtimeDatabase {
 public:
  explicit RealtimeDatabase(std::shared_ptr<IDatabaseStore> store, std::shared_ptr<PushKeys> keys = std::make_shared<PushKeys>());

  // An http(s) address gives the HTTP store; the empty one the file store under
  // "<dataFolder>/realtime-database". Any other address is refused (std::invalid_argument, without the
  // address).
  static std::shared_ptr<RealtimeDatabase> Open(const RealtimeDatabaseSettings& settings,
                                                const std::filesystem::path& dataFolder,
                                                std::shared_ptr<const HttpClient> http = std::make_shared<HttpClient>());
  static constexpr std::string_view FolderName = "realtime-database";

  DatabaseReference Root() { return DatabaseReference(*this, ""); }

 private:
  friend class DatabaseReference;
  std::shared_ptr<IDatabaseStore> store_;
  std::shared_ptr<PushKeys> keys_;
};

}  // namespace platform
