#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/BindSignalToCommand.h"

namespace Game {

// What the features of the composition root declared and bound, in order. Filled only where the container
// holds one (the tests bind one to read the rows as the installers bound them).
struct WiringRecord {
  struct Declaration {
    std::string Signal;
    bool Optional = false;
  };
  struct Row {
    std::string Signal;
    std::vector<std::string> Steps;
  };
  std::vector<Declaration> Declarations;
  std::vector<Row> Rows;
};

// An optional-subscriber entry of a SignalList: firing it with nobody listening is normal.
template <class TSignal>
struct Optional {};

// Signals declared together, in the listed order.
template <class... TSignals>
struct SignalList {};

// One row: BindSignalToCommand<S>(container).To<A>().To<B>(), noted on the record when there is one.
template <class TSignal>
class RowBinder {
 public:
  RowBinder(engine::DiContainer& container, WiringRecord* record)
      : binder_(Corvath::Commands::BindSignalToCommand<TSignal>(container)), record_(record) {
    if (record_) record_->Rows.push_back({engine::TypeName<TSignal>(), {}});
  }

  template <class TCommand>
  RowBinder& To() {
    binder_.template To<TCommand>();
    if (record_) record_->Rows.back().Steps.push_back(engine::TypeName<TCommand>());
    return *this;
  }

 private:
  Corvath::Commands::BindSignalCommandToBinder<TSignal> binder_;
  WiringRecord* record_;
};

// A feature's part of the composition root: its signals and its rows of signal-to-command sequences,
// installed on the root's container when the root calls it.
class FeatureInstaller {
 public:
  explicit FeatureInstaller(engine::DiContainer& container)
      : container_(container), record_(container.TryResolve<WiringRecord>()) {}

 protected:
  engine::DiContainer& Container() const { return container_; }

  template <class TSignal>
  engine::SignalDeclaration DeclareSignal() const {
    if (record_) record_->Declarations.push_back({engine::TypeName<TSignal>(), false});
    return container_.Resolve<engine::SignalBus>()->DeclareSignal<TSignal>();
  }
  template <class TSignal>
  void DeclareOptionalSignal() const {
    if (record_) record_->Declarations.push_back({engine::TypeName<TSignal>(), true});
    container_.Resolve<engine::SignalBus>()->DeclareSignal<TSignal>().OptionalSubscriber();
  }
  template <class... TSignals>
  void DeclareSignalList(SignalList<TSignals...>) const {
    (DeclareEntry(static_cast<TSignals*>(nullptr)), ...);
  }

  template <class TSignal>
  RowBinder<TSignal> BindSignalToCommand() const {
    return RowBinder<TSignal>(container_, record_.get());
  }

 private:
  template <class TSignal>
  void DeclareEntry(TSignal*) const {
    DeclareSignal<TSignal>();
  }
  template <class TSignal>
  void DeclareEntry(Optional<TSignal>*) const {
    DeclareOptionalSignal<TSignal>();
  }

  engine::DiContainer& container_;
  std::shared_ptr<WiringRecord> record_;
};

}  // namespace Game
