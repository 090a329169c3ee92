/*
 * Checks that ParallelFor cuts a range into non-empty slices that together cover each index
 * exactly once. Visits and calls are counted in atomics, because slices may run on several threads
 * at once.
 */
#include "engine/core/parallel_for.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace engine {
namespace {

TEST(ParallelFor, EveryItemIsWorkedOnExactlyOnceWhateverTheCountAndSlice) {
    struct Case {
        size_t count;
        size_t minSlice;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{7, 1}, Case{100, 64}, Case{1000, 1}, Case{100003, 64}}) {
        std::vector<std::atomic<int>> seen(c.count);
        std::atomic<int> calls{0};
        ParallelFor(c.count, c.minSlice, [&](size_t begin, size_t end) {
            ++calls;
            EXPECT_LT(begin, end);
            for (size_t i = begin; i < end; ++i) ++seen[i];
        });
        SCOPED_TRACE(::testing::Message() << c.count << " items, slices of at least " << c.minSlice);
        for (size_t i = 0; i < c.count; ++i) ASSERT_EQ(seen[i].load(), 1) << "item " << i;
        // No slice smaller than asked for, unless there are fewer items than that.
        if (c.count >= c.minSlice) {
            // For 100 items and slices of at least 64 this allows one call, 100 / 64 = 1: a second
            // slice would have only 36 items left.
            EXPECT_LE(static_cast<size_t>(calls.load()), c.count / c.minSlice);
        }
        if (c.count == 0) {
            EXPECT_EQ(calls.load(), 0);
        }
    }
}

}  // namespace
}  // namespace engine
