/*
 * Checks the two ways a scene component reaches the application container: through a provider that
 * holds the latest one, and by rebinding a weak reference to itself. In both, a destroyed
 * component must read as null. The fixture starts the test application and binds the provider
 * before a test makes its components.
 */
#include "framework/Scripts/Context/InjectableView.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/testing/TestApp.h"

namespace Corvath::Core {
namespace {

class AreaParent final : public InjectableViewProvider<AreaParent> {};

class Field final : public InjectableView<Field> {
 public:
  void Inject(engine::SignalBus& bus) { bus_ = &bus; }
  engine::SignalBus* Bus() const { return bus_; }

 private:
  engine::SignalBus* bus_ = nullptr;
};

// A consumer made by the container, like a command.
struct FieldUser {
  using Inject = engine::Constructor<engine::WeakRef<Field>>;
  explicit FieldUser(engine::WeakRef<Field> field) : field(std::move(field)) {}
  engine::WeakRef<Field> field;
};

class InjectableViewTest : public ::testing::Test {
 protected:
  InjectableViewTest() {
    app_.Start();
    app_.Container()
        .BindInterfacesAndSelfTo<Provider<AreaParent>, IProvider<AreaParent>, IRegistry<AreaParent>>()
        .AsSingle();
  }
  template <class T>
  T& Make() {
    // The component wakes while it is being added, so its registration is in place when this
    // returns.
    return engine::GameObject::Create("view").AddComponent<T>();
  }
  void Destroy(engine::Component& component) {
    engine::Destroy(component.GetGameObject());
    // Runs a frame so that the destruction has taken effect before the test looks.
    app_.Engine().Frame();
  }

  testing::TestApp app_;
};

TEST_F(InjectableViewTest, AProviderHoldsTheLatestComponentAndNeverADestroyedOne) {
  auto provider = app_.Container().Resolve<IProvider<AreaParent>>();
  EXPECT_EQ(provider->Instance(), nullptr);
  AreaParent& first = Make<AreaParent>();
  AreaParent& second = Make<AreaParent>();
  EXPECT_EQ(provider->Instance(), &second);
  (void)first;

  // The first component is still alive, yet the provider does not fall back to it.
  Destroy(second);
  EXPECT_EQ(provider->Instance(), nullptr);
}

TEST_F(InjectableViewTest, ASelfBindingComponentIsInjectedAndReplacesTheEarlierOne) {
  // Until a Field has woken, its weak reference has no binding and a consumer cannot be made.
  EXPECT_THROW(app_.Container().Instantiate<FieldUser>(), engine::DiError);

  Field& first = Make<Field>();
  EXPECT_EQ(first.Bus(), app_.Container().Resolve<engine::SignalBus>().get());
  auto before = app_.Container().Instantiate<FieldUser>();
  Field& second = Make<Field>();
  auto after = app_.Container().Instantiate<FieldUser>();

  // A consumer keeps the reference it was made with; the later rebinding reaches new consumers
  // alone.
  EXPECT_EQ(before->field.Get(), &first);
  EXPECT_EQ(after->field.Get(), &second);
}

TEST_F(InjectableViewTest, TheRegistrationOutlivesItsComponentWithoutHandingOutADestroyedOne) {
  Field& field = Make<Field>();
  auto holder = app_.Container().Instantiate<FieldUser>();
  Destroy(field);

  EXPECT_EQ(holder->field.Get(), nullptr);
  // The old binding still resolves, so this gives a null reference rather than the DiError seen
  // before any Field woke.
  EXPECT_EQ(app_.Container().Instantiate<FieldUser>()->field.Get(), nullptr);
}

}  // namespace
}  // namespace Corvath::Core
