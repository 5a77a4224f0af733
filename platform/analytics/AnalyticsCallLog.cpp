/*
 * Turns calls into JSON lines and carries them in batches to a file and, when an address is set,
 * to an HTTP collector. Record formats and queues a line on the calling thread and submits one
 * drain to the worker pool if none is queued, while Flush drains on its own thread. Both end in
 * State::Drain, which takes the whole queue at once, appends it and may then post it. Pool jobs
 * share ownership of the state, so they can finish after the log is gone.
 */
#include "platform/analytics/AnalyticsCallLog.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/async/AsyncRuntime.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace platform::analytics {

// Lock order is writeMutex, then queueMutex. Record takes queueMutex alone to queue a line, so it
// does not wait there for a drain's disk or network work.
struct AnalyticsCallLog::State {
  std::filesystem::path file;
  AnalyticsRecordSettings settings;
  std::shared_ptr<const HttpClient> http;

  // Guards `pending` and `drainQueued`.
  std::mutex queueMutex;
  std::vector<std::string> pending;
  // True from the moment a caller takes on a drain until that drain empties the queue; lines added
  // meanwhile go with it.
  bool drainQueued = false;
  // Held for a whole drain, so that batches reach the file and the address in the order they were taken.
  std::mutex writeMutex;
  // Both flags are used only inside a drain, under writeMutex, and are not reset, so a later
  // failure of the same kind stays silent.
  bool writeFailureLogged = false;
  bool postFailureLogged = false;

  void Drain(bool mayPost);
  void Append(const std::string& batch);
  void Post(const std::string& batch);
};

namespace {

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string batch;
  // The last line gets its break too, so batches can be appended one after another.
  for (const std::string& line : lines) batch.append(line).push_back('\n');
  return batch;
}

// The length of the well-formed UTF-8 sequence at the start of `text`, 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The text must not be empty; the loop in AppendJsonText ensures that.
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, so two-byte leads begin at 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After 0xE0 a lower second byte would be an overlong form; after 0xED a higher one would be a
    // surrogate, as ED A0 80 would give U+D800.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // 0xF0 needs at least 0x90 to get past U+FFFF, and 0xF4 at most 0x8F to stay within U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size is tested first, so a sequence cut off at the end of the text gives 0 without reading
  // past it.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// Each byte that starts no well-formed sequence becomes one U+FFFD and reading resumes at the next
// byte. The bytes FF C3 20 thus give two replacements and a space.
void AppendJsonText(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text.front());
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else if (const std::size_t length = Utf8SequenceLength(text); length > 1) {
      out.append(text.substr(0, length));
      // Leaves one byte of the sequence for the common remove_prefix at the end of the loop.
      text.remove_prefix(length - 1);
    } else if (length == 1) {
      out += static_cast<char>(c);
    } else {
      out += "\\ufffd";
    }
    text.remove_prefix(1);
  }
  out += '"';
}

template <class T>
void AppendNumber(std::string& out, T number) {
  // The shortest form of a double needs at most 24 characters and an int64 at most 20, so to_chars
  // cannot run out of room.
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, end);
}

void AppendJsonValue(std::string& out, const decltype(RecordedParameter::value)& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    AppendJsonText(out, *text);
  } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    AppendNumber(out, *integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    // JSON has no notation for NaN or the infinities.
    if (!std::isfinite(*real)) {
      out += "null";
    } else {
      // The search below starts at this number, as earlier text in the line may hold a dot or an
      // e. 2.0 comes out as 2 and gets .0 added; 1e+20 stays as it is.
      const std::size_t start = out.size();
      AppendNumber(out, *real);
      // A whole real keeps its kind when read back.
      if (out.find_first_of(".eE", start) == std::string::npos) out += ".0";
    }
  } else {
    out += std::get<bool>(value) ? "true" : "false";
  }
}

// A missing file counts as empty, so the first write goes ahead.
std::uintmax_t SizeOrZero(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

}  // namespace

void AnalyticsCallLog::State::Drain(bool mayPost) {
  // Taken before the queue is emptied; otherwise two drains could take batches one after the other
  // and write them in reverse.
  const std::lock_guard write(writeMutex);
  std::vector<std::string> lines;
  {
    const std::lock_guard queue(queueMutex);
    lines.swap(pending);
    // Cleared under the same lock as the swap, so a line queued afterwards gets a drain of its
    // own.
    drainQueued = false;
  }
  // A Flush may have taken the lines before the submitted job ran.
  if (lines.empty()) return;
  const std::string batch = JoinLines(lines);
  Append(batch);
  if (mayPost && !settings.url.empty()) Post(batch);
}

// A failure is caught here and the batch is not queued again; Drain still goes on to the post.
void AnalyticsCallLog::State::Append(const std::string& batch) {
  try {
    engine::files::CreateDirectories(file.parent_path());
    const std::uintmax_t size = SizeOrZero(file);
    // Tested before writing: with a bound of 300, a file of 250 bytes and a batch of 100 make 350,
    // so the file is moved first. An empty or new file takes a batch of whatever size.
    if (size > 0 && size + batch.size() > settings.maxFileBytes) {
      std::filesystem::path aside = file;
      aside += ".1";
      engine::files::Move(file, aside);
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out.write(batch.data(), static_cast<std::streamsize>(batch.size()));
    // Buffered output may fail only when flushed, so the stream is checked after this.
    out.flush();
    if (!out) throw std::runtime_error("the write did not complete");
  } catch (const std::exception& error) {
    if (!writeFailureLogged)
      engine::Log::Warning("Analytics record " + file.filename().string() + " not written: " + error.what());
    writeFailureLogged = true;
  }
}

void AnalyticsCallLog::State::Post(const std::string& batch) {
  const HttpRequest request{.method = "POST",
                            .url = settings.url,
                            .headers = {{"Content-Type", "application/x-ndjson"}},
                            .body = batch,
                            .timeoutSeconds = settings.timeoutSeconds,
                            .maxAnswerBytes = AnalyticsRecordSettings::MaxAnswerBytes};
  std::string failure;
  try {
    // Runs under writeMutex, so a Flush on another thread waits until the request ends.
    const HttpResponse response = http->Send(request);
    if (!response.IsSuccess()) failure = "HTTP status " + std::to_string(response.status);
  } catch (const std::exception&) {
    // The error text may hold the address; it is not repeated.
    failure = "the collector could not be reached";
  }
  if (!failure.empty() && !postFailureLogged) {
    engine::Log::Warning("Analytics record " + file.filename().string() + " not sent: " + failure);
    postFailureLogged = true;
  }
}

AnalyticsCallLog::AnalyticsCallLog(std::filesystem::path file, AnalyticsRecordSettings settings,
                                   std::shared_ptr<const HttpClient> http)
    : state_(std::make_shared<State>()) {
  state_->file = std::move(file);
  state_->settings = std::move(settings);
  state_->http = std::move(http);
}

AnalyticsCallLog::~AnalyticsCallLog() { Flush(); }

const std::filesystem::path& AnalyticsCallLog::File() const { return state_->file; }

void AnalyticsCallLog::Record(const RecordedCall& call) {
  // Stamped and formatted before the lock, which then covers little more than the push.
  std::string line = FormatLine(call, UtcTimestamp());
  bool queueDrain = false;
  {
    const std::lock_guard queue(state_->queueMutex);
    state_->pending.push_back(std::move(line));
    queueDrain = !state_->drainQueued;
    state_->drainQueued = true;
  }
  if (!queueDrain) return;
  engine::AsyncRuntime* runtime = engine::AsyncRuntime::Current();
  if (runtime == nullptr || runtime->IsShutDown()) {
    // Without a running pool the line is written at once on the calling thread, and false keeps it
    // off the network.
    state_->Drain(false);
    return;
  }
  // The job holds the state, so it finishes even when this log is gone; a stopped pool drops it, and the
  // lines wait for Flush.
  runtime->Pool().Submit([state = state_] { state->Drain(true); });
}

void AnalyticsCallLog::Flush() {
  const engine::AsyncRuntime* runtime = engine::AsyncRuntime::Current();
  // Sending blocks, so a flush posts only when a runtime exists and this is not its main thread.
  state_->Drain(runtime != nullptr && !runtime->IsMainThread());
}

std::string AnalyticsCallLog::FormatLine(const RecordedCall& call, std::string_view time) {
  std::string line;
  line.reserve(96 + call.params.size() * 48);
  line += "{\"time\":";
  AppendJsonText(line, time);
  line += ",\"call\":";
  AppendJsonText(line, call.call);
  line += ",\"name\":";
  AppendJsonText(line, call.name);
  line += ",\"params\":[";
  // An array instead of an object keeps the parameters' order and any repeated keys.
  for (std::size_t i = 0; i < call.params.size(); ++i) {
    const RecordedParameter& parameter = call.params[i];
    line += i == 0 ? "{\"key\":" : ",{\"key\":";
    AppendJsonText(line, parameter.key);
    line += ",\"type\":";
    AppendJsonText(line, parameter.type);
    line += ",\"value\":";
    AppendJsonValue(line, parameter.value);
    line += '}';
  }
  line += "]}";
  return line;
}

std::string UtcTimestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Both parts come from the same reading of the clock, so they belong to the same second; the
  // remainder turns 1234567 ms into 567.
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char result[48];
  std::snprintf(result, sizeof result, "%.*s.%03dZ", static_cast<int>(length), text, static_cast<int>(millis));
  return result;
}

}  // namespace platform::analytics
