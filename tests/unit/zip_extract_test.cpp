// The ZIP component's extraction: results, progress events, files on disk, refused entries.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/zip.h"
#include "temp_folder.h"
#include "zip/extract.h"

namespace {

namespace fs = std::filesystem;

// The high half holds a Unix mode and the low half DOS attributes. The folder value carries 0x10,
// the DOS directory bit that a later test uses alone.
constexpr uint32_t kFileAttributes = 0x8180u << 16 | 0x20;
constexpr uint32_t kFolderAttributes = 0x41C0u << 16 | 0x10;

// One entry for write_zip. local_extra goes into the local header only, and method 0 means stored,
// without compression.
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
// A folder entry has no data and is stored, and its name should end in "/" for the paths below to
// match.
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
    // Header "UT", length 13 (one flag byte plus three 4-byte times), then flags 7 for all three
    // times.
    return std::string("UT\x0D\x00\x07", 5) + le32(modified) + le32(accessed) + le32(created);
}

// Writes the archive with minizip's zip writer, the way the payload is packed.
void write_zip(const fs::path& path, const std::vector<TestEntry>& entries) {
    // APPEND_STATUS_CREATE writes a new archive over any file at the path.
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const auto& e : entries) {
        zip_fileinfo info{};
        info.dosDate = e.dos;
        info.external_fa = e.folder ? kFolderAttributes : kFileAttributes;
        // Level 9 and no zip64 flag, with no central extra field and no comment.
        ASSERT_EQ(zipOpenNewFileInZip64(zf, e.name.c_str(), &info,
                                        e.local_extra.empty() ? nullptr : e.local_extra.data(),
                                        static_cast<uInt>(e.local_extra.size()), nullptr, 0, nullptr,
                                        e.method, 9, 0),
                  ZIP_OK);
        // An empty entry gets no write call at all.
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

// Each test gets its own temporary root holding test.zip and the target folder "out". Paths handed
// to the extractor use "\", while checks on disk use native paths under root_.
class ZipExtract : public ::testing::Test {
protected:
    // Program paths join with "\"; the native file services turn them into "/".
    std::string program_path(const std::string& tail) const { return root_.string() + "\\" + tail; }
    fs::path archive() const { return root_ / "test.zip"; }
    std::string target() const { return program_path("out"); }
    fs::path out(const std::string& relative) const { return root_ / "out" / relative; }

    // Each progress call is recorded together with current_ as it stands at that moment. The
    // receiver returns false, which stops the extraction, only when stop_after is given and
    // returns true for that percent.
    int run(const std::string& target, bool (*stop_after)(int) = nullptr) {
        return zipcore::extract(program_path("test.zip"), target, current_, [&](int percent) {
            events_.push_back({current_, percent});
            return !(stop_after && stop_after(percent));
        });
    }
    int run() { return run(target()); }

    // temp_ must come before root_, because members are built in declaration order and root_
    // copies temp_'s path.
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

    // Five entries give percents i × 100 / 5 (0, 20, 40, 60, 80), each with its own path. One more
    // event of 100 keeps the last path.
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

// The percent for entry i is i × 100 / 151, rounded down. For example, 2 × 100 / 151 = 1, 4 × 100
// / 151 = 2 and 150 × 100 / 151 = 99. The closing event of 100 makes 152 events.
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
    // The target ends in two backslashes and does not exist yet. The extractor creates it, and the
    // native path collapses the empty segment.
    const std::string doubled = program_path("new\\deeper\\\\");

    ASSERT_EQ(run(doubled), zipcore::kExtracted);

    EXPECT_EQ(events_.front(), (Event{doubled + "a.txt", 0}));
    EXPECT_EQ(read_bytes(root_ / "new/deeper/a.txt"), "a");
}

// Failures before the entries are counted: one event with 0 and no path.
TEST_F(ZipExtract, FailuresBeforeTheCountRaiseOneEventWith0) {
    // Built once as sound bytes, so that each case can damage or remove its own copy.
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
             // Offset 26 of the local header holds the name length: 4 signature bytes plus 2 bytes
             // each of version, flags, method and two time words, plus 4 bytes each of CRC, packed
             // size and size. Zeroing it leaves the first entry without a name.
             std::string b = zip_bytes;
             b[26] = b[27] = 0;
             write_bytes(archive(), b);
         },
         zipcore::kFailed},
        {"target folder cannot be made",
         [&] {
             write_bytes(archive(), zip_bytes);
             // A plain file named "out" stands where the target folder must be created.
             write_bytes(root_ / "out", "a file where the folder goes");
         },
         zipcore::kFailed},
    };
    // Every case fails before the entries are counted, so the only event is 0 with an empty path,
    // and nothing is written.
    for (const auto& c : cases) {
        fs::remove_all(root_ / "out");
        events_.clear();
        c.arrange();
        EXPECT_EQ(run(), c.result) << c.what;
        EXPECT_EQ(events_, (std::vector<Event>{{"", 0}})) << c.what;
        EXPECT_FALSE(fs::exists(out("a.txt"))) << c.what;
    }
}

// An entry's event comes only after the entry is written. So when b.txt fails, the closing event
// of 100 still shows a.txt, and the walk stops before c.txt.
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
    // The one entry fails before any event of its own, so current_ is still empty when the closing
    // event of 100 arrives.
    EXPECT_EQ(events_, (std::vector<Event>{{"", 100}}));
}

// For root no permission bit stops a write: the extraction runs as an ordinary user then.
class OrdinaryUser {
public:
    // This does anything only for root. It hands every path of the tree and the tree itself to
    // kNobody, returning unswitched if any lchown fails. The group is dropped before the user,
    // because after seteuid gives up root, setegid would be refused.
    explicit OrdinaryUser(const fs::path& tree) {
        if (::geteuid() != 0) return;
        for (const auto& e : fs::recursive_directory_iterator(tree))
            if (::lchown(e.path().c_str(), kNobody, kNobody) != 0) return;
        switched_ = ::lchown(tree.c_str(), kNobody, kNobody) == 0 && ::setegid(kNobody) == 0 &&
                    ::seteuid(kNobody) == 0;
    }
    ~OrdinaryUser() {
        // The user id is restored first, which gives back the right to restore the group. If
        // either call fails, the process aborts rather than run the rest of the tests under the
        // other user.
        if (switched_ && (::seteuid(0) != 0 || ::setegid(0) != 0)) std::abort();
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    // The test relies on this id being able to own the tree.
    static constexpr uid_t kNobody = 65534;
    bool switched_ = false;
};

TEST_F(ZipExtract, ReplacesAReadOnlyFileAndLeavesItWritable) {
    write_zip(archive(), {file("a.txt", "new")});
    fs::create_directories(out(""));
    write_bytes(out("a.txt"), "old and longer");
    fs::permissions(out("a.txt"), fs::perms::owner_read | fs::perms::group_read);
    OrdinaryUser user(root_);
    // A write that opens despite the read-only bits means permissions stop nothing here, so the
    // test cannot show what it checks.
    const int probe = ::open(out("a.txt").c_str(), O_WRONLY);
    if (probe >= 0) {
        ::close(probe);
        GTEST_SKIP() << "a read-only file does not stop a write here (root, and no other user to be)";
    }

    ASSERT_EQ(run(), zipcore::kExtracted);

    EXPECT_EQ(read_bytes(out("a.txt")), "new");
    // The extractor replaces the longer old content and leaves the owner's write bit set.
    EXPECT_NE(fs::status(out("a.txt")).permissions() & fs::perms::owner_write, fs::perms::none);
}

// ut.txt carries a local "UT" field whose modification and access times are applied. dos.txt has
// none, so its DOS fields become UTC seconds: year 40, month 5, day 17, hour 10, minute 20, and 15
// two-second units, which is 30 seconds.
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

    // Stopping after the first event still returns kExtracted, and it gives no closing event of
    // 100.
    EXPECT_EQ(run(target(), [](int) { return true; }), zipcore::kExtracted);

    EXPECT_EQ(events_, (std::vector<Event>{{target() + "\\a.txt", 0}}));
    EXPECT_FALSE(fs::exists(out("b.txt")));
}

// Each archive holds "sub/" first, so the refused name fails after one entry. The events then show
// sub's path at 0 and at 100, and nothing appears in root_.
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
// Finds the first central record; a second call with a later start finds the next one.
size_t central_record(const std::string& zip) { return zip.find("PK\x01\x02"); }

// Every damage stops the one entry before its event, so only the closing event of 100 with an
// empty path is seen. The entry is deflated, so kLocalData is the first byte of its deflate
// stream.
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
             // The central header's CRC is at offset 16: 4 signature bytes, plus 2 bytes each of
             // made-by, version, flags, method and two time words.
             z[central + 16] ^= 1;
         }},
        {"method 12 in both headers",
         [&](std::string& z) {
             // The method sits at offset 8 locally and at offset 10 in the central record.
             z[kLocalMethod] = z[central + 10] = 12;
         }},
        {"encrypted",
         [&](std::string& z) {
             // Flag bit 0 marks the entry as encrypted, set here in both headers.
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
    // Starting past the first record's signature skips it. Damaging the second record's signature
    // makes it unreadable.
    size_t second = zip.find("PK\x01\x02", central_record(zip) + 4);
    ASSERT_NE(second, std::string::npos);
    zip[second] = 'X';
    write_bytes(archive(), zip);

    EXPECT_EQ(run(), zipcore::kFailed);

    const std::string a = target() + "\\a.txt";
    // The first entry is written and kept in the events; the walk then fails at the second record.
    EXPECT_EQ(events_, (std::vector<Event>{{a, 0}, {a, 100}}));
}

TEST_F(ZipExtract, ComponentSharesOneCurrentPathAcrossComponents) {
    write_zip(archive(), {file("a.txt", "a")});
    // The first argument differs between the two calls. The current path left by zip_extract is
    // still returned through another, so the path is shared and not kept per component.
    EXPECT_EQ(zip_extract({0xDEAD, 1}, program_path("test.zip"), target()), 1);
    EXPECT_EQ(zip_current_path({0xBEEF, 2}), target() + "\\a.txt");
}

// Archives put together byte by byte, for faults no ZIP writer makes: stored entries only.
std::string le16(uint32_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

uint32_t crc_of(const std::string& data) {
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

// The fields this struct describes are written into both headers unless noted otherwise, so a test
// can make the headers state whatever it needs.
struct RawEntry {
    std::string name, data;  // data as stored: for method 8 a raw deflate stream
    bool is_folder = false;
    uint16_t method = 0;
    std::optional<uint32_t> size = {};  // the unpacked size both headers declare; else the data's
    std::optional<uint32_t> crc = {};   // the CRC-32 both headers declare; else the data's
    uint16_t flags = 0;
    std::string central_extra = {};
    uint16_t made_by = 20;                // version made by, the host (3: Unix) in the high byte
    std::optional<uint32_t> attributes = {};  // external; else a file's or a folder's as the payload's
    std::optional<uint32_t> packed = {};  // the packed size both headers declare; else the data's
};

// The fields both headers share, from the version needed on.
std::string common_fields(const RawEntry& e) {
    // Version needed 20, flags, method, a zero time and date, then CRC, packed size, unpacked size
    // and the name length. Each of the three numbers falls back to the value computed from data.
    return le16(20) + le16(e.flags) + le16(e.method) + le32(0) + le32(e.crc.value_or(crc_of(e.data))) +
           le32(e.packed.value_or(e.data.size())) + le32(e.size.value_or(e.data.size())) + le16(e.name.size());
}

std::string local_entry(const RawEntry& e) {
    // The name is followed by an empty extra field, so the data starts 30 bytes plus the name
    // length after the signature.
    return "PK\x03\x04" + common_fields(e) + le16(0) + e.name + e.data;
}

// The entry's central record, its local header at the offset.
std::string central_record(const RawEntry& e, size_t offset) {
    const uint32_t attributes = e.attributes.value_or(e.is_folder ? kFolderAttributes : kFileAttributes);
    // After the common fields come the central extra length, comment length, disk number and
    // internal attributes. Then the external attributes, the offset of the local header, the name
    // and the extra field.
    return "PK\x01\x02" + le16(e.made_by) + common_fields(e) + le16(e.central_extra.size()) + le16(0) + le16(0) +
           le16(0) + le32(attributes) + le32(offset) + e.name + e.central_extra;
}

std::string end_record(uint32_t count, size_t directory_size, size_t directory_offset) {
    return "PK\x05\x06" + le16(0) + le16(0) + le16(count) + le16(count) + le32(directory_size) +
           le32(directory_offset) + le16(0);
}

// Entries back to back, then their central records and an end record that counts `count`.
std::string raw_zip(const std::vector<RawEntry>& entries, uint32_t count) {
    // Each central record is built before its local entry is appended, so locals.size() is that
    // entry's offset.
    std::string locals, central;
    for (const RawEntry& e : entries) {
        central += central_record(e, locals.size());
        locals += local_entry(e);
    }
    // A directory offset equal to locals.size() makes the central records follow the entries
    // directly.
    return locals + central + end_record(count, central.size(), locals.size());
}
std::string raw_zip(const std::vector<RawEntry>& entries) { return raw_zip(entries, entries.size()); }

// Unsafe archives fail as a name leaving the target does: nothing goes outside it, and a
// file that stood there before is kept.
class UnsafeArchive : public ZipExtract {
protected:
    // The target is rebuilt holding only kept.txt, and the run must fail with exactly the given
    // events. The loop then counts everything in root_ other than the archive and "out"; each such
    // path adds 1, and any at all is an escape.
    void expect_refused(const std::string& zip, const std::vector<Event>& events, const char* what) {
        fs::remove_all(out(""));
        fs::create_directories(out(""));
        write_bytes(out("kept.txt"), "from before");
        write_bytes(archive(), zip);
        events_.clear();
        EXPECT_EQ(run(), zipcore::kFailed) << what;
        EXPECT_EQ(events_, events) << what;
        EXPECT_EQ(read_bytes(out("kept.txt")), "from before") << what;
        size_t outside = 0;
        for (const auto& e : fs::directory_iterator(root_)) outside += e.path() != archive() && e.path() != root_ / "out";
        EXPECT_EQ(outside, 0u) << what;
    }
};

TEST_F(UnsafeArchive, NamesWindowsWouldNotWriteAsNamedAreRefused) {
    const std::string names[] = {"NUL", "nul.txt", "AUX", "COM1", "sub/lpt1.log", "Con/a.txt",
                                 std::string("a\0b.txt", 7), "a.", "a ", "dir./a.txt"};
    const std::string sub = target() + "\\sub\\";
    for (const std::string& name : names) {
        // A count of 2 makes "sub/" the first entry, so each refusal comes after sub's event of 0
        // and before the closing event of 100.
        expect_refused(raw_zip({{"sub/", "", true}, {name, "data"}}, 2), {{sub, 0}, {sub, 100}}, name.c_str());
        std::vector<fs::path> written;
        for (const auto& e : fs::recursive_directory_iterator(out(""))) written.push_back(e.path());
        // Only sub and kept.txt stand in the target, so nothing was written under the refused
        // name.
        EXPECT_EQ(written.size(), 2u) << name;  // sub and kept.txt
    }
}

// Many central records pointing at one local entry: a small archive that would unpack to
// gigabytes. Refused before anything is written.
TEST_F(UnsafeArchive, EntriesSharingLocalDataAreRefusedBeforeAnythingIsWritten) {
    const std::string data(1000, 'b');
    const std::string one = local_entry({"b0.txt", data});
    std::string central;
    // Three central records share the local entry at offset 0; the end record counts three.
    for (int i = 0; i < 3; ++i) central += central_record({"b" + std::to_string(i) + ".txt", data}, 0);
    const std::string bomb = one + central + end_record(3, central.size(), one.size());

    // A second entry hidden inside the first one's stored data.
    const std::string inner = local_entry({"i.txt", "inner"});
    const std::string outer_data = "xx" + inner + "yy";
    const std::string outer = local_entry({"o.txt", outer_data});
    const std::string nested_central =
        central_record({"o.txt", outer_data}, 0) + central_record({"i.txt", "inner"}, 30 + 5 + 2);
    const std::string nested = outer + nested_central + end_record(2, nested_central.size(), outer.size());

    // Both archives are refused before the count is reported, with a single event of 0, so not
    // even the first entry is written.
    expect_refused(bomb, {{"", 0}}, "three records on one local entry");
    expect_refused(nested, {{"", 0}}, "an entry inside another's data");
    EXPECT_FALSE(fs::exists(out("o.txt")));
    EXPECT_FALSE(fs::exists(out("b0.txt")));
}

TEST_F(UnsafeArchive, WalkEndingShortOfTheDirectoryFails) {
    std::vector<RawEntry> entries;
    // 65537 folder records with an end record whose 16-bit count field keeps only 65537 mod 65536,
    // which is 1. The walk reads one record, emits its 0 event, then fails short of the
    // directory's end.
    for (int i = 0; i < 65537; ++i) entries.push_back({"d/", "", true});
    const std::string d = target() + "\\d\\";
    // 65,537 entries in a 16-bit count read as 1.
    expect_refused(raw_zip(entries, 65537), {{d, 0}, {d, 100}}, "count wrapped past 65,535");
    entries.resize(3);
    // With three records and a count of 2, the percents are 0 and 1 × 100 / 2 = 50, followed by
    // the closing 100 and a failure.
    expect_refused(raw_zip(entries, 2), {{d, 0}, {d, 50}, {d, 100}}, "count short of the records");
}

// The size and offset of a zip64 end record, the classic one's fields left at their maximum.
std::string zip64_ends(uint64_t count, size_t directory_size, size_t directory_offset) {
    // Eight bytes, low word first.
    auto le64 = [](uint64_t v) { return le32(static_cast<uint32_t>(v)) + le32(static_cast<uint32_t>(v >> 32)); };
    // The zip64 end record starts right after the central directory, and its locator gives that
    // offset.
    const size_t record_offset = directory_offset + directory_size;
    // Size 44 is the record's length after its size field. The classic end record's fields are all
    // set to their maximum, so the reader must take the counts and offsets from the zip64 record.
    return "PK\x06\x06" + le64(44) + le16(45) + le16(45) + le32(0) + le32(0) + le64(count) + le64(count) +
           le64(directory_size) + le64(directory_offset) +                      // zip64 end record
           "PK\x06\x07" + le32(0) + le64(record_offset) + le32(1) +           // its locator
           "PK\x05\x06" + le16(0) + le16(0) + le16(0xFFFF) + le16(0xFFFF) + le32(0xFFFFFFFF) +
           le32(0xFFFFFFFF) + le16(0);
}

TEST_F(UnsafeArchive, SoundArchivesPassTheChecks) {
    // A sound hand-made archive passes, so the refusals above come from the faults themselves and
    // not from raw_zip's layout.
    write_bytes(archive(), raw_zip({{"sub/", "", true}, {"sub/a.txt", "a"}}, 2));
    ASSERT_EQ(run(), zipcore::kExtracted);
    EXPECT_EQ(read_bytes(out("sub/a.txt")), "a");

    const std::string locals = local_entry({"z.txt", "z64"});
    const std::string central = central_record({"z.txt", "z64"}, 0);
    write_bytes(archive(), locals + central + zip64_ends(1, central.size(), locals.size()));
    ASSERT_EQ(run(), zipcore::kExtracted);
    EXPECT_EQ(read_bytes(out("z.txt")), "z64");

    // More than 65,535 entries as minizip writes them: the count field at 0xFFFF, read as
    // "walk to the end of the directory".
    std::vector<TestEntry> many(65537, folder("d/"));
    many.back() = file("last.txt", "z");
    write_zip(archive(), many);
    events_.clear();
    // With the count field at its maximum, the reader walks until the directory ends. That gives
    // 65537 entry events plus the closing one, 65538 in all.
    ASSERT_EQ(run(), zipcore::kExtracted);
    EXPECT_EQ(events_.size(), 65538u);
    EXPECT_EQ(read_bytes(out("last.txt")), "z");
}

// Sizes of 0xFFFFFFFF in both headers stand for the zip64 field's: the reader takes the real
// ones from there, and the entries neither overlap nor come short.
TEST_F(UnsafeArchive, Zip64SizesOfTheCentralRecordsAreRead) {
    auto le64 = [](uint64_t v) { return le32(static_cast<uint32_t>(v)) + le32(static_cast<uint32_t>(v >> 32)); };
    std::vector<RawEntry> entries;
    for (const char* name : {"a.txt", "b.txt"}) {
        const std::string data = std::string(name) + " in zip64";
        RawEntry e{name, data};
        // Both sizes are set to 0xFFFFFFFF in both headers, so the real sizes come from the zip64
        // extra field of id 1 and length 16.
        e.size = e.packed = 0xFFFFFFFF;
        e.crc = crc_of(data);
        e.central_extra = le16(1) + le16(16) + le64(data.size()) + le64(data.size());
        entries.push_back(e);
    }
    write_bytes(archive(), raw_zip(entries));
    ASSERT_EQ(run(), zipcore::kExtracted);
    EXPECT_EQ(read_bytes(out("a.txt")), "a.txt in zip64");
    EXPECT_EQ(read_bytes(out("b.txt")), "b.txt in zip64");
}

// A raw deflate stream of the data, as an entry of method 8 holds it.
std::string deflated(const std::string& data) {
    // A window size of -15 gives a raw deflate stream, without the zlib header and trailer.
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // Trimmed to the bytes actually produced, since deflateBound only gives an upper limit.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// An entry whose data does not come to the size its headers declare fails: the reader stops at
// the declared size, and a stream that ends before it is no error to the reader.
TEST_F(ZipExtract, EntriesWhoseDataMissTheDeclaredSizeFail) {
    // The text is 20 bytes long, which the cases declare as correct, short (30) or long (10).
    const std::string text = "twenty bytes of text";
    struct Case {
        const char* what;
        RawEntry entry;
        int result;
    } cases[] = {
        {"stored, as declared", {"f.txt", text}, zipcore::kExtracted},
        {"deflated, as declared", {"f.txt", deflated(text), false, 8, 20, crc_of(text)}, zipcore::kExtracted},
        {"short stored data", {"f.txt", text, false, 0, 30}, zipcore::kFailed},
        {"short deflated data", {"f.txt", deflated(text), false, 8, 30, crc_of(text)}, zipcore::kFailed},
        {"lying size: an empty stream declared as 20 bytes", {"f.txt", deflated(""), false, 8, 20, crc_of(text)},
         zipcore::kFailed},
        {"long stored data", {"f.txt", text, false, 0, 10}, zipcore::kFailed},
        {"long deflated data", {"f.txt", deflated(text), false, 8, 10, crc_of(text)}, zipcore::kFailed},
    };
    for (const Case& c : cases) {
        fs::remove_all(out(""));
        write_bytes(archive(), raw_zip({c.entry}));
        events_.clear();
        // Cleared because the failing cases expect an empty path in their closing event.
        current_.clear();
        EXPECT_EQ(run(), c.result) << c.what;
        if (c.result == zipcore::kFailed) {
            EXPECT_EQ(events_, (std::vector<Event>{{"", 100}})) << c.what;
        }
    }
}

// Folders as archives made on DOS or Windows, on Unix, and by writers that set no attributes
// mark them; the file after each needs its folder to stand.
TEST_F(ZipExtract, FolderEntriesByDosAttributeUnixModeOrTrailingSlash) {
    // The host id 3 goes in the high byte, with version 20 in the low byte.
    constexpr uint16_t kMadeOnUnix = 3 << 8 | 20;
    struct Case {
        const char* what;
        RawEntry folder;
    } cases[] = {
        {"DOS directory attribute", {"d", "", false, 0, {}, {}, 0, "", 20, 0x10}},
        {"Unix directory mode", {"d", "", false, 0, {}, {}, 0, "", kMadeOnUnix, 0040755u << 16}},
        {"trailing slash, no attributes", {"d/", "", false, 0, {}, {}, 0, "", 20, 0}},
    };
    for (const Case& c : cases) {
        fs::remove_all(out(""));
        write_bytes(archive(), raw_zip({c.folder, {"d/f.txt", "in d"}}));
        EXPECT_EQ(run(), zipcore::kExtracted) << c.what;
        EXPECT_TRUE(fs::is_directory(out("d"))) << c.what;
        EXPECT_EQ(read_bytes(out("d/f.txt")), "in d") << c.what;
    }
}

// Reinterprets the char8_t literal's UTF-8 bytes as a plain string.
std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// General-purpose flag bit 11, which marks the name and comment as UTF-8.
constexpr uint16_t kUtf8Name = 1 << 11;

// An Info-ZIP Unicode Path field: version 1, the CRC-32 of the stored name it stands for, the name.
std::string unicode_path(const std::string& stored, const std::string& name) {
    // Field id 0x7075 and a data length of 1 + 4 + the name's length. The field counts only when
    // its CRC matches the stored name, as the "another name" case shows.
    return le16(0x7075) + le16(5 + name.size()) + "\x01" + le32(crc_of(stored)) + name;
}

// Names stored in UTF-8 become GBK, the code page the program writes with, before any check: read
// as GBK, the last byte of "据" and the "/" after it would make one character.
TEST_F(ZipExtract, Utf8NamesAreWrittenAsGbk) {
    const std::string folder = utf8(u8"数据/"), file = utf8(u8"数据/图片.png");
    struct Case {
        const char* what;
        std::vector<RawEntry> entries;
        std::string written;  // GBK, below the target
    } cases[] = {
        {"UTF-8 flag",
         {{folder, "", true, 0, {}, {}, kUtf8Name}, {file, "png", false, 0, {}, {}, kUtf8Name}},
         "数据/图片.png"},
        {"Unicode Path field",
         {{"d1/", "", true, 0, {}, {}, 0, unicode_path("d1/", folder)},
          {"d1/p.png", "png", false, 0, {}, {}, 0, unicode_path("d1/p.png", file)}},
         "数据/图片.png"},
        {"Unicode Path field of another name, ignored",
         {{"d1/", "", true}, {"d1/p.png", "png", false, 0, {}, {}, 0, unicode_path("d1/q.png", file)}},
         "d1/p.png"},
        {"Unicode Path field before the UTF-8 flag",
         {{"d1/", "", true, 0, {}, {}, kUtf8Name, unicode_path("d1/", folder)},
          {"d1/p.png", "png", false, 0, {}, {}, kUtf8Name, unicode_path("d1/p.png", file)}},
         "数据/图片.png"},
    };
    // Each case rebuilds the target and checks both the file on disk and the last event's path,
    // which uses "\" instead of "/".
    for (const Case& c : cases) {
        fs::remove_all(out(""));
        write_bytes(archive(), raw_zip(c.entries));
        events_.clear();
        EXPECT_EQ(run(), zipcore::kExtracted) << c.what;
        EXPECT_EQ(read_bytes(out(c.written)), "png") << c.what;
        std::string shown = c.written;
        std::replace(shown.begin(), shown.end(), '/', '\\');
        EXPECT_EQ(events_.back(), (Event{target() + "\\" + shown, 100})) << c.what;
    }
}

TEST_F(UnsafeArchive, Utf8NamesGbkCannotExpressOrThatLeaveTheTargetAreRefused) {
    struct Case {
        const char* what;
        RawEntry entry;
    } cases[] = {
        {"flagged, a character GBK lacks", {utf8(u8"笑😀.txt"), "x", false, 0, {}, {}, kUtf8Name}},
        {"flagged, invalid UTF-8", {"\xC3\x28.txt", "x", false, 0, {}, {}, kUtf8Name}},
        {"flagged, a UTF-16 surrogate", {"\xED\xA0\x80.txt", "x", false, 0, {}, {}, kUtf8Name}},
        {"flagged, cut off", {"a\xE6\x95", "x", false, 0, {}, {}, kUtf8Name}},
        {"field, a character GBK lacks",
         {"x.txt", "x", false, 0, {}, {}, 0, unicode_path("x.txt", utf8(u8"😀.txt"))}},
        {"field, leaving the target",
         {"x.txt", "x", false, 0, {}, {}, 0, unicode_path("x.txt", utf8(u8"../数据.txt"))}},
        {"field, a device name", {"x.txt", "x", false, 0, {}, {}, 0, unicode_path("x.txt", "nul.txt")}},
    };
    for (const Case& c : cases) {
        // Each archive holds only the bad entry, so the refusal gives just the closing event of
        // 100 with an empty path.
        expect_refused(raw_zip({c.entry}), {{"", 100}}, c.what);
        EXPECT_FALSE(fs::exists(out("x.txt"))) << c.what;
    }
}

}  // namespace
