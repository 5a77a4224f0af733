#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

namespace Corvath::Configs {

// The marker of a line break inside a configuration text.
std::string ReplaceNewLineMarks(std::string text);

class IConfigValueWrapper {
 public:
  virtual ~IConfigValueWrapper() = default;
  virtual const std::string& StringValue() const = 0;
};

// A value text, optionally passed through a preprocessor first.
class SimpleValueWrapper : public IConfigValueWrapper {
 public:
  using Preprocessor = std::function<std::string(std::string)>;

  explicit SimpleValueWrapper(std::string text) : value_(std::move(text)) {}
  SimpleValueWrapper(std::string text, const Preprocessor& preprocessor) : value_(preprocessor(std::move(text))) {}

  const std::string& StringValue() const override { return value_; }

 protected:
  std::string value_;
};

// The remote source's value holder; its text may be replaced.
class ConfigValueWrapper final : public SimpleValueWrapper {
 public:
  using SimpleValueWrapper::SimpleValueWrapper;
  void SetStringValue(std::string text) { value_ = std::move(text); }
};

// One configuration service as a fetcher drives it. The namespace argument is always empty.
class IConfigServiceWrapper {
 public:
  virtual ~IConfigServiceWrapper() = default;
  virtual engine::Task<void> FetchAsync() = 0;
  virtual bool ApplyFetched() = 0;
  virtual std::vector<std::string> GetKeys(std::string_view configNamespace) = 0;
  virtual std::unique_ptr<IConfigValueWrapper> GetValue(std::string_view key, std::string_view configNamespace) = 0;
  virtual void LogExceptionDetails(std::exception_ptr failure) = 0;
};

class IConfigServiceProvider {
 public:
  virtual ~IConfigServiceProvider() = default;
  virtual std::string Name() const = 0;
  virtual int Priority() const = 0;
  virtual std::shared_ptr<IConfigServiceWrapper> CreateWrapper() = 0;
};

}  // namespace Corvath::Configs
