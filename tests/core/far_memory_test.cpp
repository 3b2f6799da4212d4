// Tests of the allocation registry, the hull's line arrays and the section selection reset.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "core/far_memory.h"
#include "core/hull.h"
#include "plates/ruling_store.h"
#include "views/view_options.h"

namespace {

// Byte size of one line array with `rows` rows of SECTION_SLOTS floats, returned as a uint32_t so
// it compares directly with the block sizes checked below.
uint32_t row_bytes(int rows) { return uint32_t(rows) * SECTION_SLOTS * sizeof(float); }

// Each test starts from a freshly reset hull, so only the permanent entries are registered. It
// also counts, through the seam, every time a failed allocation starts the out-of-memory recovery.
class FarMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset restores the start-up registry that the assertion below checks, so one test's
        // leftovers cannot shift another test's entry counts.
        reset_hull_for_tests();
        // The seam replaces the queued keys with a counter, so a test can see how many times the
        // recovery ran. The lambda captures `this`, which is why TearDown must clear it.
        set_out_of_memory_key_seam([this] { ++keys_queued; });
        ASSERT_EQ(memory_usage().entries, PERMANENT_ENTRIES) << "start-up registers the five hull blocks";
    }
    void TearDown() override {
        // Clearing the seam first means an allocation failure after the fixture is gone cannot
        // call through the captured `this`.
        set_out_of_memory_key_seam({});
        reset_hull_for_tests();  // before the blocks below go away
    }

    // Leaves room for exactly `spare` more bytes.
    void budget_with_spare(std::size_t spare) { set_memory_budget(memory_usage().bytes_in_use + spare); }

    // Writes a recognisable value into each of the four arrays at [line][slot].
    static void mark(int line, int slot, float value) {
        // Each array gets its own offset from `value`, so arrays swapped or mixed up during a
        // reallocation fail expect_mark instead of passing.
        hull.y_offset[line][slot] = value;
        hull.z_offset[line][slot] = value + 1;
        hull.y_control[line][slot] = value + 2;
        hull.z_control[line][slot] = value + 3;
    }
    static void expect_mark(int line, int slot, float value) {
        EXPECT_EQ(hull.y_offset[line][slot], value);
        EXPECT_EQ(hull.z_offset[line][slot], value + 1);
        EXPECT_EQ(hull.y_control[line][slot], value + 2);
        EXPECT_EQ(hull.z_control[line][slot], value + 3);
    }
    // All four line arrays must hold storage of the same row_bytes(rows) size, and array_rows must
    // agree with them. The arrays only ever change shape together.
    static void expect_line_arrays_sized(int rows) {
        for (const LineArray* a : {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control}) {
            EXPECT_NE(a->block.data, nullptr);
            EXPECT_EQ(a->block.size, row_bytes(rows));
        }
        EXPECT_EQ(hull.array_rows, rows);
    }

    // Owners for the test's temporary blocks. There is one more than the registry can hold, and
    // the `{}` initialiser starts each owner empty.
    std::array<FarBlock, REGISTRY_ENTRIES + 1> blocks{};
    // Incremented once for each run of the recovery; see SetUp.
    int keys_queued = 0;
};

TEST_F(FarMemoryTest, SixtyFourEntriesThenTheRecoveryRuns) {
    // Starting at PERMANENT_ENTRIES makes the loop add exactly as many 16-byte blocks as there are
    // free entries, so the registry ends full. The lower owners stay unused.
    for (int i = PERMANENT_ENTRIES; i < REGISTRY_ENTRIES; ++i) ASSERT_EQ(allocate_far(&blocks[i], 16), 1) << i;
    EXPECT_EQ(memory_usage().entries, REGISTRY_ENTRIES);
    EXPECT_EQ(keys_queued, 0);

    // This request fails because no registry entry is left, not because of the byte budget. The
    // owner stays null, the count is unchanged and the recovery runs exactly once.
    FarBlock extra;
    EXPECT_EQ(allocate_far(&extra, 16), 0);
    EXPECT_EQ(extra.data, nullptr);
    EXPECT_EQ(memory_usage().entries, REGISTRY_ENTRIES);
    EXPECT_EQ(keys_queued, 1) << "the recovery queues the Escapes and the code 128";
    // The recovery only marks the temporary blocks for release; the next test shows they survive
    // until release_pending_temporary.
    EXPECT_TRUE(temporary_release_pending());
}

TEST_F(FarMemoryTest, RecoveryLeavesBlocksInUseUntilTheCommandHasUnwound) {
    ASSERT_EQ(allocate_far(&blocks[0], 64), 1);
    std::memset(blocks[0].data, 0x5A, 64);
    // Only 10 spare bytes remain, so the 100-byte request below fails on the budget and starts the
    // recovery.
    budget_with_spare(10);
    ASSERT_EQ(allocate_far(&blocks[1], 100), 0);

    // The failing command may still read blocks[0]: it is neither freed nor emptied yet.
    ASSERT_NE(blocks[0].data, nullptr);
    EXPECT_EQ(static_cast<unsigned char*>(blocks[0].data)[63], 0x5A);
    EXPECT_EQ(memory_usage().entries, PERMANENT_ENTRIES + 1);
    EXPECT_TRUE(temporary_release_pending());

    // This is the step taken once the failing command has unwound. It frees every temporary block,
    // empties its owner (null data, zero size) and clears the pending flag, but leaves the
    // permanent entries in place.
    release_pending_temporary();
    EXPECT_EQ(blocks[0].data, nullptr);
    EXPECT_EQ(blocks[0].size, 0u);
    EXPECT_EQ(memory_usage().entries, PERMANENT_ENTRIES);
    EXPECT_FALSE(temporary_release_pending());
    EXPECT_NE(hull.y_offset.block.data, nullptr) << "the permanent blocks stay";
}

TEST_F(FarMemoryTest, ReleaseTemporaryKeepsThePermanentFive) {
    // The baseline is what the permanent hull blocks alone hold.
    const std::size_t permanent_bytes = memory_usage().bytes_in_use;
    for (int i = 0; i < 3; ++i) ASSERT_EQ(allocate_far(&blocks[i], 1000), 1);
    // bytes_in_use counts exactly the requested sizes: 3 × 1000 on top of the baseline, with no
    // overhead.
    EXPECT_EQ(memory_usage().bytes_in_use, permanent_bytes + 3000);

    // Unlike the recovery path, release_temporary frees at once. Every owner is emptied, and the
    // byte count falls back to the baseline.
    release_temporary();
    EXPECT_EQ(memory_usage().entries, PERMANENT_ENTRIES);
    EXPECT_EQ(memory_usage().bytes_in_use, permanent_bytes);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(blocks[i].data, nullptr) << i;
    // The five permanent blocks are the four line arrays plus the transom curve block.
    for (const FarBlock* b : {&hull.y_offset.block, &hull.z_offset.block, &hull.y_control.block,
                              &hull.z_control.block, &hull.transom_curve_block})
        EXPECT_NE(b->data, nullptr);
}

TEST_F(FarMemoryTest, ReleaseFarFreesOnlyRegisteredBlocks) {
    for (int i = 0; i < 3; ++i) ASSERT_EQ(allocate_far(&blocks[i], 32), 1);
    const std::size_t bytes = memory_usage().bytes_in_use;

    // release_far must ignore a pointer it never handed out: entry count and bytes stay as they
    // were. release_far(nullptr) below is ignored the same way.
    void* stranger = std::malloc(32);  // never registered
    release_far(stranger);
    release_far(nullptr);
    EXPECT_EQ(memory_usage().entries, PERMANENT_ENTRIES + 3);
    EXPECT_EQ(memory_usage().bytes_in_use, bytes);
    std::free(stranger);  // a second free here would be reported by the sanitizer build

    // Releasing the middle block moves the later entry down; both others are still found.
    release_far(blocks[1].data);
    // release_far is given only the data pointer, yet it empties the matching owner. So the
    // registry maps each block back to its owner.
    EXPECT_EQ(blocks[1].data, nullptr);
    EXPECT_EQ(memory_usage().entries, PERMANENT_ENTRIES + 2);
    release_far(blocks[2].data);
    EXPECT_EQ(blocks[2].data, nullptr);
    EXPECT_NE(blocks[0].data, nullptr);
    EXPECT_EQ(memory_usage().entries, PERMANENT_ENTRIES + 1);
}

// Allocating again through an owner that already holds a block replaces that block: one entry,
// the old block freed (the sanitizer build reports a leak otherwise) and the bytes counted once.
TEST_F(FarMemoryTest, AllocatingAnOwnerAgainReplacesItsBlock) {
    const std::size_t base = memory_usage().bytes_in_use;
    ASSERT_EQ(allocate_far(&blocks[0], 100), 1);
    ASSERT_EQ(allocate_far(&blocks[0], 300), 1);
    EXPECT_EQ(blocks[0].size, 300u);
    EXPECT_EQ(memory_usage().entries, PERMANENT_ENTRIES + 1);
    EXPECT_EQ(memory_usage().bytes_in_use, base + 300);

    // A failed second allocation keeps the first block.
    void* const held = blocks[0].data;
    // With no spare bytes the 1000-byte request must fail, and the owner still holds its 300-byte
    // block at the same address.
    budget_with_spare(0);
    EXPECT_EQ(allocate_far(&blocks[0], 1000), 0);
    EXPECT_EQ(blocks[0].data, held);
    EXPECT_EQ(blocks[0].size, 300u);

    // Returning exactly to `base` shows the replaced 100-byte block is no longer counted.
    release_temporary();
    EXPECT_EQ(memory_usage().bytes_in_use, base);
}

TEST_F(FarMemoryTest, BudgetRefusesAllocationAndGrowth) {
    // Budget is base + 100. A 101-byte request is one byte over, 60 bytes fit, a resize to 100
    // fits, and 101 is one over again.
    budget_with_spare(100);
    EXPECT_EQ(allocate_far(&blocks[0], 101), 0);
    EXPECT_EQ(blocks[0].data, nullptr);
    EXPECT_EQ(keys_queued, 1);
    EXPECT_EQ(allocate_far(&blocks[0], 60), 1);
    // A resize counts the new size in place of the old one, so growing from 60 to 100 needs only
    // 40 of the spare bytes.
    EXPECT_EQ(resize_far(&blocks[0], 100), 1) << "exactly the budget";
    EXPECT_EQ(resize_far(&blocks[0], 101), 0);
    EXPECT_EQ(keys_queued, 2);
    EXPECT_EQ(resize_far(&blocks[0], 20), 1) << "shrinking always fits";
    // After shrinking to 20 the block holds 20 of the 100 spare bytes, leaving bytes_in_use =
    // budget − 80.
    EXPECT_EQ(memory_usage().bytes_in_use, memory_usage().budget - 80);
}

TEST_F(FarMemoryTest, FailedResizeKeepsTheOldBlockAndItsContents) {
    ASSERT_EQ(allocate_far(&blocks[0], 100), 1);
    for (int i = 0; i < 100; ++i) static_cast<unsigned char*>(blocks[0].data)[i] = static_cast<unsigned char>(i);
    void* const before = blocks[0].data;
    // Growing from 100 to 1000 needs 900 more bytes but only 50 are spare, so the resize must
    // fail.
    budget_with_spare(50);

    EXPECT_EQ(resize_far(&blocks[0], 1000), 0);
    EXPECT_EQ(blocks[0].data, before);
    EXPECT_EQ(blocks[0].size, 100u);
    // Every byte 0…99 is still in place, so the failed resize neither moved nor overwrote the old
    // block.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(static_cast<unsigned char*>(blocks[0].data)[i], i);
    release_pending_temporary();  // the recovery, once the failing command has unwound
    EXPECT_EQ(blocks[0].data, nullptr);
}

TEST_F(FarMemoryTest, ResizeKeepsContentsAndAllocatesAnEmptyOwner) {
    ASSERT_EQ(resize_far(&blocks[0], 8), 1) << "an empty owner is allocated and registered";
    EXPECT_EQ(memory_usage().entries, PERMANENT_ENTRIES + 1);
    std::memcpy(blocks[0].data, "navilune", 8);
    // Growing keeps the first 8 bytes, and the owner still has a single registry entry.
    ASSERT_EQ(resize_far(&blocks[0], 4096), 1);
    EXPECT_EQ(std::memcmp(blocks[0].data, "navilune", 8), 0);
    EXPECT_EQ(memory_usage().entries, PERMANENT_ENTRIES + 1);
    // A request for zero bytes returns 0 even though the owner already holds a block.
    EXPECT_EQ(resize_far(&blocks[0], 0), 0) << "an empty result counts as a failure";
}

TEST_F(FarMemoryTest, HullArraysGrowTogetherAndStartAsZeros) {
    // allocate_hull_arrays(n) sizes every line array to n + SPARE_ROWS rows.
    ASSERT_EQ(allocate_hull_arrays(4), 1);
    expect_line_arrays_sized(4 + SPARE_ROWS);
    mark(3, 10, 5.0f);
    // Growing the arrays must carry over the value marked at [3][10] in all four arrays.
    ASSERT_EQ(allocate_hull_arrays(9), 1);
    expect_line_arrays_sized(9 + SPARE_ROWS);
    expect_mark(3, 10, 5.0f);
    // Row 11 must read as zero in every slot, showing that storage from the grow is zero-filled.
    for (int slot = 0; slot < SECTION_SLOTS; ++slot) EXPECT_EQ(hull.z_control[11][slot], 0.0f) << slot;
    // The transom block holds three float curves of girth_point_count each, back to back: x, then
    // y, then z. After the grow, the y and z pointers must be derived again from the new x.
    EXPECT_EQ(hull.girth_point_count, girth_points_for(9));
    EXPECT_EQ(hull.transom_curve_block.size, uint32_t(3 * girth_points_for(9) * sizeof(float)));
    EXPECT_EQ(hull.transom_curve_y, hull.transom_curve_x + hull.girth_point_count);
    EXPECT_EQ(hull.transom_curve_z, hull.transom_curve_y + hull.girth_point_count);
}

// A failure at the third array, or at the transom block after all four, leaves the four arrays
// with their old common shape and their values.
TEST_F(FarMemoryTest, HullArraysAllOrNothing) {
    ASSERT_EQ(allocate_hull_arrays(4), 1);
    // Rows the four arrays have before the failed grows.
    const int old_rows = 4 + SPARE_ROWS;
    mark(old_rows - 1, SECTION_SLOTS - 1, 7.0f);
    mark(0, 0, -2.0f);
    // Extra bytes one line array needs to grow from old_rows to 20 + SPARE_ROWS rows.
    const uint32_t growth = row_bytes(20 + SPARE_ROWS) - row_bytes(old_rows);
    // Extra bytes the three transom curves need when the girth point count grows from
    // girth_points_for(4) to girth_points_for(20).
    const uint32_t transom_growth =
        uint32_t(3 * (girth_points_for(20) - girth_points_for(4)) * sizeof(float));

    // The first spare, 2.5 × growth, lets two arrays grow and fails at the third. The second spare
    // lets all four arrays grow and then fails the transom block by one byte.
    for (const std::size_t spare : {std::size_t(2) * growth + growth / 2, std::size_t(4) * growth + transom_growth - 1}) {
        SCOPED_TRACE(spare);
        budget_with_spare(spare);
        const int keys_before = keys_queued;
        EXPECT_EQ(allocate_hull_arrays(20), 0);
        expect_line_arrays_sized(old_rows);
        expect_mark(old_rows - 1, SECTION_SLOTS - 1, 7.0f);
        expect_mark(0, 0, -2.0f);
        EXPECT_EQ(hull.girth_point_count, girth_points_for(4));
        // Each failed grow starts the recovery exactly once, however far it got.
        EXPECT_EQ(keys_queued, keys_before + 1);
    }
    // Exactly enough for all four arrays and the transom block, so this grow succeeds and keeps
    // the old marked value.
    budget_with_spare(4 * std::size_t(growth) + transom_growth);
    EXPECT_EQ(allocate_hull_arrays(20), 1);
    expect_line_arrays_sized(20 + SPARE_ROWS);
    expect_mark(old_rows - 1, SECTION_SLOTS - 1, 7.0f);
}

TEST_F(FarMemoryTest, EnsureCapacityAcceptsThirtyTwoLinesNotThirtyThree) {
    // total_line_count is left below line_count to show ensure_hull_capacity raises it.
    hull.line_count = 10;
    hull.total_line_count = 0;
    ASSERT_EQ(ensure_hull_capacity(), 1);
    EXPECT_EQ(hull.total_line_count, 10) << "raised to the hull lines";
    expect_line_arrays_sized(10 + SPARE_ROWS);

    // MAX_LINES lines in all, the largest count accepted.
    hull.total_line_count = MAX_LINES;  // hull and tank lines
    ASSERT_EQ(ensure_hull_capacity(), 1);
    expect_line_arrays_sized(MAX_LINES + SPARE_ROWS);

    // One line over MAX_LINES is refused, and the arrays keep the shape they had before.
    hull.line_count = MAX_LINES + 1;
    EXPECT_EQ(ensure_hull_capacity(), 0);
    expect_line_arrays_sized(MAX_LINES + SPARE_ROWS);
}

TEST_F(FarMemoryTest, EnsureCapacityReportsExhaustedMemory) {
    hull.line_count = 3;
    // The spare bytes cover only one array of the needed size, not all four, so the call reports
    // failure.
    budget_with_spare(row_bytes(3 + SPARE_ROWS));
    EXPECT_EQ(ensure_hull_capacity(), 0);
}

TEST(SectionSelection, ResetForgetsRulingsIgnoresAndSelections) {
    reset_hull_for_tests();
    // A ruling slot, the count, two ignore flags and a selection are set away from their reset
    // values, so the checks below fail if the reset skips any of them.
    rulings.ruling_slot[3] = 2;
    rulings.ruling_slot_count = 1;
    hull.ignore_section[5] = 1;
    // The last index checks that the reset covers the whole flag array.
    hull.ignore_section[IGNORE_FLAGS - 1] = 1;
    // A cleared selection must come back as 1 after the reset.
    view_options.section_selected[7] = 0;
    view_options.sections_to_plot = "1-4";

    reset_section_selection();
    for (int16_t slot : rulings.ruling_slot) EXPECT_EQ(slot, -1);
    EXPECT_EQ(rulings.ruling_slot_count, 0);
    for (int16_t flag : hull.ignore_section) EXPECT_EQ(flag, 0);
    for (int16_t selected : view_options.section_selected) EXPECT_EQ(selected, 1);
    EXPECT_EQ(view_options.sections_to_plot, "ALL");
}

}  // namespace
