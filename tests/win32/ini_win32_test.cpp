// write_ini_value through the system's private-profile writer, with GBK names and values.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/ini.h"
#include "temp_folder.h"

namespace {

std::string read_value(const std::string& file, const std::string& section, const std::string& key) {
    char value[512] = {};
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "<none>", value, sizeof value, file.c_str());
    return value;
}

std::string read_text(const std::string& file) {
    // Read in binary mode, so the \r\n line ends that the checks below search for are kept.
    std::ifstream in(TempFolder::wide(file), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WriteIniValue, ReplacesAndAddsKeysKeepingTheRestOfTheFile) {
    TempFolder folder;
    const std::string file = folder / "config.ini";
    std::ofstream(TempFolder::wide(file), std::ios::binary)
        << "; 设置\r\n[背景图]\r\n抽奖背景=\\qinsui\\img\\1.jpg\r\n宽度=800\r\n[LOGO]\r\nLOGO位置=x\r\n";

    // The first call replaces an existing key, the second adds a key to an existing section, and
    // the third adds a whole new section.
    EXPECT_NE(write_ini_value(file, "背景图", "抽奖背景", "D:\\安装\\qinsui\\img\\1.jpg"), 0);
    EXPECT_NE(write_ini_value(file, "背景图", "新键", "值"), 0);
    EXPECT_NE(write_ini_value(file, "奖品", "一等奖", "宝马汽车一台|D:\\draw\\qinsui\\img\\bm.jpg"), 0);

    // Compared by keys: this system's writer may drop blank lines.
    EXPECT_EQ(read_value(file, "背景图", "抽奖背景"), "D:\\安装\\qinsui\\img\\1.jpg");
    EXPECT_EQ(read_value(file, "背景图", "新键"), "值");
    EXPECT_EQ(read_value(file, "背景图", "宽度"), "800");
    EXPECT_EQ(read_value(file, "LOGO", "LOGO位置"), "x");
    EXPECT_EQ(read_value(file, "奖品", "一等奖"), "宝马汽车一台|D:\\draw\\qinsui\\img\\bm.jpg");
    const std::string text = read_text(file);
    // The comment line before the first section must survive the writes.
    EXPECT_NE(text.find("; 设置\r\n"), std::string::npos);
    // Replaced in its own line, before the key that followed it.
    EXPECT_LT(text.find("抽奖背景=D:\\安装\\qinsui\\img\\1.jpg\r\n"), text.find("宽度=800"));
}

TEST(WriteIniValue, CreatesAMissingFileButNoFolder) {
    TempFolder folder;
    // A missing file is created on the first write.
    EXPECT_NE(write_ini_value(folder / "Restore.ini", "音效设置", "抽奖音乐", "a.mp3"), 0);
    EXPECT_EQ(read_value(folder / "Restore.ini", "音效设置", "抽奖音乐"), "a.mp3");

    // Fails when the folder is missing, and creates no folder.
    EXPECT_EQ(write_ini_value(folder / "qinsui\\Restore.ini", "音效设置", "抽奖音乐", "a.mp3"), 0);
    EXPECT_FALSE(is_folder(folder / "qinsui"));
}

}  // namespace
