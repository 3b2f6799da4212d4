// The shared writer and reader of whole files: what a write may replace (a regular file, through a
// link, a read-only one only when told), what it leaves behind, and what a read accepts.
#include "core/safe_write.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "core/whole_file.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory made by mkdtemp and removed afterwards, so names never collide
// between tests and the entry count in OnlyARegularFileIsReplaced sees only what that test made.
class SafeWrite : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the trailing XXXXXX in place, so the pattern has to be a writable
        // string; the ASSERT ends SetUp at once when no directory could be made.
        std::string pattern = (fs::temp_directory_path() / "navilune_safe_write_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps TearDown from throwing when something in the directory
        // cannot be removed.
        fs::remove_all(dir, ec);
    }
    static void put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // A failed read yields "(unreadable)" instead of an empty text, so it can never pass for an
    // expected empty or old content.
    static std::string text_of(const fs::path& path) { return read_whole_file(path).value_or("(unreadable)"); }
    fs::path dir;
};

TEST_F(SafeWrite, ALinkIsWrittenThroughAndStays) {
    fs::create_directory(dir / "hulls");
    put(dir / "hulls" / "real.hud", "old");
    // Link targets are relative to the link's own directory: link-to-link.hud leads to link.hud,
    // which leads to hulls/real.hud, two hops in all.
    fs::create_symlink("hulls/real.hud", dir / "link.hud");
    fs::create_symlink("link.hud", dir / "link-to-link.hud");
    ::chmod((dir / "hulls" / "real.hud").c_str(), 0640);

    ASSERT_EQ(write_file_safely(dir / "link-to-link.hud", "new"), SafeWriteResult::ok);
    EXPECT_TRUE(fs::is_symlink(dir / "link.hud"));
    EXPECT_TRUE(fs::is_symlink(dir / "link-to-link.hud"));
    EXPECT_EQ(text_of(dir / "hulls" / "real.hud"), "new") << "the file the links lead to holds the write";
    // Masking with perms::all keeps only the nine permission bits, so the 0640 set above is
    // compared alone.
    EXPECT_EQ(fs::status(dir / "hulls" / "real.hud").permissions() & fs::perms::all, fs::perms(0640));

    // A link to a file not yet made makes it where the link leads.
    fs::create_symlink("hulls/later.hud", dir / "dangling.hud");
    ASSERT_EQ(write_file_safely(dir / "dangling.hud", "made"), SafeWriteResult::ok);
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.hud"));
    EXPECT_EQ(text_of(dir / "hulls" / "later.hud"), "made");
}

TEST_F(SafeWrite, OnlyARegularFileIsReplaced) {
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    fs::create_directory(dir / "folder");
    // The link to the fifo must be refused as well: what counts is the kind of file the link leads
    // to.
    fs::create_symlink("fifo", dir / "link-to-fifo");
    for (const char* name : {"fifo", "folder", "link-to-fifo"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(write_file_safely(dir / name, "text"), SafeWriteResult::not_a_file);
    }
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_symlink(dir / "link-to-fifo"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    // The test made exactly these three entries, so any fourth would be a temporary file left
    // behind by a refused write.
    EXPECT_EQ(entries, 3) << "no temporary file is left";
}

TEST_F(SafeWrite, AReadOnlyFileIsWrittenOverOnlyWhenTheCallerSaysSoAndStaysReadOnly) {
    const fs::path path = dir / "kept.hud";
    put(path, "old");
    ::chmod(path.c_str(), 0444);
    EXPECT_TRUE(is_read_only_file(path));
    EXPECT_EQ(write_file_safely(path, "new"), SafeWriteResult::read_only);
    EXPECT_EQ(text_of(path), "old");
    ASSERT_EQ(write_file_safely(path, "new", ReadOnlyTarget::write_over), SafeWriteResult::ok);
    EXPECT_EQ(text_of(path), "new");
    EXPECT_TRUE(is_read_only_file(path)) << "the file keeps its permissions";
    EXPECT_FALSE(is_read_only_file(dir / "not there"));
}

// The removed name is a dot, the target's file name, a dot and six characters; longer1 has seven,
// and ship.hud is another target.
TEST_F(SafeWrite, TemporaryFilesOfAnEarlierWriteOfTheTargetAreRemoved) {
    // What a write killed before its rename leaves: the writer's own pattern, removed; names that
    // only look alike, kept.
    put(dir / ".boat.hud.Ab3dE9", "left by a killed save");
    put(dir / ".boat.hud.longer1", "someone else's");
    put(dir / ".ship.hud.Ab3dE9", "another target's");
    ASSERT_EQ(write_file_safely(dir / "boat.hud", "saved"), SafeWriteResult::ok);
    EXPECT_FALSE(fs::exists(dir / ".boat.hud.Ab3dE9"));
    EXPECT_TRUE(fs::exists(dir / ".boat.hud.longer1"));
    EXPECT_TRUE(fs::exists(dir / ".ship.hud.Ab3dE9"));
}

TEST_F(SafeWrite, ATextThatDoesNotReadBackLeavesTheOldFile) {
    put(dir / "boat.hud", "old");
    // The last argument checks the text to be written; answering false must fail the write and
    // leave the old bytes in place.
    EXPECT_EQ(write_file_safely(dir / "boat.hud", "new", [](std::string_view) { return false; }),
              SafeWriteResult::does_not_read_back);
    EXPECT_EQ(text_of(dir / "boat.hud"), "old");
}

TEST_F(SafeWrite, ATemporaryFileOfItsOwnHoldsTheTextAndItsSuffix) {
    // The same text and suffix written twice must give two distinct paths.
    const std::optional<fs::path> a = write_temporary_file("%!PS", ".ps"), b = write_temporary_file("%!PS", ".ps");
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(a->extension(), ".ps");
    EXPECT_EQ(text_of(*a), "%!PS");
    fs::remove(*a);
    fs::remove(*b);
}

TEST_F(SafeWrite, AReadTakesOnlyARegularFileOfBoundedSize) {
    put(dir / "hull.hud", "1 2 3");
    EXPECT_EQ(read_whole_file(dir / "hull.hud"), "1 2 3");
    fs::create_directory(dir / "folder");
    EXPECT_FALSE(read_whole_file(dir / "folder"));
    // /dev/zero is no regular file, and reading it would never end.
    EXPECT_FALSE(read_whole_file("/dev/zero")) << "an endless device";
    put(dir / "huge.hud", "");
    // resize_file makes the file without writing its bytes: one byte over the bound is refused,
    // while exactly LARGEST_FILE_READ is read, so the bound is inclusive.
    fs::resize_file(dir / "huge.hud", LARGEST_FILE_READ + 1);
    EXPECT_FALSE(read_whole_file(dir / "huge.hud"));
    fs::resize_file(dir / "huge.hud", LARGEST_FILE_READ);
    EXPECT_EQ(read_whole_file(dir / "huge.hud").value_or("").size(), LARGEST_FILE_READ) << "the bound itself is read";
}

TEST_F(SafeWrite, AFifoIsRefusedWithoutWaitingForAWriter) {
    const fs::path fifo = dir / "fifo.hud";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Should the read wait for a writer, this one comes after a while and writes nothing: the
    // read would then end with an empty text, not with none.
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // With O_NONBLOCK, opening a fifo for writing fails while no reader has it open, so this
        // writer only connects if the read is still waiting.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    EXPECT_FALSE(read_whole_file(fifo));
    // Joining keeps the thread from outliving the fifo and the directory that TearDown removes.
    writer.join();
}

}  // namespace
