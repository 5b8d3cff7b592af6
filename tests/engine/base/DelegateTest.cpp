/*
 * Checks callbacks that compare by identity, and lists that add, remove and call them. The
 * single-delegate tests settle when two handlers are equal, and the list tests lean on that:
 * Remove and Contains are given a freshly built handler that merely equals the stored one.
 * Handlers report by changing a Counter, pushing a name to a Trace or setting lastFreeValue, and
 * the assertions read those. Several list tests edit the list from inside a running Invoke, where
 * the expected rule is that a call works through the handlers present when it began.
 */
#include "engine/base/Delegate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using engine::Delegate;
using engine::DelegateList;

namespace {

using Handler = Delegate<void(int)>;
using HandlerList = DelegateList<void(int)>;

struct Counter {
    int Sum = 0;
    void Add(int value) { Sum += value; }
    void Subtract(int value) { Sum -= value; }
    int Twice(int value) const { return value * 2; }
};

// Shared by the whole file and not reset between tests, so a test must call FreeStore itself
// before it reads this.
int lastFreeValue = 0;
void FreeStore(int value) {
    lastFreeValue = value;
}
void FreeOther(int) {}

} // namespace

TEST(Delegate, IdentityFollowsTargetMethodFunctionOrKey) {
    Counter a, b;
    auto shared = std::make_shared<Counter>();
    int key = 0, otherKey = 0;
    // Differs in type and body from capture below, so the keyed cases that pair the two show that
    // the key alone decides equality.
    auto noop = [](int) {};
    Handler lambda = [](int value) { lastFreeValue = value + 1; };
    auto capture = [&a](int value) { a.Add(value); };
    Handler captured = capture;

    struct Case {
        const char* Name;
        Handler Left;
        Handler Right;
        bool Equal;
    };
    // Building the vector from a braced list copies each Case, so the delegates compared are
    // copies and identity has to survive copying. That is why captured equals itself here, while
    // wrapping capture twice gives two separate targets that differ.
    const std::vector<Case> cases = {
        {"same object and method", Handler(&a, &Counter::Add), Handler(&a, &Counter::Add), true},
        {"other object", Handler(&a, &Counter::Add), Handler(&b, &Counter::Add), false},
        {"other method", Handler(&a, &Counter::Add), Handler(&a, &Counter::Subtract), false},
        {"shared and raw pointer to one object", Handler(shared, &Counter::Add), Handler(shared.get(), &Counter::Add),
         true},
        {"same free function", Handler(&FreeStore), Handler(FreeStore), true},
        {"other free function", Handler(&FreeStore), Handler(&FreeOther), false},
        {"same pointer key", Handler(noop, &key), Handler(capture, &key), true},
        {"other pointer key", Handler(noop, &key), Handler(noop, &otherKey), false},
        {"same text key", Handler(noop, "close"), Handler(capture, std::string("close")), true},
        {"other text key", Handler(noop, "close"), Handler(noop, "open"), false},
        {"copy of a capturing lambda", captured, captured, true},
        {"two delegates of one capturing lambda", Handler(capture), Handler(capture), false},
        {"copy of a captureless lambda", lambda, lambda, true},
        {"member and free function", Handler(&a, &Counter::Add), Handler(&FreeStore), false},
        {"two empty delegates", Handler(), Handler(nullptr), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Left == c.Right, c.Equal) << c.Name;
}

TEST(Delegate, CallsItsTarget) {
    Counter counter;
    Handler(&counter, &Counter::Add)(5);
    EXPECT_EQ(counter.Sum, 5);

    Handler(&FreeStore).Invoke(7);
    EXPECT_EQ(lastFreeValue, 7);

    // Twice is a const method, so it can be bound through a pointer to a const object, which Add
    // could not.
    auto shared = std::make_shared<const Counter>();
    Delegate<int(int)> twice(shared, &Counter::Twice);
    EXPECT_EQ(twice(21), 42);
}

TEST(Delegate, ExpiredTargetIsANoOp) {
    auto counter = std::make_shared<Counter>();
    Handler add(counter, &Counter::Add);
    // The converted shared_ptr is a temporary whose reference ends with this statement, so counter
    // is the sole owner again and the reset below destroys the object.
    Delegate<int(int)> twice(std::shared_ptr<const Counter>(counter), &Counter::Twice);
    EXPECT_FALSE(add.Expired());

    counter.reset();
    EXPECT_TRUE(add.Expired());
    EXPECT_NO_THROW(add(3));
    // With the target gone there is nothing to compute 6, so a call that must return something
    // yields a zero value.
    EXPECT_EQ(twice(3), 0);
}

TEST(Delegate, HoldsItsSharedTargetWeakly) {
    auto counter = std::make_shared<Counter>();
    // Observes the object without owning it. If add held a strong reference, watch would still be
    // alive after the reset, because add is in scope until the test ends.
    std::weak_ptr<Counter> watch = counter;
    Handler add(counter, &Counter::Add);
    counter.reset();
    EXPECT_TRUE(watch.expired());
}

// An empty delegate is not treated like an expired one: calling it throws, while an expired one is
// skipped quietly.
TEST(Delegate, EmptyDelegateFailsWhenInvoked) {
    Handler empty;
    EXPECT_FALSE(static_cast<bool>(empty));
    EXPECT_TRUE(empty == nullptr);
    EXPECT_THROW(empty(1), engine::NullReferenceException);
}

// A null object is rejected when the delegate is built, whereas an empty delegate may exist and
// throws only once invoked.
TEST(Delegate, NullTargetIsRefused) {
    Counter* none = nullptr;
    EXPECT_THROW(Handler(none, &Counter::Add), engine::ArgumentNullException);
    EXPECT_THROW(Handler(std::shared_ptr<Counter>(), &Counter::Add), engine::ArgumentNullException);
}

namespace {

// Records which handler ran, by name.
struct Trace {
    std::vector<std::string> Calls;
    // The handler keeps a pointer to this Trace, so the Trace must stay in place for as long as
    // the handler can be called. The name is copied in. Only the key matters for equality, so a
    // handler made with another name can still remove this one.
    Handler Named(const std::string& name, const std::string& key) {
        return Handler([this, name](int) { Calls.push_back(name); }, key);
    }
};

} // namespace

TEST(DelegateList, DuplicateAddIsCalledOncePerAdd) {
    Counter counter;
    HandlerList list;
    list.Add(Handler(&counter, &Counter::Add));
    list += Handler(&counter, &Counter::Add);
    EXPECT_EQ(list.Count(), 2u);

    // Both entries run on the same counter: 1 + 1 = 2.
    list.Invoke(1);
    EXPECT_EQ(counter.Sum, 2);

    // Each Remove takes out one entry, not all equal ones, so Contains still holds after the first
    // and the third finds nothing.
    EXPECT_TRUE(list.Remove(Handler(&counter, &Counter::Add)));
    EXPECT_TRUE(list.Contains(Handler(&counter, &Counter::Add)));
    EXPECT_TRUE(list.Remove(Handler(&counter, &Counter::Add)));
    EXPECT_FALSE(list.Remove(Handler(&counter, &Counter::Add)));
    EXPECT_EQ(list.Count(), 0u);
}

TEST(DelegateList, RemoveTakesTheLastMatchingHandler) {
    Trace trace;
    HandlerList list;
    list.Add(trace.Named("first", "k"));
    list.Add(trace.Named("middle", "other"));
    list.Add(trace.Named("last", "k"));

    // This handler only serves as a probe and is not run. Its key matches positions 0 and 2, and
    // the later one goes, which leaves "first" and "middle".
    list.Remove(trace.Named("any", "k"));
    list.Invoke(0);
    EXPECT_EQ(trace.Calls, (std::vector<std::string>{"first", "middle"}));
}

TEST(DelegateList, EmptyDelegateIsNotAdded) {
    HandlerList list;
    // Invoking an empty delegate throws, so storing one would make the Invoke below fail.
    list.Add(Handler());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_NO_THROW(list.Invoke(1));
}

TEST(DelegateList, HandlerRemovedDuringInvokeStillRunsThisOnce) {
    Trace trace;
    HandlerList list;
    list.Add(Handler(
        [&](int) {
            trace.Calls.push_back("remover");
            // The victim has not run yet at this point, but it belongs to the call already under
            // way and still gets its turn.
            list.Remove(trace.Named("", "victim"));
            // The running handler removes itself, found by key through a lambda with a different
            // body.
            list.Remove(Handler([](int) {}, "remover"));
        },
        "remover"));
    list.Add(trace.Named("victim", "victim"));

    list.Invoke(0);
    EXPECT_EQ(trace.Calls, (std::vector<std::string>{"remover", "victim"}));
    EXPECT_EQ(list.Count(), 0u);

    // Both entries are gone, so the trace keeps its two names.
    list.Invoke(0);
    EXPECT_EQ(trace.Calls.size(), 2u);
}

TEST(DelegateList, HandlerAddedDuringInvokeRunsFromTheNextInvoke) {
    Trace trace;
    HandlerList list;
    // The adder adds one more handler on each run. The first Invoke records nothing; the second
    // runs the adder and the one handler added earlier, but not the one it has just added.
    list.Add(Handler([&](int) { list.Add(trace.Named("added", "added")); }, "adder"));

    list.Invoke(0);
    EXPECT_TRUE(trace.Calls.empty());
    list.Invoke(0);
    EXPECT_EQ(trace.Calls, (std::vector<std::string>{"added"}));
}

TEST(DelegateList, ClearDuringInvokeIsSafe) {
    Trace trace;
    HandlerList list;
    list.Add(Handler([&](int) { list.Clear(); }, "clear"));
    list.Add(trace.Named("after", "after"));

    list.Invoke(0);
    EXPECT_EQ(trace.Calls, (std::vector<std::string>{"after"}));
    EXPECT_EQ(list.Count(), 0u);
}

TEST(DelegateList, SubscriberThatWentAwayDoesNotBreakInvoke) {
    Counter survivor;
    auto gone = std::make_shared<Counter>();
    HandlerList list;
    // The list does not keep gone alive, so the reset destroys its Counter and this entry becomes
    // a no-op ahead of the survivor.
    list.Add(Handler(gone, &Counter::Add));
    list.Add(Handler(&survivor, &Counter::Add));
    gone.reset();

    list.Invoke(4);
    EXPECT_EQ(survivor.Sum, 4);
}

TEST(DelegateList, ExceptionFromHandlerStopsTheCall) {
    Trace trace;
    HandlerList list;
    // The thrower has to come first: an empty trace then proves that the exception cut off the
    // handler behind it.
    list.Add(Handler([](int) { throw engine::InvalidOperationException("handler failed"); }, "thrower"));
    list.Add(trace.Named("after", "after"));

    EXPECT_THROW(list.Invoke(0), engine::InvalidOperationException);
    EXPECT_TRUE(trace.Calls.empty());
}

TEST(DelegateList, ResultIsTheLastHandlersResult) {
    DelegateList<int(int)> list;
    EXPECT_EQ(list.Invoke(3), 0);
    list.Add(Delegate<int(int)>([](int v) { return v + 1; }, "plus"));
    list.Add(Delegate<int(int)>([](int v) { return v * 10; }, "times"));
    // Each handler receives the original 3, not the previous result: 4 is discarded and 3 * 10 =
    // 30 is returned. Chaining them would give 40.
    EXPECT_EQ(list.Invoke(3), 30);
}

TEST(DelegateList, CopiesAreIndependent) {
    Counter counter;
    HandlerList original;
    original.Add(Handler(&counter, &Counter::Add));
    HandlerList copy = original;
    copy.Add(Handler(&counter, &Counter::Subtract));
    original.Clear();

    EXPECT_EQ(original.Count(), 0u);
    EXPECT_EQ(copy.Count(), 2u);
}

TEST(DelegateList, SnapshotIsNotChangedByLaterEdits) {
    Counter counter;
    HandlerList list;
    list.Add(Handler(&counter, &Counter::Add));
    // The edits below leave the list holding only Subtract, while the snapshot must still show the
    // single Add it was taken with.
    auto snapshot = list.Snapshot();
    list.Add(Handler(&counter, &Counter::Subtract));
    list.Remove(Handler(&counter, &Counter::Add));

    ASSERT_EQ(snapshot->size(), 1u);
    EXPECT_TRUE((*snapshot)[0] == Handler(&counter, &Counter::Add));
}

TEST(DelegateList, HandlerWhoseTargetUnsubscribesOnDestructionCanBeRemoved) {
    // Declared before owner so that it is destroyed after it, since the Unsubscriber destructor
    // uses this list.
    HandlerList list;
    // The lambda holds the only reference to an object that unsubscribes another handler when destroyed.
    struct Unsubscriber {
        HandlerList* List;
        // Runs when the outer Remove lets go of the lambda, so one Remove leads into another on
        // the same list and thread. Releasing the handler under a non-recursive lock would hang
        // here.
        ~Unsubscriber() {
            List->Remove(Handler([](int) {}, "other"));
        }
    };
    std::shared_ptr<Unsubscriber> owner(new Unsubscriber{&list});
    list.Add(Handler([owner](int) {}, "owned"));
    list.Add(Handler([](int) {}, "other"));
    owner.reset();

    EXPECT_TRUE(list.Remove(Handler([](int) {}, "owned")));
    EXPECT_EQ(list.Count(), 0u);
}

TEST(DelegateList, ConcurrentAddsAndInvokesAreSafe) {
    HandlerList list;
    std::atomic<int> calls{0};
    std::thread invoker([&] {
        for (int i = 0; i < 2000; ++i)
            list.Invoke(1);
    });
    for (int i = 0; i < 200; ++i) {
        list.Add(Handler([&calls](int) { ++calls; }, "counter"));
        // The other thread may be in the middle of calling the handler removed here. How many
        // calls get through depends on timing, so only the final handler count is checked.
        list.Remove(Handler([](int) {}, "counter"));
    }
    // The thread uses list and calls by reference, so it must finish before they are destroyed;
    // destroying a thread that is still joinable would also end the program.
    invoker.join();
    EXPECT_EQ(list.Count(), 0u);
}
