/*
 * Checks that signals, one-shot callbacks and owner-bound callbacks hold up when a callback
 * changes or destroys the object that is calling it. Lambdas add to a local string or number,
 * which is compared at the end.
 */
#include "platform/Callback.h"
#include "platform/Signal.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Signal, ListenersMayChangeTheListWhileItIsCalled) {
    Signal<> signal;
    std::string heard;
    Connection first, second, added;
    first = signal.connect([&] {
        // Ending the second connection here takes effect within the same round, while the listener
        // added here waits for the next emit.
        first.reset();
        second.reset();
        added = signal.connect([&] { heard += "c"; });
        heard += "a";
    });
    second = signal.connect([&] { heard += "b"; });
    signal.emit();
    EXPECT_EQ(heard, "a");
    signal.emit();
    EXPECT_EQ(heard, "ac");
}

TEST(Signal, AListenerMayDestroyIt) {
    auto signal = std::make_unique<Signal<int>>();
    int sum = 0;
    // The first listener destroys the signal in mid-call, yet the second must still receive the 7.
    const Connection listeners[] = {signal->connect([&](int) { signal.reset(); }),
                                    signal->connect([&](int value) { sum += value; })};
    signal->emit(7);
    EXPECT_EQ(sum, 7);
}

TEST(Once, FiresOnceAndMaySetItsSuccessorOrDestroyItsHolder) {
    auto once = std::make_unique<Once<>>();
    std::string heard;
    *once = [&] {
        *once = [&, word = std::string(40, 'b')] {
            // Destroys the holder while its callback runs. The captured word must stay readable
            // afterwards.
            once.reset();
            heard += word;
        };
        heard += "a";
    };
    (*once)();
    (*once)();
    EXPECT_EQ(heard, "a" + std::string(40, 'b'));

    Once<> counter([&] { heard = heard.empty() ? "again" : ""; });
    counter();
    counter();
    EXPECT_EQ(heard, "");
}

TEST(Lifetime, GuardedCallbacksEndWithTheOwnerOrARenewal) {
    int calls = 0;
    auto lifetime = std::make_unique<Lifetime>();
    const Callback before = lifetime->guard([&] { calls += 1; });
    before();
    lifetime->renew();
    const Callback after = lifetime->guard([&] { calls += 10; });
    // Silent since the renewal, so the sum is 1 + 10.
    before();
    after();
    lifetime.reset();
    after();
    EXPECT_EQ(calls, 11);
}

} // namespace
