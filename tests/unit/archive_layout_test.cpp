// The embedded archive, read back from the program's constant: layout, entries and payload files.
#include <gtest/gtest.h>
#include <unzip.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>

#include "data/app_archive.h"
#include "db/edb_format.h"
#include "runtime/little_endian.h"

namespace fs = std::filesystem;

namespace {

// Every field this test reads is 2 or 4 bytes wide, so the 32-bit result holds it whole.
uint32_t le(const unsigned char* p, int bytes) { return read_le(p, bytes); }

// One entry as its central record and its local header give it.
struct Entry {
    std::string name;
    // data_offset is derived, not stored: the local header's start plus 30 plus the local name and
    // local extra lengths.
    uint32_t local_offset, data_offset;
    uint16_t flags, method, time, date, internal_attributes;
    // packed is the compressed size, size the uncompressed one; both come from the central record
    // and must match the local header.
    uint32_t crc, packed, size, external_attributes;
    // Kept apart because the two copies of the "UT" field differ: 17 bytes locally, 9 centrally.
    std::vector<unsigned char> local_extra, central_extra;
};

struct Archive {
    std::vector<Entry> entries;
    // Read from the end record; read_archive expects offset plus size to land exactly on that
    // record.
    uint32_t directory_offset = 0, directory_size = 0;
};

constexpr uint32_t kLocalSig = 0x04034B50, kCentralSig = 0x02014B50, kEndSig = 0x06054B50;

// Reads the central directory from the end record, checking every local header against it.
Archive read_archive(const unsigned char* zip, uint32_t length) {
    Archive a;
    // The end record is taken as the last 22 bytes, with no search backwards, which holds only
    // while the archive has no comment (checked two lines on).
    const unsigned char* end = zip + length - 22;
    EXPECT_EQ(le(end, 4), kEndSig);
    EXPECT_EQ(le(end + 4, 2), 0u);   // this disk
    EXPECT_EQ(le(end + 6, 2), 0u);   // disk of the directory
    // Entries on this disk equal entries in total: the archive is a single disk.
    EXPECT_EQ(le(end + 8, 2), le(end + 10, 2));
    EXPECT_EQ(le(end + 20, 2), 0u);  // no comment
    a.directory_size = le(end + 12, 4);
    a.directory_offset = le(end + 16, 4);
    // Nothing, such as a zip64 record, may sit between the last central record and the end record.
    EXPECT_EQ(a.directory_offset + a.directory_size, length - 22);
    const unsigned char* c = zip + a.directory_offset;
    // The count is the 16-bit total from the end record, read again on each pass.
    for (uint32_t i = 0; i < le(end + 10, 2); ++i) {
        EXPECT_EQ(le(c, 4), kCentralSig);
        Entry e;
        // Central offsets: flags 8, method 10, time 12, date 14, CRC 16, sizes 20 and 24, lengths
        // 28 to 32, attributes 36 and 38, local offset 42, name at 46.
        e.flags = static_cast<uint16_t>(le(c + 8, 2));
        e.method = static_cast<uint16_t>(le(c + 10, 2));
        e.time = static_cast<uint16_t>(le(c + 12, 2));
        e.date = static_cast<uint16_t>(le(c + 14, 2));
        e.crc = le(c + 16, 4), e.packed = le(c + 20, 4), e.size = le(c + 24, 4);
        uint32_t name_len = le(c + 28, 2), extra_len = le(c + 30, 2), comment_len = le(c + 32, 2);
        EXPECT_EQ(comment_len, 0u);
        EXPECT_EQ(le(c + 34, 2), 0u);  // disk number start
        e.internal_attributes = static_cast<uint16_t>(le(c + 36, 2));
        e.external_attributes = le(c + 38, 4);
        e.local_offset = le(c + 42, 4);
        e.name.assign(reinterpret_cast<const char*>(c + 46), name_len);
        e.central_extra.assign(c + 46 + name_len, c + 46 + name_len + extra_len);
        // comment_len is still added, so the walk stays in step even when the zero-comment
        // expectation fails.
        c += 46 + name_len + extra_len + comment_len;

        // Local offsets run two below the central ones, because the central record alone carries
        // the version-made-by field.
        const unsigned char* l = zip + e.local_offset;
        EXPECT_EQ(le(l, 4), kLocalSig) << e.name;
        EXPECT_EQ(le(l + 6, 2), e.flags) << e.name;
        EXPECT_EQ(le(l + 8, 2), e.method) << e.name;
        EXPECT_EQ(le(l + 10, 2), e.time) << e.name;
        EXPECT_EQ(le(l + 12, 2), e.date) << e.name;
        // CRC and sizes must already be in the local header, which rules out a trailing data
        // descriptor.
        EXPECT_EQ(le(l + 14, 4), e.crc) << e.name;
        EXPECT_EQ(le(l + 18, 4), e.packed) << e.name;
        EXPECT_EQ(le(l + 22, 4), e.size) << e.name;
        uint32_t local_name = le(l + 26, 2), local_extra = le(l + 28, 2);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(l + 30), local_name), e.name);
        e.local_extra.assign(l + 30 + local_name, l + 30 + local_name + local_extra);
        // For example, a 12-byte name and the 17-byte "UT" field put the data 30 + 12 + 17 = 59
        // bytes after the header.
        e.data_offset = e.local_offset + 30 + local_name + local_extra;
        a.entries.push_back(std::move(e));
    }
    // The walk must end exactly at the end record, leaving neither a gap nor a record cut short.
    EXPECT_EQ(c, end);
    return a;
}

// The archive's folders in order, each with the number of files that follow it.
const std::vector<std::pair<std::string, size_t>> kFolders = {
    {"qinsui/", 18}, {"qinsui/sound/", 27}, {"qinsui/img/", 52}, {"qinsui/img/新建文件夹/", 7}, {"qinsui/imagas/", 40},
};

// Entries the installer's paths name.
const char* const kNamedFiles[] = {
    "qinsui.exe", "qinsui/config.ini", "qinsui/Restore.ini", "qinsui/zazizo.edb", "qinsui/img/1.jpg",
    "qinsui/sound/背景5.mp3", "qinsui/sound/开始9.mp3", "qinsui/sound/停止4.mp3", "qinsui/sound/背景6.mp3",
    "qinsui/img/logo.png", "qinsui/img/dazhong.jpg", "qinsui/img/bm.jpg", "qinsui/img/iphone7plus.jpg",
    "qinsui/img/iphonepc.jpg", "qinsui/img/erji.jpg", "qinsui/img/tv.jpg",
};

// The modification time as a clock in UTC+8 shows it, in DOS form.
std::pair<uint16_t, uint16_t> dos_date_time(uint32_t unix_time) {
    // Shifting by eight hours before gmtime_r makes the broken-down fields read as a UTC+8 wall
    // clock, which is what the DOS fields store.
    std::time_t t = static_cast<std::time_t>(unix_time) + 8 * 3600;
    std::tm tm{};
    gmtime_r(&t, &tm);
    // Years count from 1980 (tm_year counts from 1900), and seconds are halved, so an odd second
    // drops; 2017-03-05 14:30:13 packs to date (37<<9)|(3<<5)|5 = 19045 and time
    // (14<<11)|(30<<5)|6 = 29638.
    return {static_cast<uint16_t>((tm.tm_year - 80) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday),
            static_cast<uint16_t>(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2)};
}

class EmbeddedArchive : public ::testing::Test {
protected:
    // Runs once before the suite's first test: the layout is parsed and the temporary file written
    // a single time, then shared by every test through the static members.
    static void SetUpTestSuite() {
        zip_ = AppArchive.data();
        length_ = AppArchive.length();
        // read_archive's expectations run here, so a layout fault is reported during suite setup
        // rather than in any one test.
        archive_ = new Archive(read_archive(zip_, length_));
        // The payload files are read back through minizip, which checks every CRC.
        path_ = new fs::path(fs::temp_directory_path() / ("qinsui-archive-" + std::to_string(::getpid()) + ".zip"));
        // The temporary stream is flushed and closed at the end of this statement, before any test
        // opens the file.
        std::ofstream(*path_, std::ios::binary).write(reinterpret_cast<const char*>(zip_), length_);
    }
    static void TearDownTestSuite() {
        // The file is removed before path_ is freed, since removing it needs the path.
        fs::remove(*path_);
        delete archive_;
        delete path_;
    }

    static std::string unpack(const std::string& name) {
        // Each call opens the archive anew, so no reader position carries over from one unpack to
        // the next.
        unzFile z = unzOpen64(path_->c_str());
        std::string out;
        // The last argument asks for a case-sensitive match of the name.
        EXPECT_EQ(unzLocateFile(z, name.c_str(), 1), UNZ_OK) << name;
        EXPECT_EQ(unzOpenCurrentFile(z), UNZ_OK);
        char buf[65536];
        // The loop stops at 0 (end of data) or at a negative error alike; an error surfaces as a
        // size mismatch in the caller.
        for (int n; (n = unzReadCurrentFile(z, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
        // minizip gives the CRC verdict only at close, and only after the whole entry has been
        // read.
        EXPECT_EQ(unzCloseCurrentFile(z), UNZ_OK) << name;  // UNZ_CRCERROR on a wrong CRC
        unzClose(z);
        return out;
    }

    // Static so that SetUpTestSuite can fill them; the two pointers are allocated there and freed
    // in TearDownTestSuite.
    static const unsigned char* zip_;
    static uint32_t length_;
    static Archive* archive_;
    static fs::path* path_;
};
const unsigned char* EmbeddedArchive::zip_;
uint32_t EmbeddedArchive::length_;
Archive* EmbeddedArchive::archive_;
fs::path* EmbeddedArchive::path_;

TEST_F(EmbeddedArchive, ByteSetWrapsOneZipFromLocalHeaderToEndRecord) {
    // The image begins with the value 1, which is not a local signature, so data() must point past
    // it at the ZIP itself.
    EXPECT_EQ(le(AppArchive.image, 4), 1u);
    EXPECT_EQ(le(zip_, 4), kLocalSig);
    // Back to back: each local header right after the previous entry's data, then the directory.
    uint32_t next = 0;
    for (const Entry& e : archive_->entries) {
        EXPECT_EQ(e.local_offset, next) << e.name;
        // No data descriptor and no gap: the next local header starts right where this entry's
        // compressed data ends.
        next = e.data_offset + e.packed;
    }
    EXPECT_EQ(next, archive_->directory_offset);
    // About the size the installer's write-out and progress were made for.
    EXPECT_GT(length_, 19'000'000u);
    EXPECT_LT(length_, 23'000'000u);
}

TEST_F(EmbeddedArchive, EntriesComeInTreeOrderEachFolderAheadOfItsFiles) {
    const auto& entries = archive_->entries;
    // 151 = 2 top-level files + 5 folder entries + 18 + 27 + 52 + 7 + 40 files.
    ASSERT_EQ(entries.size(), 151u);
    EXPECT_EQ(entries[0].name, "update.exe");
    EXPECT_EQ(entries[1].name, "qinsui.exe");
    size_t i = 2;
    // i lands on each folder entry in turn, checks the files listed after it, then skips past
    // them; a folder thus precedes its files, and EntryWriter::write_file relies on that order
    // because it makes no folders.
    for (const auto& [folder, files] : kFolders) {
        ASSERT_EQ(entries[i].name, folder);
        for (size_t k = 1; k <= files; ++k) {
            const std::string& name = entries[i + k].name;
            // rfind with position 0 is a starts-with test.
            EXPECT_EQ(name.rfind(folder, 0), 0u) << name;
            // No further "/" past the folder's prefix: the file lies directly in that folder, not
            // in a subfolder.
            EXPECT_EQ(name.find('/', folder.size()), std::string::npos) << name;
        }
        i += files + 1;
    }
    // Named files may appear anywhere in the list; only their presence is checked.
    for (const char* named : kNamedFiles)
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == named; }))
            << named;
}

TEST_F(EmbeddedArchive, EveryEntryHasTheFormTheExtractionNeeds) {
    size_t files = 0;
    uint64_t unpacked = 0;
    for (const Entry& e : archive_->entries) {
        SCOPED_TRACE(e.name);
        // A trailing "/" marks a folder, as in the name test of is_folder_entry.
        const bool folder = e.name.back() == '/';
        files += !folder;
        unpacked += e.size;
        // GBK names, relative, short, no backslash byte anywhere (not even a trail byte).
        EXPECT_LE(e.name.size(), 30u);
        // A GBK trail byte can equal "\", and is_safe_entry_name counts every such byte as a
        // separator, so none may appear.
        EXPECT_EQ(e.name.find('\\'), std::string::npos);
        EXPECT_NE(e.name.front(), '/');
        // Wrapping the name in "/" lets a single search catch a "." part at the start, middle or
        // end; "a/.." becomes "/a/../".
        EXPECT_EQ(("/" + e.name + "/").find("/./"), std::string::npos);
        EXPECT_EQ(("/" + e.name + "/").find("/../"), std::string::npos);
        EXPECT_EQ(e.internal_attributes, 0);
        if (folder) {
            EXPECT_EQ(e.method, 0);
            EXPECT_EQ(e.flags, 0);
            EXPECT_EQ(e.crc, 0u);
            EXPECT_EQ(e.packed, 0u);
            EXPECT_EQ(e.size, 0u);
            // The low 0x10 is the DOS directory attribute that is_folder_entry tests.
            EXPECT_EQ(e.external_attributes, 0x41C0u << 16 | 0x10);
        } else {
            EXPECT_EQ(e.method, 8);
            EXPECT_EQ(e.flags, 0x0002);  // no encryption, no data descriptor, no UTF-8 names
            EXPECT_EQ(e.external_attributes, 0x8180u << 16 | 0x20);
        }
        // One "UT" field: flags 7 and three times locally, the modification time centrally.
        ASSERT_EQ(e.local_extra.size(), 17u);
        ASSERT_EQ(e.central_extra.size(), 9u);
        EXPECT_EQ(le(e.local_extra.data(), 2), 0x5455u);
        EXPECT_EQ(le(e.local_extra.data() + 2, 2), 13u);
        EXPECT_EQ(e.local_extra[4], 7);
        EXPECT_EQ(le(e.central_extra.data(), 2), 0x5455u);
        EXPECT_EQ(le(e.central_extra.data() + 2, 2), 5u);
        EXPECT_EQ(e.central_extra[4], 7);
        // The modification time follows the flag byte at offset 5, in both copies.
        const uint32_t modified = le(e.local_extra.data() + 5, 4);
        EXPECT_EQ(le(e.central_extra.data() + 5, 4), modified);
        // The DOS fields must show the same moment as the "UT" time, read on a UTC+8 clock.
        EXPECT_EQ(dos_date_time(modified), std::make_pair(e.date, e.time));
    }
    EXPECT_EQ(files, 146u);
    // Folder entries add 0 to this sum, so it counts file bytes only.
    EXPECT_GT(unpacked, 22'000'000u);
    EXPECT_LT(unpacked, 26'000'000u);
}

TEST_F(EmbeddedArchive, EveryFileUnpacksWithItsSizeAndCrc) {
    for (const Entry& e : archive_->entries) {
        if (e.name.back() != '/') {
            // A wrong CRC is caught inside unpack when the entry is closed; the size is checked
            // here.
            EXPECT_EQ(unpack(e.name).size(), e.size) << e.name;
        }
    }
}

TEST_F(EmbeddedArchive, PrizeDatabaseHoldsTheFiveRelativePictures) {
    const std::string bytes = unpack("qinsui/zazizo.edb");
    EXPECT_EQ(bytes.size(), 8538u);
    // The assertion ends the test when no layout can be read, so the lines below never use an
    // empty result.
    auto layout = edb::parse_layout({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, bytes.size());
    ASSERT_TRUE(layout);
    const std::vector<std::tuple<std::string, edb::FieldType, uint32_t>> fields = {
        {"奖项", edb::FieldType::Text, 50},      {"数量", edb::FieldType::Integer, 4},
        {"批次", edb::FieldType::Integer, 4},    {"批次详情", edb::FieldType::Text, 512},
        {"奖品名称", edb::FieldType::Text, 512}, {"奖品图片", edb::FieldType::Text, 512},
    };
    ASSERT_EQ(layout->fields.size(), fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(layout->fields[i].name, std::get<0>(fields[i]));
        EXPECT_EQ(layout->fields[i].type, std::get<1>(fields[i]));
        EXPECT_EQ(layout->fields[i].width, std::get<2>(fields[i]));
    }
    ASSERT_EQ(layout->record_count, 5u);
    const char* const pictures[] = {"\\qinsui\\img\\bm.jpg", "\\qinsui\\img\\dazhong.jpg",
                                    "\\qinsui\\img\\iphone7plus.jpg", "\\qinsui\\img\\iphonepc.jpg",
                                    "\\qinsui\\img\\erji.jpg"};
    const int32_t counts[] = {1, 2, 4, 8, 15};
    const edb::Field* picture = layout->find("奖品图片");
    const edb::Field* count = layout->find("数量");
    for (uint32_t r = 0; r < 5; ++r) {
        // Record r starts at data_offset + r * record_size; each field sits at its own offset
        // within the record.
        auto record = reinterpret_cast<const unsigned char*>(bytes.data()) + layout->data_offset + r * layout->record_size;
        EXPECT_EQ(edb::decode_text({record + picture->offset, picture->width}), pictures[r]);
        EXPECT_EQ(edb::decode_integer({record + count->offset, 4}), counts[r]);
    }
}

// Sections of an INI text in order, and each key's value (the last one listed wins).
struct Ini {
    std::vector<std::string> sections;
    std::map<std::pair<std::string, std::string>, std::string> values;
};
Ini parse_ini(const std::string& text) {
    Ini ini;
    // Either the text has no line feed at all, or it contains CR LF.
    EXPECT_EQ(text.find('\n') == std::string::npos || text.find("\r\n") != std::string::npos, true);
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find("\r\n", pos);
        EXPECT_NE(eol, std::string::npos) << "every line ends in CR LF";
        // A last line with no CR LF is reported and dropped.
        if (eol == std::string::npos) break;
        std::string line = text.substr(pos, eol - pos);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        pos = eol + 2;
        if (!line.empty() && line.front() == '[') {
            // The first and last characters are dropped as the brackets.
            ini.sections.push_back(line.substr(1, line.size() - 2));
        } else if (size_t eq = line.find('='); eq != std::string::npos && !ini.sections.empty()) {
            // A key listed again in the same section overwrites the earlier value.
            ini.values[{ini.sections.back(), line.substr(0, eq)}] = line.substr(eq + 1);
        }
    }
    return ini;
}

struct PathKey {
    const char *section, *key, *value;
};
// Paths start with "\" and carry no drive; a prize value holds its name, then "|", then its
// picture.
const PathKey kPathKeys[] = {
    {"背景图", "抽奖背景", "\\qinsui\\img\\1.jpg"},
    {"音效设置", "抽奖音乐", "\\qinsui\\sound\\背景5.mp3"},
    {"音效设置", "滚动音乐", "\\qinsui\\sound\\开始9.mp3"},
    {"音效设置", "中奖音乐", "\\qinsui\\sound\\停止4.mp3"},
    {"音效设置", "展示音乐", "\\qinsui\\sound\\背景6.mp3"},
    {"抽奖名单", "照片目录", "\\qinsui\\imagas"},
    {"LOGO", "LOGO位置", "\\qinsui\\img\\logo.png"},
    {"奖品", "一等奖", "宝马汽车一台|\\qinsui\\img\\bm.jpg"},
    {"奖品", "二等奖", "大众SUV一台|\\qinsui\\img\\dazhong.jpg"},
    {"奖品", "三等奖", "iphone7 plus一台|\\qinsui\\img\\iphone7plus.jpg"},
    {"奖品", "四等奖", "苹果笔记本一台|\\qinsui\\img\\iphonepc.jpg"},
    {"奖品", "五等奖", "魔音耳机一个|\\qinsui\\img\\erji.jpg"},
    {"奖品", "六等奖", "50寸液晶电视一台|\\qinsui\\img\\tv.jpg"},
};

TEST_F(EmbeddedArchive, SettingsFilesHoldTheKeysTheInstallerRewrites) {
    const Ini config = parse_ini(unpack("qinsui/config.ini"));
    const std::vector<std::string> sections = {"背景图", "奖项排序", "开始键", "版面内容", "抽奖名单", "奖项设置",
                                               "统一样式", "音效设置", "LOGO", "抽奖顺序", "奖品", "快捷键设置",
                                               "键代码", "排列设置", "分辨率", "更新"};
    EXPECT_EQ(config.sections, sections);
    const Ini restore = parse_ini(unpack("qinsui/Restore.ini"));
    ASSERT_EQ(restore.sections.size(), 31u);
    EXPECT_EQ(restore.sections[0], "统一样式");
    // Restore.ini's last 15 sections (indexes 16 to 30 of 31) match config.ini's sections without
    // the final "更新".
    std::vector<std::string> tail(restore.sections.begin() + 16, restore.sections.end());
    EXPECT_EQ(tail, std::vector<std::string>(sections.begin(), sections.end() - 1));
    for (const PathKey& k : kPathKeys) {
        // at() throws when the section or key is missing, and gtest reports the throw as a failure
        // of this test.
        EXPECT_EQ(config.values.at({k.section, k.key}), k.value) << k.key;
        // Restore.ini holds a full path of another computer there.
        const std::string other = restore.values.at({k.section, k.key});
        EXPECT_NE(other.find(":\\"), std::string::npos) << k.key;
    }
}

}  // namespace
