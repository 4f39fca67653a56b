// The ZIP component's extraction: results, progress events, files on disk, refused entries.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/zip.h"
#include "temp_folder.h"
#include "zip/extract.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kFileAttributes = 0x8180u << 16 | 0x20;
constexpr uint32_t kFolderAttributes = 0x41C0u << 16 | 0x10;

struct TestEntry {
    std::string name;
    std::string data;
    bool folder = false;
    int method = Z_DEFLATED;
    std::string local_extra;
    uint32_t dos = (40u << 25) | (1u << 21) | (1u << 16);  // 2020-01-01 00:00:00
};

TestEntry file(std::string name, std::string data, int method = Z_DEFLATED) {
    TestEntry e;
    e.name = std::move(name);
    e.data = std::move(data);
    e.method = method;
    return e;
}
TestEntry folder(std::string name) {
    TestEntry e = file(std::move(name), "", 0);
    e.folder = true;
    return e;
}

std::string le32(uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}

// A local "UT" field with all three times.
std::string ut_field(uint32_t modified, uint32_t accessed, uint32_t created) {
    return std::string("UT\x0D\x00\x07", 5) + le32(modified) + le32(accessed) + le32(created);
}

// Writes the archive with minizip's zip writer, the way the payload is packed.
void write_zip(const fs::path& path, const std::vector<TestEntry>& entries) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const auto& e : entries) {
        zip_fileinfo info{};
        info.dosDate = e.dos;
        info.external_fa = e.folder ? kFolderAttributes : kFileAttributes;
        ASSERT_EQ(zipOpenNewFileInZip64(zf, e.name.c_str(), &info,
                                        e.local_extra.empty() ? nullptr : e.local_extra.data(),
                                        static_cast<uInt>(e.local_extra.size()), nullptr, 0, nullptr,
                                        e.method, 9, 0),
                  ZIP_OK);
        if (!e.data.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zf, e.data.data(), static_cast<unsigned>(e.data.size())), ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Event {
    std::string path;
    int percent;
    bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Event& e) {
    return os << "{" << e.path << ", " << e.percent << "}";
}

class ZipExtract : public ::testing::Test {
protected:
    // Program paths join with "\"; the native file services turn them into "/".
    std::string program_path(const std::string& tail) const { return root_.string() + "\\" + tail; }
    fs::path archive() const { return root_ / "test.zip"; }
    std::string target() const { return program_path("out"); }
    fs::path out(const std::string& relative) const { return root_ / "out" / relative; }

    int run(const std::string& target, bool (*stop_after)(int) = nullptr) {
        return zipcore::extract(program_path("test.zip"), target, current_, [&](int percent) {
            events_.push_back({current_, percent});
            return !(stop_after && stop_after(percent));
        });
    }
    int run() { return run(target()); }

    TempFolder temp_{"qinsui-zip"};
    const fs::path root_ = temp_.path();
    std::string current_;
    std::vector<Event> events_;
};

TEST_F(ZipExtract, WritesFoldersAndFilesAndReportsEachEntry) {
    const std::string big(200000, 'z');
    write_zip(archive(), {file("update.exe", "MZ-update"), folder("qinsui/"),
                          file("qinsui/config.ini", "[背景图]\r\n"), folder("qinsui/img/新建文件夹/"),
                          file("qinsui/img/新建文件夹/stored.png", big, 0)});

    ASSERT_EQ(run(), zipcore::kExtracted);

    const std::string t = target() + "\\";
    EXPECT_EQ(events_, (std::vector<Event>{{t + "update.exe", 0},
                                           {t + "qinsui\\", 20},
                                           {t + "qinsui\\config.ini", 40},
                                           {t + "qinsui\\img\\新建文件夹\\", 60},
                                           {t + "qinsui\\img\\新建文件夹\\stored.png", 80},
                                           {t + "qinsui\\img\\新建文件夹\\stored.png", 100}}));
    EXPECT_EQ(read_bytes(out("update.exe")), "MZ-update");
    EXPECT_EQ(read_bytes(out("qinsui/config.ini")), "[背景图]\r\n");
    EXPECT_EQ(read_bytes(out("qinsui/img/新建文件夹/stored.png")), big);
    EXPECT_TRUE(fs::is_directory(out("qinsui/img/新建文件夹")));
}

TEST_F(ZipExtract, ProgressOf151EntriesRunsFrom0To99ThenEndsAt100) {
    std::vector<TestEntry> entries;
    for (int i = 0; i < 151; ++i) entries.push_back(file("f" + std::to_string(i), "x"));
    write_zip(archive(), entries);

    ASSERT_EQ(run(), zipcore::kExtracted);

    ASSERT_EQ(events_.size(), 152u);
    std::vector<int> first{events_[0].percent, events_[1].percent, events_[2].percent,
                           events_[3].percent, events_[4].percent};
    EXPECT_EQ(first, (std::vector<int>{0, 0, 1, 1, 2}));
    for (size_t i = 0; i < 151; ++i) EXPECT_EQ(events_[i].percent, static_cast<int>(i * 100 / 151));
    EXPECT_EQ(events_[150].percent, 99);
    EXPECT_EQ(events_[151], (Event{target() + "\\f150", 100}));
}

TEST_F(ZipExtract, TargetEndingInBackslashKeepsBothBackslashesAndIsCreated) {
    write_zip(archive(), {file("a.txt", "a")});
    const std::string doubled = program_path("new\\deeper\\\\");

    ASSERT_EQ(run(doubled), zipcore::kExtracted);

    EXPECT_EQ(events_.front(), (Event{doubled + "a.txt", 0}));
    EXPECT_EQ(read_bytes(root_ / "new/deeper/a.txt"), "a");
}

// Failures before the entries are counted: one event with 0 and no path.
TEST_F(ZipExtract, FailuresBeforeTheCountRaiseOneEventWith0) {
    std::string zip_bytes;
    {
        write_zip(archive(), {file("a.txt", "a")});
        zip_bytes = read_bytes(archive());
    }
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int result;
    } cases[] = {
        {"missing archive", [&] { fs::remove(archive()); }, zipcore::kNoArchive},
        {"not a zip", [&] { write_bytes(archive(), "just some text, no archive here at all"); },
         zipcore::kFailed},
        {"empty file", [&] { write_bytes(archive(), ""); }, zipcore::kFailed},
        {"local header but no central directory",
         [&] { write_bytes(archive(), zip_bytes.substr(0, zip_bytes.size() / 2)); }, zipcore::kFailed},
        {"first entry without a name",
         [&] {
             std::string b = zip_bytes;
             b[26] = b[27] = 0;
             write_bytes(archive(), b);
         },
         zipcore::kFailed},
        {"target folder cannot be made",
         [&] {
             write_bytes(archive(), zip_bytes);
             write_bytes(root_ / "out", "a file where the folder goes");
         },
         zipcore::kFailed},
    };
    for (const auto& c : cases) {
        fs::remove_all(root_ / "out");
        events_.clear();
        c.arrange();
        EXPECT_EQ(run(), c.result) << c.what;
        EXPECT_EQ(events_, (std::vector<Event>{{"", 0}})) << c.what;
        EXPECT_FALSE(fs::exists(out("a.txt"))) << c.what;
    }
}

TEST_F(ZipExtract, UnwritableFileMidArchiveEndsAt100WithThePreviousPath) {
    write_zip(archive(), {file("a.txt", "a"), file("b.txt", "b"), file("c.txt", "c")});
    fs::create_directories(out("b.txt"));  // a folder stands where the file goes

    EXPECT_EQ(run(), zipcore::kFailed);

    const std::string a = target() + "\\a.txt";
    EXPECT_EQ(events_, (std::vector<Event>{{a, 0}, {a, 100}}));
    EXPECT_FALSE(fs::exists(out("c.txt")));
}

TEST_F(ZipExtract, FileInAMissingFolderFails) {
    write_zip(archive(), {file("missing/a.txt", "a")});
    EXPECT_EQ(run(), zipcore::kFailed);
    EXPECT_EQ(events_, (std::vector<Event>{{"", 100}}));
}

TEST_F(ZipExtract, ReplacesAReadOnlyFileAndLeavesItWritable) {
    write_zip(archive(), {file("a.txt", "new")});
    fs::create_directories(out(""));
    write_bytes(out("a.txt"), "old and longer");
    fs::permissions(out("a.txt"), fs::perms::owner_read | fs::perms::group_read);

    ASSERT_EQ(run(), zipcore::kExtracted);

    EXPECT_EQ(read_bytes(out("a.txt")), "new");
    EXPECT_NE(fs::status(out("a.txt")).permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(ZipExtract, AppliesTheUtTimesElseTheDosTimeAsUtc) {
    TestEntry with_ut = file("ut.txt", "u");
    with_ut.local_extra = ut_field(1000000000, 1100000000, 1200000000);
    TestEntry without = file("dos.txt", "d");
    without.dos = (40u << 25) | (5u << 21) | (17u << 16) | (10u << 11) | (20u << 5) | 15;
    write_zip(archive(), {with_ut, without});

    ASSERT_EQ(run(), zipcore::kExtracted);

    struct stat st;
    ASSERT_EQ(::stat(out("ut.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1000000000);
    EXPECT_EQ(st.st_atime, 1100000000);
    ASSERT_EQ(::stat(out("dos.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1589710830);  // 2020-05-17 10:20:30 UTC
    EXPECT_EQ(st.st_atime, 1589710830);
}

TEST_F(ZipExtract, ProgressReceiverSayingFalseStopsWithoutTheFinalEvent) {
    write_zip(archive(), {file("a.txt", "a"), file("b.txt", "b")});

    EXPECT_EQ(run(target(), [](int) { return true; }), zipcore::kExtracted);

    EXPECT_EQ(events_, (std::vector<Event>{{target() + "\\a.txt", 0}}));
    EXPECT_FALSE(fs::exists(out("b.txt")));
}

TEST_F(ZipExtract, RefusesEntriesThatWouldLeaveTheTarget) {
    const char* names[] = {"../evil.txt", "sub/../../evil.txt", "/evil.txt", "\\evil.txt",
                           "C:/evil.txt"};
    for (const char* name : names) {
        write_zip(archive(), {folder("sub/"), file(name, "evil")});
        events_.clear();
        EXPECT_EQ(run(), zipcore::kFailed) << name;
        EXPECT_EQ(events_, (std::vector<Event>{{target() + "\\sub\\", 0}, {target() + "\\sub\\", 100}}))
            << name;
        EXPECT_FALSE(fs::exists(root_ / "evil.txt")) << name;
    }
}

// Offsets in an archive of one entry named "f.txt" with no extra field.
constexpr size_t kLocalFlags = 6, kLocalMethod = 8, kLocalCrc = 14, kLocalData = 30 + 5;
size_t central_record(const std::string& zip) { return zip.find("PK\x01\x02"); }

TEST_F(ZipExtract, FaultyEntriesFailTheExtraction) {
    write_zip(archive(), {file("f.txt", std::string(5000, 'q') + "some text to deflate")});
    const std::string good = read_bytes(archive());
    const size_t central = central_record(good);
    ASSERT_NE(central, std::string::npos);

    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"local CRC-32 differs from the central one", [](std::string& z) { z[kLocalCrc] ^= 1; }},
        {"CRC-32 wrong in both headers",
         [&](std::string& z) {
             z[kLocalCrc] ^= 1;
             z[central + 16] ^= 1;
         }},
        {"method 12 in both headers",
         [&](std::string& z) {
             z[kLocalMethod] = z[central + 10] = 12;
         }},
        {"encrypted",
         [&](std::string& z) {
             z[kLocalFlags] |= 1;
             z[central + 8] |= 1;
         }},
        {"corrupt deflate stream", [](std::string& z) { z[kLocalData] = '\xFF'; }},
    };
    for (const auto& c : cases) {
        std::string damaged = good;
        c.damage(damaged);
        write_bytes(archive(), damaged);
        events_.clear();
        EXPECT_EQ(run(), zipcore::kFailed) << c.what;
        EXPECT_EQ(events_, (std::vector<Event>{{"", 100}})) << c.what;
    }
}

// An entry header that cannot be read ends the walk there; what came before counts.
TEST_F(ZipExtract, UnreadableCentralRecordFailsAfterTheEntriesBeforeIt) {
    write_zip(archive(), {file("a.txt", "a"), file("b.txt", "b")});
    std::string zip = read_bytes(archive());
    size_t second = zip.find("PK\x01\x02", central_record(zip) + 4);
    ASSERT_NE(second, std::string::npos);
    zip[second] = 'X';
    write_bytes(archive(), zip);

    EXPECT_EQ(run(), zipcore::kFailed);

    const std::string a = target() + "\\a.txt";
    EXPECT_EQ(events_, (std::vector<Event>{{a, 0}, {a, 100}}));
}

TEST_F(ZipExtract, ComponentSharesOneCurrentPathAcrossComponents) {
    write_zip(archive(), {file("a.txt", "a")});
    EXPECT_EQ(zip_extract({0xDEAD, 1}, program_path("test.zip"), target()), 1);
    EXPECT_EQ(zip_current_path({0xBEEF, 2}), target() + "\\a.txt");
}

}  // namespace
