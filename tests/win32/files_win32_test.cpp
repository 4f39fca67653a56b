// write_file, delete_file and folder-path creation against the real file system.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/files.h"
#include "temp_folder.h"

namespace {

// A byte set image: dimension count 1, length, then the data.
std::vector<unsigned char> byte_set_image(const std::vector<unsigned char>& data) {
    // An 8-byte header of two 32-bit numbers, in the machine's byte order, precedes the data. An
    // empty vector gives the header alone, with length 0.
    std::vector<unsigned char> image(8 + data.size());
    const uint32_t header[2] = {1, static_cast<uint32_t>(data.size())};
    std::memcpy(image.data(), header, sizeof header);
    std::copy(data.begin(), data.end(), image.begin() + 8);
    return image;
}

std::vector<unsigned char> read_all(const std::string& path) {
    std::ifstream in(TempFolder::wide(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WriteFile, WritesExactlyTheDataBytesAndTruncatesAnOldFile) {
    TempFolder folder;
    const std::string path = folder / "青禾穗.zip";
    std::vector<unsigned char> data(200000);
    // Byte i is (i * 7 + 3) mod 256. For example, i = 1 gives 10 and i = 37 gives 262 mod 256 = 6.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 7 + 3);
    {
        // The old file is longer than the new data. Only a file cut to the new length matches the
        // data.
        std::ofstream old(TempFolder::wide(path), std::ios::binary);
        old << std::string(300000, 'x');
    }
    const auto image = byte_set_image(data);

    // write_file returns 1 on success and 0 on failure.
    EXPECT_EQ(write_file(path, ByteSet{image.data()}), 1);
    EXPECT_EQ(read_all(path), data);
}

TEST(WriteFile, EmptyByteSetMakesAnEmptyFile) {
    TempFolder folder;
    const auto image = byte_set_image({});
    EXPECT_EQ(write_file(folder / "empty.bin", ByteSet{image.data()}), 1);
    EXPECT_TRUE(is_file(folder / "empty.bin"));
    EXPECT_TRUE(read_all(folder / "empty.bin").empty());
}

TEST(WriteFile, FailsWithoutWritingWhenTheFileCannotBeOpened) {
    TempFolder folder;
    const auto image = byte_set_image({1, 2, 3});
    const ByteSet bytes{image.data()};

    // An empty path fails. A path into a folder that does not exist also fails, because write_file
    // creates no folders.
    EXPECT_EQ(write_file("", bytes), 0);
    EXPECT_EQ(write_file(folder / "missing\\qinsui.zip", bytes), 0);

    const std::string locked = folder / "locked.zip";
    // The file is held open with no sharing, so write_file cannot open it for writing and must
    // report 0.
    HANDLE holder = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(write_file(locked, bytes), 0);
    CloseHandle(holder);
}

TEST(FileDeletion, DeletesAndReportsAMissingFile) {
    TempFolder folder;
    const std::string path = folder / "qinsui.zip";
    std::ofstream(TempFolder::wide(path)) << "x";
    // delete_file gives nonzero when it removed a file and 0 when there was none to remove.
    EXPECT_NE(delete_file(path), 0);
    EXPECT_FALSE(is_file(path));
    EXPECT_EQ(delete_file(path), 0);
}

TEST(MakeSureDirectoryPathExists, CreatesEveryFolderUpToTheLastBackslash) {
    TempFolder folder;
    EXPECT_NE(make_sure_directory_path_exists(folder / "安装\\a\\b\\"), 0);
    EXPECT_TRUE(is_folder(folder / "安装\\a\\b"));
    // Existing already: still success.
    EXPECT_NE(make_sure_directory_path_exists(folder / "安装\\a\\b\\"), 0);

    // Without the trailing backslash the last part is taken as a file name.
    EXPECT_NE(make_sure_directory_path_exists(folder / "x\\y"), 0);
    EXPECT_TRUE(is_folder(folder / "x"));
    EXPECT_FALSE(is_folder(folder / "x\\y"));
}

TEST(MakeSureDirectoryPathExists, FailsWhereAFileStandsInThePath) {
    TempFolder folder;
    std::ofstream(TempFolder::wide(folder / "file")) << "x";
    // A file called "file" stands where a folder is needed, so the sub folder cannot be made and
    // the result is 0.
    EXPECT_EQ(make_sure_directory_path_exists(folder / "file\\sub\\"), 0);
}

}  // namespace
