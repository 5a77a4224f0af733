/*
 * Turns a slash-separated path and a JSON text into one stored value, either a file or an HTTP
 * PUT. References are built by checking each segment as it is appended, so the stores can join
 * paths without escaping them. Open picks the store from the address, and a reference passes its
 * path and text to that store's Write. Both stores translate their failures into DatabaseError,
 * with a kind that tells callers which stage failed.
 */
#include "platform/database/RealtimeDatabase.h"

#include <optional>

#include "engine/async/Awaiters.h"
#include "engine/io/Files.h"

namespace platform {
namespace {

bool IsHttpAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

// The key alphabet has neither '/' nor '.', so ".." cannot pass and lead a file path out of its
// root. Emptiness is tested apart because the loop would accept a segment without characters.
void CheckSegment(std::string_view segment) {
  bool valid = !segment.empty();
  for (const char c : segment) valid = valid && PushKeys::IsKeyCharacter(c);
  if (!valid) throw DatabaseError(DatabaseError::Kind::BadPath, "a database path segment must be a key");
}

// Fixed phrases chosen by kind keep the error's own text, and with it the request's address, out
// of the DatabaseError message.
std::string DescribeHttpFailure(const HttpError& error) {
  switch (error.Kind()) {
    case HttpErrorKind::Timeout:
      return "the database did not answer in time";
    case HttpErrorKind::Connection:
      return "the database could not be reached";
    case HttpErrorKind::TooLarge:
      return "the database's answer was too long";
    case HttpErrorKind::Aborted:
      return "the write was cut off at shutdown";
    case HttpErrorKind::InvalidRequest:
      return "the database address is not usable";
    case HttpErrorKind::Transport:
      break;
  }
  return "the exchange with the database failed";
}

}  // namespace

engine::Task<void> FileDatabaseStore::Write(std::string path, std::string json) {
  // Read before the hop below, after which the answer would describe a pool thread.
  const bool startedOnMain = engine::AsyncRuntime::RequireCurrent().IsMainThread();
  co_await engine::ToThreadPool();
  std::optional<std::string> failure;
  try {
    const std::filesystem::path file = root_ / (path + ".json");
    engine::files::CreateDirectories(file.parent_path());
    engine::files::WriteAtomic(file, json);
  } catch (const std::exception& error) {
    // A handler cannot contain co_await, so the text is kept and thrown only after the return to
    // the main thread.
    failure = error.what();
  }
  if (startedOnMain) co_await engine::ToMainThread();
  if (failure) throw DatabaseError(DatabaseError::Kind::Storage, *failure);
}

HttpDatabaseStore::HttpDatabaseStore(RealtimeDatabaseSettings settings, std::shared_ptr<const HttpClient> http)
    : settings_(std::move(settings)), http_(std::move(http)) {}

// Puts the path before the query: base "/db/?auth=x" with path "a/b" splits into "/db/" and
// "?auth=x", loses its trailing slash, and gives "/db/a/b.json?auth=x".
std::string HttpDatabaseStore::UrlOf(std::string_view path) const {
  std::string_view base = settings_.url;
  std::string_view query;
  if (const auto mark = base.find('?'); mark != std::string_view::npos) {
    query = base.substr(mark);
    base = base.substr(0, mark);
  }
  while (base.ends_with('/')) base.remove_suffix(1);
  return std::string(base) + "/" + std::string(path) + ".json" + std::string(query);
}

engine::Task<void> HttpDatabaseStore::Write(std::string path, std::string json) {
  const HttpRequest request{.method = "PUT",
                            .url = UrlOf(path),
                            .headers = {{"Content-Type", "application/json"}},
                            .body = std::move(json),
                            .timeoutSeconds = settings_.timeoutSeconds,
                            .maxAnswerBytes = RealtimeDatabaseSettings::MaxAnswerBytes};
  HttpResponse response;
  std::optional<std::string> failure;
  try {
    engine::Task<HttpResponse> sending = http_->SendAsync(request);
    response = co_await sending;
  } catch (const HttpError& error) {
    failure = DescribeHttpFailure(error);
  }
  if (failure) throw DatabaseError(DatabaseError::Kind::Unreachable, *failure);
  // Reached only when an answer came; its status goes into the message, its body does not.
  if (!response.IsSuccess()) {
    throw DatabaseError(DatabaseError::Kind::Refused,
                        "the database refused the write with HTTP status " + std::to_string(response.status));
  }
}

DatabaseReference DatabaseReference::Child(std::string_view path) const {
  std::string full = path_;
  std::size_t start = 0;
  // The "<=" gives a trailing slash one more round: "a/" ends with start 2 equal to its size,
  // which yields an empty segment that CheckSegment refuses. An empty path is refused the same
  // way.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    CheckSegment(segment);
    if (!full.empty()) full += '/';
    full += segment;
    start = end + 1;
  }
  return DatabaseReference(*database_, std::move(full));
}

DatabaseReference DatabaseReference::Push() const { return Child(database_->keys_->Next()); }

std::string DatabaseReference::Key() const {
  const auto slash = path_.rfind('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

// Not a coroutine: a write at the root throws from the call itself, while the store's failures
// arrive through the returned task.
engine::Task<void> DatabaseReference::SetRawJsonValueAsync(std::string json) const {
  if (path_.empty()) throw DatabaseError(DatabaseError::Kind::BadPath, "the database root cannot be written");
  return database_->store_->Write(path_, std::move(json));
}

RealtimeDatabase::RealtimeDatabase(std::shared_ptr<IDatabaseStore> store, std::shared_ptr<PushKeys> keys)
    : store_(std::move(store)), keys_(std::move(keys)) {}

std::shared_ptr<RealtimeDatabase> RealtimeDatabase::Open(const RealtimeDatabaseSettings& settings,
                                                         const std::filesystem::path& dataFolder,
                                                         std::shared_ptr<const HttpClient> http) {
  // The data folder matters only here, and the HTTP client only for an address.
  if (settings.url.empty()) {
    return std::make_shared<RealtimeDatabase>(std::make_shared<FileDatabaseStore>(dataFolder / FolderName));
  }
  if (!IsHttpAddress(settings.url)) {
    throw std::invalid_argument("the realtime database address must be http:// or https://");
  }
  return std::make_shared<RealtimeDatabase>(std::make_shared<HttpDatabaseStore>(settings, std::move(http)));
}

}  // namespace platform
