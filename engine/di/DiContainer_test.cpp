/*
 * Drives a real DiContainer with small classes declared beside the tests that use them, and checks
 * what it hands out, which errors it raises and when it calls hooks. Pointer comparisons tell a
 * shared object from a fresh one. Error checks search for text fragments, so the wording of
 * DiError messages is part of what is tested. Each test builds its own containers, and no state
 * passes between tests. Hook order is read from a journal that outlives the container, so calls
 * made by its destructor are seen too.
 */
#include "engine/di/DiContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct IFoo {
  virtual ~IFoo() = default;
  virtual std::string Name() const = 0;
};
struct IBar {
  virtual ~IBar() = default;
};
struct Foo : IFoo {
  std::string Name() const override { return "foo"; }
};
struct OtherFoo : IFoo {
  std::string Name() const override { return "other"; }
};
// Two bases, so that the pointers under IFoo and IBar differ.
struct FooBar : IFoo, IBar {
  std::string Name() const override { return "foobar"; }
};

TEST(DiContainer, SingleIsSharedAcrossResolvesContractsAndBindingsTransientIsNot) {
  DiContainer container;
  container.Bind<IFoo, IBar>().To<FooBar>().AsSingle();
  container.Bind<FooBar>().AsSingle();
  container.Bind<Foo>().AsTransient();
  // AsCached keeps one object per binding, while AsSingle shares by the type made: "a" and "b"
  // each get their own FooBar, and neither is the single behind the unidentified IFoo.
  container.Bind<IFoo>().WithId("a").To<FooBar>().AsCached();
  container.Bind<IFoo>().WithId("b").To<FooBar>().AsCached();

  std::shared_ptr<IFoo> foo = container.Resolve<IFoo>();
  std::shared_ptr<IBar> bar = container.Resolve<IBar>();
  EXPECT_EQ(foo, container.Resolve<IFoo>());
  EXPECT_EQ(foo->Name(), "foobar");
  // The two pointers address different base subobjects, so both are cast back to the complete
  // FooBar before they are compared.
  EXPECT_EQ(dynamic_cast<FooBar*>(bar.get()), dynamic_cast<FooBar*>(foo.get()));
  EXPECT_EQ(container.Resolve<FooBar>().get(), dynamic_cast<FooBar*>(foo.get()));
  // Both temporaries live until the whole expression ends, so the second Foo cannot reuse the
  // first one's address and compare equal by chance.
  EXPECT_NE(container.Resolve<Foo>(), container.Resolve<Foo>());
  EXPECT_EQ(container.Resolve<IFoo>("a"), container.Resolve<IFoo>("a"));
  EXPECT_NE(container.Resolve<IFoo>("a"), container.Resolve<IFoo>("b"));
  EXPECT_NE(container.Resolve<IFoo>("a"), foo);
}

// The constructor takes a plain pointer although the list says Id: the wrapper converts to the
// type it holds. The vector carries no id, so it collects just the unidentified bindings.
struct Consumer {
  using Inject = Constructor<Id<"remote", std::shared_ptr<IFoo>>, std::vector<std::shared_ptr<IFoo>>>;
  Consumer(std::shared_ptr<IFoo> remote, std::vector<std::shared_ptr<IFoo>> all)
      : remote(std::move(remote)), all(std::move(all)) {}
  std::shared_ptr<IFoo> remote;
  std::vector<std::shared_ptr<IFoo>> all;
};

// Collections made from transient bindings hold new objects on each resolve, so they are compared
// by name and order instead of by pointer.
std::vector<std::string> Names(const std::vector<std::shared_ptr<IFoo>>& foos) {
  std::vector<std::string> names;
  for (const auto& foo : foos) names.push_back(foo->Name());
  return names;
}

TEST(DiContainer, IdentifiedBindingsAndCollectionsInBindingOrder) {
  DiContainer container;
  container.Bind<IFoo>().WithId("local").To<Foo>().AsSingle();
  container.Bind<IFoo>().WithId("remote").To<OtherFoo>().AsSingle();
  // Several unidentified bindings of one type may coexist as long as they are asked for as a
  // collection; a plain Resolve<IFoo>() would be ambiguous here.
  container.Bind<IFoo>().To<OtherFoo>();
  container.Bind<IFoo>().To<FooBar>();
  container.Bind<IFoo>().To<Foo>();

  EXPECT_EQ(container.Resolve<IFoo>("local")->Name(), "foo");
  EXPECT_EQ(container.Resolve<IFoo>("remote")->Name(), "other");
  EXPECT_THAT(Names(container.ResolveAll<IFoo>()), ElementsAre("other", "foobar", "foo"));
  EXPECT_THAT(Names(container.ResolveAll<IFoo>("local")), ElementsAre("foo"));
  EXPECT_TRUE(container.ResolveAll<IBar>().empty());

  std::shared_ptr<Consumer> consumer = container.Instantiate<Consumer>();
  EXPECT_EQ(consumer->remote, container.Resolve<IFoo>("remote"));
  EXPECT_THAT(Names(consumer->all), ElementsAre("other", "foobar", "foo"));
}

struct LazyA;
struct LazyB {
  using Inject = Constructor<std::shared_ptr<LazyA>>;
  explicit LazyB(std::shared_ptr<LazyA> a) : a(std::move(a)) {}
  std::shared_ptr<LazyA> a;
};
struct LazyA {
  using Inject = Constructor<Lazy<LazyB>>;
  explicit LazyA(Lazy<LazyB> b) : b(std::move(b)) {}
  Lazy<LazyB> b;
};

TEST(DiContainer, LazyDependencyResolvesACycleFromEitherEnd) {
  for (bool aFirst : {true, false}) {
    DiContainer container;
    container.Bind<LazyA>().AsSingle();
    container.Bind<LazyB>().AsSingle();
    // Asking for LazyB first makes LazyA on the way, as its constructor argument. The lazy member
    // must still be unresolved then, even though LazyB is already finished: only a use of the
    // member resolves it.
    std::shared_ptr<LazyA> a = aFirst ? container.Resolve<LazyA>() : container.Resolve<LazyB>()->a;
    EXPECT_FALSE(a->b.IsResolved());
    EXPECT_EQ(a->b->a, a);
    EXPECT_EQ(a->b.Get(), container.Resolve<LazyB>());
  }
}

struct CycleC;
struct CycleA {
  using Inject = Constructor<std::shared_ptr<IBar>>;
  explicit CycleA(std::shared_ptr<IBar>) {}
};
struct CycleB : IBar {
  using Inject = Constructor<std::shared_ptr<CycleC>>;
  explicit CycleB(std::shared_ptr<CycleC>) {}
};
// Closes the cycle through method injection: the object is default-constructed, then its Inject
// asks for CycleA, which is still being made. The error chain therefore has to cover the Inject
// call as well as constructors.
struct CycleC {
  void Inject(std::shared_ptr<CycleA>) {}
};
// A transient has no shared slot to recognise, so the cycle is found by its binding; without that
// check the container would recurse without end.
struct SelfTransient {
  using Inject = Constructor<std::shared_ptr<SelfTransient>>;
  explicit SelfTransient(std::shared_ptr<SelfTransient>) {}
};
// Uses its lazy dependency while it is being made: the cycle is real.
struct EagerA : LazyA {
  using Inject = Constructor<Lazy<LazyB>>;
  // The base stores a copy of the lazy dependency, and Get then resolves it while LazyA is still
  // on the creation chain. LazyB asks for LazyA again, which closes the loop.
  explicit EagerA(Lazy<LazyB> lazyB) : LazyA(lazyB) { b.Get(); }
};

// Every fragment must occur in the message, in whatever order. Only DiError is caught, so an
// exception of another type leaves the helper and fails the test.
void ExpectDiError(const std::function<void()>& action, const std::vector<std::string>& fragments) {
  try {
    action();
    ADD_FAILURE() << "no DiError";
  } catch (const DiError& error) {
    for (const std::string& fragment : fragments) EXPECT_THAT(error.what(), HasSubstr(fragment));
  }
}

TEST(DiContainer, CyclesWithoutLazyAreReportedWithTheirChain) {
  DiContainer container;
  container.Bind<CycleA>().AsSingle();
  container.Bind<IBar>().To<CycleB>().AsSingle();
  container.Bind<CycleC>().AsSingle();
  container.Bind<SelfTransient>();
  ExpectDiError(
      [&] { container.Resolve<CycleA>(); },
      {"Circular dependency: engine::(anonymous namespace)::CycleA -> engine::(anonymous namespace)::IBar"
       " -> engine::(anonymous namespace)::CycleC -> engine::(anonymous namespace)::CycleA"});
  ExpectDiError([&] { container.Resolve<SelfTransient>(); }, {"Circular dependency", "SelfTransient -> "});

  DiContainer eager;
  eager.Bind<LazyA>().To<EagerA>().AsSingle();
  eager.Bind<LazyB>().AsSingle();
  ExpectDiError([&] { eager.Resolve<LazyA>(); }, {"Circular dependency", "LazyA -> ", "LazyB -> "});
  // A failed creation leaves nothing half-made behind: the binding works once the cycle is gone.
  eager.Rebind<LazyA>().To<LazyA>().AsSingle();
  // Rebind replaced just the LazyA binding. LazyB is still bound as before, so this also shows
  // that its failed creation did not spoil its single.
  EXPECT_EQ(eager.Resolve<LazyA>()->b->a, eager.Resolve<LazyA>());
}

struct Signal {
  int value = 0;
};
struct Command {
  using Inject = Constructor<const Signal&, std::shared_ptr<IFoo>, int, DiContainer&>;
  // The signal's value is copied because the reference may point to an extra argument such as
  // Signal{42}, a temporary that is gone once the Instantiate statement ends.
  Command(const Signal& signal, std::shared_ptr<IFoo> foo, int number, DiContainer& container)
      : seen(signal.value), foo(std::move(foo)), number(number), container(&container) {}
  int seen;
  std::shared_ptr<IFoo> foo;
  int number;
  DiContainer* container;
};
// Takes a writable int: a const extra int must not be handed to it.
struct TakesWritableInt {
  using Inject = Constructor<int&>;
  explicit TakesWritableInt(int& number) { ++number; }
};
// The container default-constructs this class before calling Inject, so every member, the Lazy
// included, needs an empty state. The counter shows that Inject ran exactly once.
struct MethodInjected {
  void Inject(const std::shared_ptr<IFoo>& injectedFoo, Lazy<IBar> injectedBar, const Signal& signal) {
    foo = injectedFoo;
    bar = std::move(injectedBar);
    seen = signal.value;
    ++calls;
  }
  std::shared_ptr<IFoo> foo;
  Lazy<IBar> bar;
  int seen = 0;
  int calls = 0;
};

TEST(DiContainer, InstantiateAndInjectTakeExtraArgumentsByTypeBeforeTheContainer) {
  DiContainer container;
  container.Bind<IFoo>().To<Foo>().AsSingle();
  container.Bind<IBar>().To<FooBar>().AsSingle();
  // The bound value is 1 while extras carry other values such as 42 and 5, so the number seen
  // tells which source filled the parameter.
  container.Bind<Signal>().FromInstance(std::make_shared<Signal>(Signal{1}));

  // The extras come in the opposite order to the constructor's parameters: they are matched by
  // type, not by position.
  std::shared_ptr<Command> command = container.Instantiate<Command>(7, Signal{42});
  EXPECT_EQ(command->seen, 42);
  EXPECT_EQ(command->number, 7);
  EXPECT_EQ(command->foo, container.Resolve<IFoo>());
  EXPECT_EQ(command->container, &container);
  // Declared as a pointer to IFoo on purpose: with auto it would be a std::shared_ptr<OtherFoo>,
  // which is not the exact parameter type and would not be matched.
  std::shared_ptr<IFoo> extraFoo = std::make_shared<OtherFoo>();
  EXPECT_EQ(container.Instantiate<Command>(extraFoo, 0)->foo, extraFoo);
  EXPECT_EQ(container.Instantiate<Command>(0)->seen, 1);  // no extra Signal: the bound one
  const int readOnly = 3;
  EXPECT_EQ(container.Instantiate<Command>(readOnly, Signal{})->number, 3);

  MethodInjected existing;
  container.Inject(existing, Signal{5});
  EXPECT_EQ(existing.calls, 1);
  EXPECT_EQ(existing.foo->Name(), "foo");
  EXPECT_EQ(existing.seen, 5);
  EXPECT_FALSE(existing.bar.IsResolved());
  EXPECT_EQ(existing.bar.Get(), container.Resolve<IBar>());
  EXPECT_EQ(container.Instantiate<MethodInjected>()->calls, 1);
}

TEST(DiContainer, InstancesFactoriesAndRebinding) {
  DiContainer container;
  auto first = std::make_shared<Foo>();
  // AsTransient changes nothing for a given instance: there is nothing to make anew, so both
  // resolves return the same object.
  container.Bind<IFoo>().FromInstance(first).AsTransient();
  EXPECT_EQ(container.Resolve<IFoo>(), first);
  EXPECT_EQ(container.Resolve<IFoo>(), first);

  std::shared_ptr<Command> madeBefore = container.Instantiate<Command>(Signal{}, 0);
  auto second = std::make_shared<OtherFoo>();
  container.Rebind<IFoo>().FromInstance(second);
  EXPECT_EQ(container.Resolve<IFoo>(), second);
  EXPECT_EQ(container.ResolveAll<IFoo>().size(), 1u);
  EXPECT_EQ(madeBefore->foo, first);

  int made = 0;
  // The factory runs at resolve time, so FooBar may be bound after it. No scope is given, so each
  // resolve calls it again: two resolves leave the counter at 2.
  container.Bind<IBar>().FromMethod([&](DiContainer& c) {
    ++made;
    return c.Resolve<FooBar>();
  });
  container.Bind<FooBar>().AsSingle();
  EXPECT_EQ(container.Resolve<IBar>(), container.Resolve<IBar>());  // the factory returns the single
  EXPECT_EQ(made, 2);

  container.Unbind<IBar>();
  EXPECT_FALSE(container.HasBinding<IBar>());
  EXPECT_EQ(container.TryResolve<IBar>(), nullptr);
  // A factory that returns null is an error, unlike an unbound type in TryResolve, which just
  // gives null. This one also shows that a factory need not take the container.
  container.Bind<IBar>().FromMethod([] { return std::shared_ptr<FooBar>(); });
  ExpectDiError([&] { container.Resolve<IBar>(); },
                {"factory bound to engine::(anonymous namespace)::IBar made no object"});
}

struct Transient {};
struct NeedsReference {
  using Inject = Constructor<Transient&>;
  explicit NeedsReference(Transient&) {}
};
struct NeedsFoo {
  using Inject = Constructor<std::shared_ptr<IFoo>>;
  explicit NeedsFoo(std::shared_ptr<IFoo>) {}
};
// Adds a second level, so that the error for the missing IFoo has a chain of two types to name.
struct NeedsNeedsFoo {
  void Inject(std::shared_ptr<NeedsFoo>) {}
};

TEST(DiContainer, ErrorsNameTheTypesInvolved) {
  DiContainer container;
  container.Bind<Transient>();
  container.Bind<NeedsFoo>();
  container.Bind<IBar>().To<FooBar>();
  container.Bind<IBar>().To<FooBar>();
  container.Bind<IFoo>().WithId("local");  // abstract and never told what to make
  const std::string ns = "engine::(anonymous namespace)::";
  struct Case {
    std::function<void()> action;
    std::vector<std::string> fragments;
  };
  // All cases share one container and run in this order. The last one calls Bind<IFoo>() again
  // before it throws, so it must follow those that expect IFoo to have no unidentified binding.
  const std::vector<Case> cases = {
      {[&] { container.Resolve<Foo>(); }, {"No binding for " + ns + "Foo"}},
      {[&] { container.Resolve<IFoo>("remote"); }, {"No binding for " + ns + "IFoo with id \"remote\""}},
      {[&] { container.Instantiate<NeedsNeedsFoo>(); },
       {"No binding for " + ns + "IFoo (while making " + ns + "NeedsNeedsFoo -> " + ns + "NeedsFoo)"}},
      {[&] { container.Resolve<IBar>(); }, {"Ambiguous binding for " + ns + "IBar: 2 bindings"}},
      {[&] { container.Resolve<IFoo>("local"); }, {ns + "IFoo with id \"local\" is bound to nothing"}},
      {[&] { container.Instantiate<NeedsReference>(); },
       {"A reference to " + ns + "Transient needs a single"}},
      {[&] { container.Bind<IFoo>().FromInstance(std::shared_ptr<Foo>()); },
       {"FromInstance got no object for " + ns + "IFoo"}},
  };
  for (const Case& testCase : cases) ExpectDiError(testCase.action, testCase.fragments);
}

// Records every hook call as "<name>.<hook>".
struct Journal {
  std::vector<std::string> lines;
};
struct Hooked : IInitializable, ITickable, ILateTickable, IDisposable {
  Hooked(std::shared_ptr<Journal> journal, std::string name)
      : journal(std::move(journal)), name(std::move(name)) {
    // The parameters share the members' names and were moved from in the initializer list, so
    // this-> is needed to reach the values.
    this->journal->lines.push_back(this->name + ".made");
  }
  void Initialize() override { journal->lines.push_back(name + ".Initialize"); }
  void Tick() override { journal->lines.push_back(name + ".Tick"); }
  void LateTick() override { journal->lines.push_back(name + ".LateTick"); }
  void Dispose() override { journal->lines.push_back(name + ".Dispose"); }
  std::shared_ptr<Journal> journal;
  std::string name;
};
struct Leaf : Hooked {
  using Inject = Constructor<std::shared_ptr<Journal>>;
  explicit Leaf(std::shared_ptr<Journal> journal) : Hooked(std::move(journal), "leaf") {}
};
// Takes the leaf just to force it to be made first and does not keep it; the leaf stays alive
// because it is bound as a single.
struct Root : Hooked {
  using Inject = Constructor<std::shared_ptr<Journal>, std::shared_ptr<Leaf>>;
  Root(std::shared_ptr<Journal> journal, std::shared_ptr<Leaf>) : Hooked(std::move(journal), "root") {}
};
struct Late : Hooked {
  using Inject = Constructor<std::shared_ptr<Journal>>;
  explicit Late(std::shared_ptr<Journal> journal) : Hooked(std::move(journal), "late") {}
};

TEST(DiContainer, HooksRunInCreationOrderAndDisposeInReverse) {
  auto journal = std::make_shared<Journal>();
  {
    DiContainer container;
    container.Bind<Journal>().FromInstance(journal);
    container.BindInterfacesAndSelfTo<Root, IInitializable, IDisposable>().AsSingle().NonLazy();
    container.Bind<Leaf>().AsSingle();
    container.Bind<Late>().AsTransient();
    container.Bind<Hooked>().FromMethod([](DiContainer& c) { return c.Resolve<Leaf>(); });

    // Root is the only non-lazy binding; making it makes the leaf first. Both exist before the
    // first Initialize runs, hence two "made" lines and then two "Initialize" lines.
    container.InitializeAll();
    container.Resolve<Hooked>();  // the leaf again, through another binding: registered once
    std::shared_ptr<Late> late = container.Resolve<Late>();
    container.Resolve<Late>();  // dies at once: no hooks for it
    container.Tick();
    container.LateTick();
    // Drops the last owner, so the second Tick reaches only leaf and root, and no "late.Dispose"
    // is ever recorded.
    late.reset();
    container.Tick();
  }
  // The closing Dispose lines come from the container's destructor at the end of the block above.
  EXPECT_THAT(journal->lines,
              ElementsAre("leaf.made", "root.made", "leaf.Initialize", "root.Initialize", "late.made",
                          "late.Initialize", "late.made", "late.Initialize", "leaf.Tick", "root.Tick",
                          "late.Tick", "leaf.LateTick", "root.LateTick", "late.LateTick", "leaf.Tick",
                          "root.Tick", "root.Dispose", "leaf.Dispose"));
}

}  // namespace
}  // namespace engine
