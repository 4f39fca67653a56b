// The database commands against real files: open, read, write, skip, refusals and fatal errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/db.h"
#include "db/edb_format.h"
#include "headless/headless.h"
#include "install/install_folder.h"
#include "install/install_steps.h"
#include "runtime/messages.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using edb::FieldType;

namespace {

// Four fields of widths 50, 4, 512 and 512, so each record takes 1078 bytes, in this order.
const std::vector<edb::FieldSpec> kPrizeFields = {
    {"奖项", FieldType::Text, 50},     {"数量", FieldType::Integer, 4},
    {"奖品名称", FieldType::Text, 512}, {"奖品图片", FieldType::Text, 512},
};
struct Prize {
    std::string level;
    int32_t count;
    std::string name, picture;
};
// prize_table indexes this list, so it can build at most three records.
const std::vector<Prize> kPrizes = {
    {"一等奖", 1, "宝马汽车一台", "\\qinsui\\img\\bm.jpg"},
    {"二等奖", 2, "大众SUV一台", "\\qinsui\\img\\dazhong.jpg"},
    {"三等奖", 4, "iphone7 plus一台", "\\qinsui\\img\\iphone7plus.jpg"},
};
const std::string kPicture = "奖品图片";
const std::string kAlias = "奖品";

// Writes the head for the given record count, then each record's four values in the order of
// kPrizeFields.
std::vector<unsigned char> prize_table(size_t records) {
    std::vector<unsigned char> out = edb::encode_head(kPrizeFields, static_cast<uint32_t>(records));
    for (size_t i = 0; i < records; ++i) {
        const Prize& p = kPrizes[i];
        for (const auto& part : {edb::encode_text(p.level, 50), edb::encode_integer(p.count),
                                 edb::encode_text(p.name, 512), edb::encode_text(p.picture, 512)})
            out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::vector<unsigned char> read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test starts from a reset headless backend, and TearDown closes every database so the next
// test can reopen the same paths.
class DbEngine : public ::testing::Test {
protected:
    void SetUp() override {
        headless::reset();
    }
    void TearDown() override {
        db_close_all();
    }

    // Writes the bytes under the temporary folder and returns the full path that db_open is then
    // given.
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) {
        fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<std::streamsize>(bytes.size()));
        return p.string();
    }

    // Runs a command that must end the process: the exit code must be -1, and the first error_box
    // argument is returned. The two fallback strings make a missing box or a missing exit fail the
    // caller's find.
    template <typename F>
    std::string fatal_message(F&& command) {
        try {
            command();
        } catch (const headless::ProcessExit& e) {
            EXPECT_EQ(e.code, -1);
            for (const headless::Call& call : headless::calls())
                if (call.name == "error_box") return call.args.at(0);
            return "(no error box)";
        }
        return "(no fatal error)";
    }

    TempFolder temp_{"qinsui-db"};
    const fs::path dir_ = temp_.path();
};

TEST_F(DbEngine, FixUpRoadRewritesEachPictureAndLeavesTheRestAlone) {
    const std::string folder = "D:\\Program Files\\draw";
    // The drive root maps "D:\" onto dir_/D, which is why the file is written under "D/Program
    // Files/draw".
    headless::set_drive_root(dir_.string());
    fs::create_directories(dir_ / "D" / "Program Files" / "draw" / "qinsui");
    std::string path = write("D/Program Files/draw/qinsui/zazizo.edb", prize_table(3));
    std::vector<unsigned char> before = read_bytes(path);
    InstallFolder = folder;
    FixUpPrizeDatabase();
    // Clearing InstallFolder again keeps the folder from reaching later tests.
    InstallFolder.reset();
    // Only the picture fields changed, and they are in the file already.
    std::vector<unsigned char> expected = before;
    for (size_t i = 0; i < 3; ++i) {
        auto field = edb::encode_text(folder + kPrizes[i].picture, 512);
        // The picture is the fourth field, behind 50 + 4 + 512 bytes of its record. For the second
        // record, i = 1, it starts 1078 + 566 bytes past the end of the four descriptors.
        size_t at = edb::kHeaderSize + 4 * edb::kDescriptorSize + i * (50 + 4 + 512 + 512) + 50 + 4 + 512;
        std::copy(field.begin(), field.end(), expected.begin() + static_cast<long>(at));
    }
    EXPECT_EQ(read_bytes(path), expected);
}

// Reads past the last record give the type's empty value: 0 for integers and "" for text.
TEST_F(DbEngine, ReadsTypedValuesAndEmptyValuesPastTheLastRecord) {
    ASSERT_EQ(db_open(write("t.edb", prize_table(2)), kAlias), 1);
    EXPECT_EQ(db_read_field("奖项", kAlias), DbValue(std::string("一等奖")));
    EXPECT_EQ(db_read_field("数量", kAlias), DbValue(int32_t{1}));
    EXPECT_EQ(db_skip(), 1);
    EXPECT_EQ(db_read_field("奖品名称", kAlias), DbValue(std::string("大众SUV一台")));
    EXPECT_EQ(db_read_field("数量", kAlias), DbValue(int32_t{2}));
    EXPECT_EQ(db_skip(), 1);
    // db_skip returns 1 when it moves onto or past the end, and 0 when already past the last
    // record.
    EXPECT_EQ(db_skip(), 0);  // stays past the last record
    EXPECT_EQ(db_read_field("数量", kAlias), DbValue(int32_t{0}));
    EXPECT_EQ(db_read_field("奖项", kAlias), DbValue(std::string()));
    db_go_first();
    EXPECT_EQ(db_read_field("奖项", kAlias), DbValue(std::string("一等奖")));
    // A larger step stops past the last record.
    EXPECT_EQ(db_skip(5), 1);
    EXPECT_EQ(db_read_field("奖项", kAlias), DbValue(std::string()));
}

// With no records the cursor is already past the end, so a write gives 0 and the file keeps its
// bytes.
TEST_F(DbEngine, EmptyTableNeitherMovesNorWrites) {
    std::string path = write("empty.edb", prize_table(0));
    ASSERT_EQ(db_open(path, kAlias), 1);
    EXPECT_EQ(db_read_field(kPicture, kAlias), DbValue(std::string()));
    EXPECT_EQ(db_write_field(kPicture, "x"), 0);
    EXPECT_EQ(db_skip(), 0);
    EXPECT_EQ(read_bytes(path), prize_table(0));
}

// Text is cut to one byte less than the field width, leaving room for the terminating zero: 600
// letters become 511, and 50 become 49.
TEST_F(DbEngine, LongTextIsCutSoTheReadStillStopsInsideTheField) {
    ASSERT_EQ(db_open(write("t.edb", prize_table(2)), kAlias), 1);
    EXPECT_EQ(db_write_field(kPicture, std::string(600, 'a')), 1);
    EXPECT_EQ(db_read_field(kPicture, kAlias), DbValue(std::string(511, 'a')));
    EXPECT_EQ(db_write_field("奖项", std::string(50, 'b')), 1);
    EXPECT_EQ(db_read_field("奖项", kAlias), DbValue(std::string(49, 'b')));
    // The next field is untouched by the long value before it.
    EXPECT_EQ(db_read_field("数量", kAlias), DbValue(int32_t{1}));
    // An empty text is accepted and reads back empty.
    EXPECT_EQ(db_write_field(kPicture, ""), 1);
    EXPECT_EQ(db_read_field(kPicture, kAlias), DbValue(std::string()));
    // A text is not written into an integer field.
    EXPECT_EQ(db_write_field("数量", "7"), 0);
    EXPECT_EQ(db_read_field("数量", kAlias), DbValue(int32_t{1}));
}

TEST_F(DbEngine, RelativePathResolvesAgainstTheCurrentFolder) {
    write("rel.edb", prize_table(1));
    fs::path old = fs::current_path();
    fs::current_path(dir_);
    // The relative path is resolved once, at open time, against the working folder of that moment.
    int opened = db_open("rel.edb", kAlias);
    // The old folder is restored before ASSERT_EQ, because a failing assertion returns at once and
    // would leave the working folder changed.
    fs::current_path(old);
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(db_read_field(kPicture, kAlias), DbValue(kPrizes[0].picture));
    // The same file under its full path is the same database.
    EXPECT_EQ(db_open((dir_ / "rel.edb").string(), "other"), 0);
}

// db_open refuses both a path and an alias already in use; a successful open makes that database
// current.
TEST_F(DbEngine, SecondDatabaseBecomesCurrentAndReadsGoByAlias) {
    std::string first = write("a.edb", prize_table(1));
    std::string second = write("b.edb", prize_table(2));
    ASSERT_EQ(db_open(first, "A"), 1);
    EXPECT_EQ(db_open(first, "B"), 0);   // same full path
    EXPECT_EQ(db_open(second, "A"), 0);  // alias taken
    ASSERT_EQ(db_open(second, "B"), 1);
    // skip and write act on the current database, while reads choose theirs by alias, so A keeps
    // its first picture.
    EXPECT_EQ(db_skip(), 1);             // moves B, the current one
    EXPECT_EQ(db_write_field(kPicture, "new"), 1);
    EXPECT_EQ(db_read_field(kPicture, "B"), DbValue(std::string("new")));
    EXPECT_EQ(db_read_field(kPicture, "A"), DbValue(kPrizes[0].picture));
}

// The write must reach the file itself, so a second reader of the path sees the new bytes without
// the database being closed.
TEST_F(DbEngine, ReadersOfTheFileSeeAWriteAtOnce) {
    std::string path = write("t.edb", prize_table(1));
    std::ifstream other(path, std::ios::binary);  // another reader holds the file open
    ASSERT_EQ(db_open(path, kAlias), 1);
    ASSERT_EQ(db_write_field("奖项", "特等奖"), 1);
    std::vector<unsigned char> now = read_bytes(path);
    auto field = edb::encode_text("特等奖", 50);
    // The level is the first field of the first record, so it starts right after the header and
    // the four descriptors.
    EXPECT_TRUE(std::equal(field.begin(), field.end(), now.begin() + 64 + 4 * 84));
}

TEST_F(DbEngine, RunTimeErrorsForUnknownAliasFieldOrNoCurrentDatabase) {
    using runtime::msg::kNoCurrentDatabase, runtime::msg::kNoSuchField;
    // open_first decides whether the prize table is open under kAlias before the command runs;
    // message is the text the error box must contain.
    struct Case {
        bool open_first;
        std::function<void()> command;
        const char* message;
    };
    // A read under an alias that was never opened reports no current database, not an unknown
    // alias.
    const Case cases[] = {
        {false, [] { db_write_field(kPicture, "x"); }, kNoCurrentDatabase},
        {false, [] { db_skip(); }, kNoCurrentDatabase},
        {false, [] { db_go_first(); }, kNoCurrentDatabase},
        {true, [] { db_read_field(kPicture, "奖"); }, kNoCurrentDatabase},
        {true, [] { db_read_field("奖品", kAlias); }, kNoSuchField},
        {true, [] { db_write_field("图片", "x"); }, kNoSuchField},
    };
    const std::string path = write("t.edb", prize_table(1));
    for (const Case& c : cases) {
        // The fatal road ends the "process", which closes every database.
        headless::reset();
        if (c.open_first) {
            ASSERT_EQ(db_open(path, kAlias), 1);
        }
        EXPECT_NE(fatal_message(c.command).find(c.message), std::string::npos) << c.message;
    }
}

// Files that are not plain databases of the format: every one is refused, none crashes.
struct Damage {
    const char* name;
    std::function<void(std::vector<unsigned char>&)> apply;
};

// Stores v little-endian in the four bytes at at, for damaging header and descriptor fields in
// place.
void put32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Each entry changes a valid two-record table in one way. The offsets follow the layout the entry
// names describe: the header first, then from byte 64 one descriptor per field.
const Damage kDamages[] = {
    {"empty file", [](auto& b) { b.clear(); }},
    {"foreign bytes", [](auto& b) { b.assign({'P', 'K', 3, 4, 0, 0, 0, 0}); }},
    {"cut in the header", [](auto& b) { b.resize(40); }},
    {"cut in a descriptor", [](auto& b) { b.resize(100); }},
    {"last record cut", [](auto& b) { b.pop_back(); }},
    {"bytes after the last record", [](auto& b) { b.push_back(0); }},
    {"wrong magic", [](auto& b) { b[3] = 0; }},
    {"newer version", [](auto& b) { b[4] = 2; }},
    {"password kind", [](auto& b) { b[6] = 1; }},
    {"no fields", [](auto& b) { put32(b, 8, 0); }},
    {"field count beyond the descriptors", [](auto& b) { put32(b, 8, 200); }},
    {"huge record count", [](auto& b) { put32(b, 12, 0xFFFFFFFF); }},
    {"record size disagrees", [](auto& b) { put32(b, 16, 1000); }},
    {"data offset disagrees", [](auto& b) { put32(b, 20, 64); }},
    {"reserved header bytes", [](auto& b) { b[40] = 1; }},
    {"field without a name", [](auto& b) { b[64] = 0; }},
    {"name without a zero", [](auto& b) { std::fill_n(b.begin() + 64, 64, 'x'); }},
    {"unknown field type", [](auto& b) { put32(b, 64 + 64, 9); }},
    {"integer of width 8", [](auto& b) { put32(b, 64 + 84 + 68, 8); }},
    {"text of width 0", [](auto& b) { put32(b, 64 + 68, 0); }},
    {"overlapping fields", [](auto& b) { put32(b, 64 + 84 + 72, 0); }},
    {"two fields of one name", [](auto& b) { std::copy_n(b.begin() + 64, 64, b.begin() + 64 + 84); }},
};

// Runs every damage on the DbEngine fixture, so each case gets a reset backend and a fresh
// temporary folder.
class DbRefusal : public DbEngine, public ::testing::WithParamInterface<Damage> {};

TEST_P(DbRefusal, OpenGivesZeroAndListsNothing) {
    std::vector<unsigned char> bytes = prize_table(2);
    GetParam().apply(bytes);
    std::string path = write("bad.edb", bytes);
    // A refused open leaves the file byte for byte as written, and registers no alias.
    EXPECT_EQ(db_open(path, kAlias), 0);
    EXPECT_EQ(read_bytes(path), bytes);
    // Because the refused open listed nothing, a read under its alias is the fatal
    // no-current-database error.
    EXPECT_NE(fatal_message([] { db_read_field(kPicture, kAlias); }).find(runtime::msg::kNoCurrentDatabase),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Damaged, DbRefusal, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // Test names may hold only letters, digits and underscores, so each
                             // other character of the damage name becomes '_'.
                             for (char& c : n) if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// A missing file, a folder and an empty path are each refused with 0 rather than a fatal error.
TEST_F(DbEngine, MissingFileOrFolderIsNotOpened) {
    EXPECT_EQ(db_open((dir_ / "none.edb").string(), kAlias), 0);
    EXPECT_EQ(db_open(dir_.string(), kAlias), 0);
    EXPECT_EQ(db_open("", kAlias), 0);
}

}  // namespace
