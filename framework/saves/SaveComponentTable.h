#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/saves/SaveComponentInjector.h"
#include "framework/saves/SaveDocument.h"

namespace Corvath::Saves {

// One record type of the program: its save name and how to write, read and match it.
struct SaveComponentType {
  std::string name;
  std::type_index type;
  std::string typeName;
  std::function<Json(const ISaveComponent&)> write;
  std::function<SaveComponentPtr(const Json&)> read;
  std::function<std::unique_ptr<SaveComponentInjector>()> makeInjector;
};

// The closed table of the program's record types, filled by CORVATH_SAVE_COMPONENT before main runs. A
// document names records only from this table; nothing else is ever created from a save.
class SaveComponentTable {
 public:
  static SaveComponentTable& Global();

  // False (and an error logged) when the name or the type is already taken by another entry.
  template <class T>
  bool Add(std::string_view name);

  const SaveComponentType* FindByName(std::string_view name) const;
  const SaveComponentType* FindByType(std::type_index type) const;
  // Every entry, ordered by save name so that the order does not depend on the link.
  std::vector<const SaveComponentType*> Entries() const;

 private:
  bool Insert(SaveComponentType entry);

  mutable std::mutex mutex_;
  std::deque<SaveComponentType> entries_;  // a deque keeps the entries where they are
};

template <class T>
bool SaveComponentTable::Add(std::string_view name) {
  return Insert(SaveComponentType{
      .name = std::string(name),
      .type = std::type_index(typeid(T)),
      .typeName = engine::TypeName<T>(),
      .write = [](const ISaveComponent& record) { return Json(static_cast<const T&>(record)); },
      .read = [](const Json& json) -> SaveComponentPtr { return std::make_shared<const T>(json.get<T>()); },
      .makeInjector = [] { return std::make_unique<SaveComponentInjectorOf<T>>(); },
  });
}

// The save name of a record type; given by CORVATH_SAVE_COMPONENT.
template <class T>
struct SaveComponentAttribute;

template <class T>
concept SaveRecord = std::derived_from<T, ISaveComponent> && std::default_initializable<T> &&
                     std::copy_constructible<T> && requires { SaveComponentAttribute<T>::Name; };

}  // namespace Corvath::Saves

// Declares a record type with its save name, at global scope and after its JSON form:
//   CORVATH_SAVE_COMPONENT(Corvath::Shared::Wallet::WalletSave, "Wallet");
#define CORVATH_SAVE_COMPONENT(Type, SaveName)                                                      \
  template <>                                                                                       \
  struct Corvath::Saves::SaveComponentAttribute<Type> {                                             \
    static constexpr std::string_view Name = SaveName;                                              \
    static inline const bool Registered = ::Corvath::Saves::SaveComponentTable::Global().Add<Type>(Name); \
  }
