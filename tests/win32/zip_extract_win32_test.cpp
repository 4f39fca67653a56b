// The ZIP component's extraction against the real Windows file system: read-only files
// replaced, the three file times, normal attributes, GBK names and UTF-8 ones, a file in use.
#include <gtest/gtest.h>
#include <windows.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zip/extract.h"

namespace {

// ZIP external attributes: the upper half is a Unix mode, the lower the DOS attributes, whose 0x10
// bit marks a folder.
constexpr uint32_t kFileAttributes = 0x8180u << 16 | 0x20;
constexpr uint32_t kFolderAttributes = 0x41C0u << 16 | 0x10;
// DOS date bits: year minus 1980 from bit 25, month from bit 21, day from bit 16, time zero; 40
// gives 1980 + 40 = 2020, month 1, day 1.
constexpr uint32_t kDos2020 = (40u << 25) | (1u << 21) | (1u << 16);  // 2020-01-01 00:00:00

struct StoredEntry {
    std::string name;
    std::string data;
    bool folder = false;
    uint32_t modified = 0, accessed = 0, created = 0;  // all 0: no "UT" field
    uint16_t flags = 0;                                // general purpose
};

// Little-endian: the low BYTES bytes of V, least significant first; le(0x1234, 2) gives 0x34 then
// 0x12.
std::string le(uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i));
    return s;
}

// A stored-only archive in the payload's form (the Windows build has no zip writer).
std::string make_zip(const std::vector<StoredEntry>& entries) {
    // body holds each local header followed by its data; central holds the directory records that
    // point back into body.
    std::string body, central;
    for (const auto& e : entries) {
        uint32_t crc = static_cast<uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), static_cast<uInt>(e.data.size())));
        // The UT field is written only when some time is set; otherwise the entry carries just its
        // DOS stamp.
        bool ut = e.modified || e.accessed || e.created;
        // Tag "UT", data size 13 (one flag byte plus three 4-byte times), flag 7 saying all three
        // times follow.
        std::string local_extra = ut ? "UT" + le(13, 2) + le(7, 1) + le(e.modified, 4) +
                                           le(e.accessed, 4) + le(e.created, 4)
                                     : "";
        // The central copy keeps flag 7 but carries only the modification time, hence size 5.
        std::string central_extra = ut ? "UT" + le(5, 2) + le(7, 1) + le(e.modified, 4) : "";
        // Fields shared by both headers: flags, method 0 (stored), DOS stamp, CRC, and equal
        // compressed and uncompressed sizes since nothing is compressed.
        std::string common = le(e.flags, 2) + le(0, 2) + le(kDos2020, 4) + le(crc, 4) +
                             le(static_cast<uint32_t>(e.data.size()), 4) +
                             le(static_cast<uint32_t>(e.data.size()), 4) +
                             le(static_cast<uint32_t>(e.name.size()), 2);
        // Where this entry's local header starts, stored in its central record so a reader can
        // find it.
        uint32_t offset = static_cast<uint32_t>(body.size());
        body += le(0x04034B50, 4) + le(20, 2) + common + le(static_cast<uint32_t>(local_extra.size()), 2) +
                e.name + local_extra + e.data;
        central += le(0x02014B50, 4) + le(20, 2) + le(20, 2) + common +
                   le(static_cast<uint32_t>(central_extra.size()), 2) + le(0, 2) + le(0, 2) + le(0, 2) +
                   le(e.folder ? kFolderAttributes : kFileAttributes, 4) + le(offset, 4) + e.name +
                   central_extra;
    }
    // End record: disk numbers 0, entry counts for this disk and in total, the directory's size,
    // and its offset, which is body's size because the directory follows body directly.
    std::string end = le(0x06054B50, 4) + le(0, 2) + le(0, 2) +
                      le(static_cast<uint32_t>(entries.size()), 2) +
                      le(static_cast<uint32_t>(entries.size()), 2) +
                      le(static_cast<uint32_t>(central.size()), 4) +
                      le(static_cast<uint32_t>(body.size()), 4) + le(0, 2);
    return body + central + end;
}

void write_bytes(const std::string& path, const std::string& bytes) {
    // CREATE_ALWAYS truncates an existing file; ASSERT_NE here returns only from this helper, and
    // the test goes on with a failure recorded.
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
}

std::string read_bytes(const std::string& path) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // Tests compare against "<missing>" to show a file was never made.
    if (h == INVALID_HANDLE_VALUE) return "<missing>";
    std::string bytes(GetFileSize(h, nullptr), '\0');
    DWORD read = 0;
    ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(h);
    return bytes;
}

// FILETIME counts 100 ns units from 1601; 11644473600 s lie between 1601 and 1970, so t = 0 gives
// 116444736000000000.
uint64_t unix_to_filetime(uint32_t t) { return (uint64_t{t} + 11644473600ull) * 10000000ull; }
uint64_t as_u64(const FILETIME& f) { return (uint64_t{f.dwHighDateTime} << 32) | f.dwLowDateTime; }

// Wine's ntdll exports wine_get_version; the Windows one does not, so GetProcAddress returns null
// there.
bool running_under_wine() {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

void remove_tree(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            // Skipping these keeps the recursion from visiting the folder itself or its parent.
            if (name == "." || name == "..") continue;
            std::string path = folder + "\\" + name;
            // Cleared first, as a read-only file or folder would refuse deletion.
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                remove_tree(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(h, &found));
        FindClose(h);
    }
    RemoveDirectoryA(folder.c_str());
}

class ZipExtractWin32 : public ::testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // Process id and test name keep each test's folder apart; any folder an earlier run left
        // is removed first.
        root_ = std::string(temp) + "qinsui-zip-" + std::to_string(GetCurrentProcessId()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        remove_tree(root_);
        CreateDirectoryA(root_.c_str(), nullptr);
    }
    void TearDown() override { remove_tree(root_); }

    int extract(const std::vector<StoredEntry>& entries, const std::string& target) {
        write_bytes(archive(), make_zip(entries));
        // current_ is read by the tests afterwards as the last file written; every percent
        // reported is recorded, and returning true lets extraction go on.
        return zipcore::extract(archive(), target, current_, [this](int percent) {
            percents_.push_back(percent);
            return true;
        });
    }
    std::string archive() const { return root_ + "\\test.zip"; }
    std::string out() const { return root_ + "\\out"; }

    std::string root_;
    std::string current_;
    std::vector<int> percents_;
};

TEST_F(ZipExtractWin32, ReplacesReadOnlyAndHiddenFilesAndLeavesNormalAttributes) {
    CreateDirectoryA(out().c_str(), nullptr);
    const std::string read_only = out() + "\\ro.txt", hidden = out() + "\\hidden.txt";
    // The old text is longer than the new, so a replacement that did not truncate would show.
    write_bytes(read_only, "old contents, longer than the new");
    write_bytes(hidden, "old");
    SetFileAttributesA(read_only.c_str(), FILE_ATTRIBUTE_READONLY);
    SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY);

    ASSERT_EQ(extract({{"ro.txt", "new"}, {"hidden.txt", "fresh"}, {"made.txt", "made"}}, out() + "\\"), 1);

    EXPECT_EQ(read_bytes(read_only), "new");
    EXPECT_EQ(read_bytes(hidden), "fresh");
    // Windows reports such a file as NORMAL; Wine shows every plain file as ARCHIVE.
    const DWORD kept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    for (const char* name : {"ro.txt", "hidden.txt", "made.txt"}) {
        DWORD attributes = GetFileAttributesA((out() + "\\" + name).c_str());
        EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES) << name;
        // None of the three attributes may remain on a replaced or newly made file.
        EXPECT_EQ(attributes & kept, 0u) << name;
        if (!running_under_wine()) {
            EXPECT_EQ(attributes, DWORD{FILE_ATTRIBUTE_NORMAL}) << name;
        }
    }
}

// The same with proof that the attribute stands in the way: it does not for root under Wine.
TEST_F(ZipExtractWin32, ReplacesAReadOnlyFileThatStopsWrites) {
    CreateDirectoryA(out().c_str(), nullptr);
    const std::string read_only = out() + "\\ro.txt";
    write_bytes(read_only, "old");
    SetFileAttributesA(read_only.c_str(), FILE_ATTRIBUTE_READONLY);
    // Opening for writing succeeds only where the attribute does not block writes; the test is
    // then skipped.
    HANDLE probe = CreateFileA(read_only.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        GTEST_SKIP() << "the read-only attribute does not stop a write here";
    }

    ASSERT_EQ(extract({{"ro.txt", "new"}}, out() + "\\"), 1);

    EXPECT_EQ(read_bytes(read_only), "new");
    EXPECT_EQ(GetFileAttributesA(read_only.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
}

TEST_F(ZipExtractWin32, SetsTheThreeTimesFromTheUtField) {
    StoredEntry e{"t.txt", "times"};
    e.modified = 1000000000;
    e.accessed = 1100000000;
    e.created = 1200000000;
    // Target given without a trailing backslash, unlike the tests above.
    ASSERT_EQ(extract({e, {"dos.txt", "dos"}}, out()), 1);

    FILETIME created, accessed, modified;
    auto times_of = [&](const std::string& path) {
        // FILE_READ_ATTRIBUTES is enough for GetFileTime; an ASSERT inside this lambda returns
        // only from the lambda.
        HANDLE h = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                               nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        GetFileTime(h, &created, &accessed, &modified);
        CloseHandle(h);
    };
    times_of(out() + "\\t.txt");
    EXPECT_EQ(as_u64(modified), unix_to_filetime(1000000000));
    EXPECT_EQ(as_u64(accessed), unix_to_filetime(1100000000));
    // Wine keeps files on a Unix file system, which has no creation time to set.
    if (!running_under_wine()) {
        EXPECT_EQ(as_u64(created), unix_to_filetime(1200000000));
    }
    times_of(out() + "\\dos.txt");
    EXPECT_EQ(as_u64(modified), unix_to_filetime(1577836800));  // 2020-01-01 00:00:00 as UTC
    // Without a UT field the access time falls back to the same DOS stamp.
    EXPECT_EQ(as_u64(accessed), unix_to_filetime(1577836800));
}

TEST_F(ZipExtractWin32, GbkNamesMakeTheSameFilesAsTheirUnicodeNames) {
    // The names as the archive stores them: GBK bytes.
    ASSERT_EQ(extract({{"新建文件夹/", "", true}, {"新建文件夹/背景5.mp3", "sound"}}, out() + "\\\\"), 1);

    // current_ keeps the target exactly as given, doubled backslash included, and turns the
    // entry's slash into a backslash.
    EXPECT_EQ(current_, out() + "\\\\新建文件夹\\背景5.mp3");
    int wide_size = MultiByteToWideChar(CP_ACP, 0, root_.c_str(), -1, nullptr, 0);
    // The length from MultiByteToWideChar counts the terminating null, hence the minus one.
    std::wstring wide_root(static_cast<size_t>(wide_size - 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, root_.c_str(), -1, wide_root.data(), wide_size);
    // Looked up by its UTF-16 name, so the check does not depend on the narrow encoding.
    EXPECT_NE(GetFileAttributesW((wide_root + L"\\out\\新建文件夹\\背景5.mp3").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Names flagged UTF-8 go through the system's conversion to code page 936, which must neither
// accept invalid UTF-8 nor put a look-alike ("A" for "À") in place of a character 936 lacks.
TEST_F(ZipExtractWin32, Utf8NamesBecomeGbkAndNamesGbkLacksAreRefused) {
    // Bit 11 of the general purpose flags marks an entry's name as UTF-8.
    constexpr uint16_t kUtf8 = 1 << 11;
    auto utf8 = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
    StoredEntry folder{utf8(u8"数据/"), "", true}, file{utf8(u8"数据/图片.png"), "png"};
    folder.flags = file.flags = kUtf8;
    ASSERT_EQ(extract({folder, file}, out()), 1);
    EXPECT_EQ(read_bytes(out() + "\\数据\\图片.png"), "png");

    // À has no GBK form, nor does the emoji, and the third is a lead byte followed by a byte that
    // is no continuation byte.
    for (const std::string& name : {utf8(u8"À.txt"), utf8(u8"😀.txt"), std::string("\xC3\x28.txt")}) {
        StoredEntry lacking{name, "x"};
        lacking.flags = kUtf8;
        percents_.clear();
        EXPECT_EQ(extract({lacking}, out()), 0) << name;
        // A refused name fails before anything is written: the only percent reported is 100.
        EXPECT_EQ(percents_, (std::vector<int>{100})) << name;
    }
    WIN32_FIND_DATAA found;
    // No .txt file may exist under any of the refused names.
    HANDLE h = FindFirstFileA((out() + "\\*.txt").c_str(), &found);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE) << found.cFileName;
    if (h != INVALID_HANDLE_VALUE) FindClose(h);
}

TEST_F(ZipExtractWin32, FileInUseFailsAfterTheEntriesBefore) {
    CreateDirectoryA(out().c_str(), nullptr);
    const std::string busy = out() + "\\busy.txt";
    write_bytes(busy, "busy");
    // Share mode 0 holds busy.txt exclusively, so the extraction can neither open nor replace it.
    HANDLE held = CreateFileA(busy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    EXPECT_EQ(extract({{"first.txt", "1"}, {"busy.txt", "2"}, {"last.txt", "3"}}, out()), 0);
    CloseHandle(held);

    // 0 came after the first file, then 100 at the failure.
    EXPECT_EQ(percents_, (std::vector<int>{0, 100}));
    // current_ names the last file written, not the one that failed.
    EXPECT_EQ(current_, out() + "\\first.txt");
    EXPECT_EQ(read_bytes(busy), "busy");
    // The extraction stops at the failure, so entries after it are never written.
    EXPECT_EQ(read_bytes(out() + "\\last.txt"), "<missing>");
}

TEST_F(ZipExtractWin32, CreatesAMissingTargetLevelByLevel) {
    // Three missing levels, with a trailing backslash.
    const std::string deep = root_ + "\\a\\b\\c\\";
    ASSERT_EQ(extract({{"x.txt", "x"}}, deep), 1);
    EXPECT_EQ(read_bytes(deep + "x.txt"), "x");
}

// A folder that stands already is taken as made (installing again); a file in its place is not.
TEST_F(ZipExtractWin32, FolderEntriesTakeStandingFoldersButNotAFileInTheirPlace) {
    const std::vector<StoredEntry> tree = {{"a/", "", true}, {"a/b/", "", true}, {"a/b/x.txt", "x"}};
    ASSERT_EQ(extract(tree, out() + "\\"), 1);
    // A second run over the standing tree must also succeed.
    ASSERT_EQ(extract(tree, out() + "\\"), 1);
    EXPECT_EQ(read_bytes(out() + "\\a\\b\\x.txt"), "x");

    // A plain file named c stands where folder entry c/ would go.
    write_bytes(out() + "\\c", "a file where the folder goes");
    percents_.clear();
    EXPECT_EQ(extract({{"c/", "", true}, {"c/y.txt", "y"}}, out() + "\\"), 0);
    // The failure comes at the folder entry, before any file, so only 100 is reported.
    EXPECT_EQ(percents_, (std::vector<int>{100}));
}

}  // namespace
