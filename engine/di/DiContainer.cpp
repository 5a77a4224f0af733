/*
 * Keeps bindings in an index by type and id and turns requests into objects. A lookup finds the
 * entry, Produce makes the object or reuses the one in its slot, and Serve converts the pointer to
 * the requested contract. Steps recorded in creating_ before a provider runs give both the cycle
 * check and the chain in error messages. InitializeAll makes the non-lazy objects and then starts
 * the hooks; ticking and disposal go straight to the hook registry.
 */
#include "engine/di/DiContainer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/FailureCollector.h"

namespace engine {

namespace detail {

ResolvedObject ResolveErased(DiContainer& container, TypeId type, std::string_view id) {
  return container.ResolveOne(type, id, true);
}

std::vector<ResolvedObject> ResolveAllErased(DiContainer& container, TypeId type, std::string_view id) {
  return container.ResolveEvery(type, id);
}

LifetimeToken ContainerLifetime(const DiContainer& container) { return container.lifetime_.Token(); }

void ReindexBinding(DiContainer& container, const std::shared_ptr<Binding>& binding, std::string id) {
  container.Reindex(binding, std::move(id));
}

// Gives the bound types for error messages, such as "IFoo, IBar".
std::string ContractNames(const Binding& binding) {
  std::string names;
  for (const Binding::Contract& contract : binding.contracts) {
    if (!names.empty()) names += ", ";
    names += contract.type.Name();
  }
  return names;
}

std::string NeedsSharedBindingMessage(TypeId type) {
  return "A reference to " + type.Name() + " needs a single or an instance binding; inject std::shared_ptr<" +
         type.Name() + "> to hold a transient";
}

}  // namespace detail

DiContainer::DiContainer() {
  // Not owned: the container is never destroyed through its own binding.
  Bind<DiContainer>().FromInstance(std::shared_ptr<DiContainer>(std::shared_ptr<void>(), this));
}

DiContainer::~DiContainer() {
  FailureCollector failures("disposing the container");
  failures.Run([this] { DisposeAll(); });
  failures.LogFirst();
  // Ended only after disposal, so the container's tokens still read alive while the hooks are
  // being disposed.
  lifetime_.End();
}

// The new binding is findable at once under the empty id, but has no provider yet; the builder
// fills that in and moves the entries if an id is given.
std::shared_ptr<detail::Binding> DiContainer::AddBinding(std::vector<TypeId> contracts) {
  auto binding = std::make_shared<detail::Binding>();
  for (TypeId type : contracts) binding->contracts.push_back({type});
  for (std::size_t i = 0; i < contracts.size(); ++i) EntriesFor(contracts[i], {}).push_back({binding, i});
  binding->indexedContracts = static_cast<int>(contracts.size());
  bindings_.push_back(binding);
  return binding;
}

// Null covers an unknown type, an unknown id and a list emptied by unbinding, so a caller that
// gets a list may use front() unchecked.
const std::vector<DiContainer::Entry>* DiContainer::EntriesOf(TypeId type, std::string_view id) const {
  auto found = index_.find(type);
  if (found == index_.end()) return nullptr;
  const TypeBindings& bindings = found->second;
  const std::vector<Entry>* entries = &bindings.unnamed;
  if (!id.empty()) {
    auto named = bindings.named.find(id);
    if (named == bindings.named.end()) return nullptr;
    entries = &named->second;
  }
  return entries->empty() ? nullptr : entries;
}

std::vector<DiContainer::Entry>& DiContainer::EntriesFor(TypeId type, std::string_view id) {
  TypeBindings& bindings = index_[type];
  if (id.empty()) return bindings.unnamed;
  auto named = bindings.named.find(id);
  if (named == bindings.named.end())
    named = bindings.named.emplace(std::string(id), std::vector<Entry>()).first;
  return named->second;
}

void DiContainer::UnbindType(TypeId type, std::string_view id) {
  std::vector<Entry>& entries = EntriesFor(type, id);
  std::vector<Entry> removed = std::move(entries);
  entries.clear();
  for (Entry& entry : removed) {
    // A binding of two types goes from 2 to 1 at the first unbind and is still served for the
    // other type. At 0 it also leaves bindings_, so InitializeAll no longer makes it.
    if (--entry.binding->indexedContracts == 0) Forget(entry.binding);
  }
}

void DiContainer::Forget(const std::shared_ptr<detail::Binding>& binding) { std::erase(bindings_, binding); }

void DiContainer::Reindex(const std::shared_ptr<detail::Binding>& binding, std::string id) {
  for (std::size_t i = 0; i < binding->contracts.size(); ++i) {
    std::vector<Entry>& from = EntriesFor(binding->contracts[i].type, binding->id);
    auto it = std::find_if(from.begin(), from.end(), [&](const Entry& entry) {
      return entry.binding == binding && entry.contract == i;
    });
    if (it == from.end()) continue;  // unbound meanwhile
    from.erase(it);
    EntriesFor(binding->contracts[i].type, id).push_back({binding, i});
  }
  // Set last, because the loop finds the old entries through the previous id.
  binding->id = std::move(id);
}

detail::ResolvedObject DiContainer::ResolveOne(TypeId type, std::string_view id, bool required) {
  const std::vector<Entry>* entries = EntriesOf(type, id);
  if (!entries) {
    if (!required) return {};
    throw DiError("No binding for " + Describe(type, id) + ChainSuffix());
  }
  if (entries->size() > 1) {
    throw DiError("Ambiguous binding for " + Describe(type, id) + ": " + std::to_string(entries->size()) +
                  " bindings; use ResolveAll or identify them" + ChainSuffix());
  }
  return Serve(entries->front());
}

std::vector<detail::ResolvedObject> DiContainer::ResolveEvery(TypeId type, std::string_view id) {
  std::vector<detail::ResolvedObject> all;
  const std::vector<Entry>* entries = EntriesOf(type, id);
  if (!entries) return all;
  // Making one object may bind more; walk a copy.
  std::vector<Entry> snapshot = *entries;
  all.reserve(snapshot.size());
  for (const Entry& entry : snapshot) all.push_back(Serve(entry));
  return all;
}

detail::ResolvedObject DiContainer::Serve(const Entry& entry) {
  detail::Binding& binding = *entry.binding;
  const detail::Binding::Contract& contract = binding.contracts[entry.contract];
  // This must come before the upcast: a binding that was never told what to make has a null
  // upcast, and Produce throws for it.
  std::shared_ptr<void> object = Produce(binding, contract.type);
  return {contract.upcast(std::move(object)), binding.scope != detail::Scope::Transient};
}

std::shared_ptr<void> DiContainer::Produce(detail::Binding& binding, TypeId requested) {
  const bool single = binding.scope != detail::Scope::Transient;
  if (single) {
    // The slot is chosen at the first creation, not at Bind, because the builder may still change
    // the scope and the implementation type until then.
    if (!binding.slot) binding.slot = SlotFor(binding);
    if (binding.slot->instance) return binding.slot->instance;
  }
  if (!binding.provider) {
    throw DiError(Describe(requested, binding.id) +
                  " is bound to nothing: give the binding To<>, FromInstance or FromMethod" + ChainSuffix());
  }
  detail::CreatedObject created;
  {
    // Singles are keyed by slot, so a loop is found even when it passes through two bindings that
    // share one implementation type. A transient is keyed by its own binding.
    CreationScope scope(*this, single ? static_cast<const void*>(binding.slot.get()) : &binding, requested);
    created = binding.provider(*this);
  }
  // Stored only once the provider has returned. If it throws, the slot stays empty and the next
  // resolve tries again.
  if (single) binding.slot->instance = created.object;
  // A reused single returns before this point, so its hooks are added once, when it is made. An
  // object from FromInstance likewise gets its hooks added at its first resolve, not when it is
  // bound.
  hooks_.Add(created.hooks);
  return std::move(created.object);
}

std::shared_ptr<detail::InstanceSlot> DiContainer::SlotFor(const detail::Binding& binding) {
  // Instances and factory results carry no constructed type, so each such binding gets a slot of
  // its own, as a cached one does.
  if (!binding.constructedType || binding.scope == detail::Scope::Cached) {
    return std::make_shared<detail::InstanceSlot>();
  }
  std::shared_ptr<detail::InstanceSlot>& slot = singles_[*binding.constructedType];
  if (!slot) slot = std::make_shared<detail::InstanceSlot>();
  return slot;
}

DiContainer::CreationScope::CreationScope(DiContainer& container, const void* key, TypeId type)
    : container_(container) {
  std::vector<CreationStep>& creating = container.creating_;
  auto loop = std::find_if(creating.begin(), creating.end(),
                           [key](const CreationStep& step) { return key && step.key == key; });
  if (loop != creating.end()) {
    std::string chain;
    // The chain starts where the loop does. If A needs B and B needs A, creating_ holds A and B,
    // and the message reads "A -> B -> A".
    for (auto it = loop; it != creating.end(); ++it) chain += it->type.Name() + " -> ";
    throw DiError("Circular dependency: " + chain + type.Name() + " (break it with Lazy<T>)");
  }
  // Pushed after the check: a constructor that throws gets no destructor call, so a step added
  // earlier would stay behind.
  creating.push_back({key, type});
}

std::string DiContainer::Describe(TypeId type, std::string_view id) const {
  return id.empty() ? type.Name() : type.Name() + " with id \"" + std::string(id) + "\"";
}

std::string DiContainer::ChainSuffix() const {
  if (creating_.empty()) return {};
  std::string chain;
  for (const CreationStep& step : creating_) chain += (chain.empty() ? "" : " -> ") + step.type.Name();
  return " (while making " + chain + ")";
}

void DiContainer::InitializeAll() {
  // A non-lazy single may bind more non-lazy singles while it is made; index-based on purpose.
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    std::shared_ptr<detail::Binding> binding = bindings_[i];
    // Which contract is named here matters only for error texts, since Produce returns the
    // implementation object before any upcast.
    if (binding->nonLazy) Produce(*binding, binding->contracts.front().type);
  }
  // Started last, so that the hooks of all objects made above are already registered.
  hooks_.Start();
}

void DiContainer::Tick() { hooks_.Tick(); }

void DiContainer::LateTick() { hooks_.LateTick(); }

void DiContainer::DisposeAll() { hooks_.DisposeAll(); }

}  // namespace engine
