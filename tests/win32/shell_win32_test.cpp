// The desktop folder and shell links, read back through the shell's own link object.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "platform/shell.h"
#include "win32/handles.h"
#include "temp_folder.h"

namespace {

class ShellLinkTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
    void TearDown() override { OleUninitialize(); }
    TempFolder folder;
};

struct LinkFields {
    std::string target, description, arguments, working_folder;
    int show = -1;
};

LinkFields read_link(const std::string& path) {
    LinkFields fields;
    UniqueCom<IShellLinkA> link;
    UniqueCom<IPersistFile> file;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(link.put()))) ||
        FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put()))) ||
        FAILED(file->Load(TempFolder::wide(path).c_str(), STGM_READ))) {
        ADD_FAILURE() << "cannot load " << path;
        return fields;
    }
    char text[1024];
    text[0] = 0;
    link->GetPath(text, sizeof text, nullptr, SLGP_RAWPATH);
    fields.target = text;
    text[0] = 0;
    link->GetDescription(text, sizeof text);
    fields.description = text;
    text[0] = 0;
    link->GetArguments(text, sizeof text);
    fields.arguments = text;
    text[0] = 0;
    link->GetWorkingDirectory(text, sizeof text);
    fields.working_folder = text;
    link->GetShowCmd(&fields.show);
    return fields;
}

TEST(SpecialFolderPath, DesktopFolderEndsInABackslashAndExists) {
    const std::string desktop = special_folder_path(kFolderDesktop);
    ASSERT_FALSE(desktop.empty());
    EXPECT_EQ(desktop.back(), '\\');
    EXPECT_TRUE(is_folder(desktop));
}

TEST_F(ShellLinkTest, SavesTargetCommentAndShowCommandOnly) {
    const std::string comment = "青禾穗抽奖软件是一款文字/照片全功能抽奖软件";
    const std::string target = "D:\\Program Files\\draw\\qinsui.exe";
    // The doubled backslash is what the installation builds from the desktop path.
    EXPECT_EQ(create_shortcut(folder.path() + "\\\\青禾穗抽奖.lnk", target, comment), 1);

    const LinkFields link = read_link(folder / "青禾穗抽奖.lnk");
    EXPECT_EQ(link.target, target);
    EXPECT_EQ(link.description, comment);
    EXPECT_EQ(link.show, SW_SHOWNORMAL);  // the link format keeps SW_SHOW as "normal"
    EXPECT_EQ(link.arguments, "");
    EXPECT_EQ(link.working_folder, "");
}

TEST_F(ShellLinkTest, SetsArgumentsAndWorkingFolderWhenGiven) {
    EXPECT_EQ(create_shortcut(folder / "a.lnk", "C:\\x.exe", "", "-s 1", "C:\\工作"), 1);
    const LinkFields link = read_link(folder / "a.lnk");
    EXPECT_EQ(link.arguments, "-s 1");
    EXPECT_EQ(link.working_folder, "C:\\工作");
    EXPECT_EQ(link.description, "");
}

TEST_F(ShellLinkTest, AppendsLnkOnlyWhenThePathHoldsNoDot) {
    ASSERT_EQ(folder.path().find('.'), std::string::npos) << "the test needs a folder without dots";
    EXPECT_EQ(create_shortcut(folder / "青禾穗抽奖", "C:\\x.exe", "c"), 1);
    EXPECT_TRUE(is_file(folder / "青禾穗抽奖.lnk"));
    EXPECT_FALSE(is_file(folder / "青禾穗抽奖"));

    EXPECT_EQ(create_shortcut(folder / "link.v2", "C:\\x.exe", "c"), 1);
    EXPECT_TRUE(is_file(folder / "link.v2"));
    EXPECT_FALSE(is_file(folder / "link.v2.lnk"));
}

TEST_F(ShellLinkTest, FailsWhenTheFolderIsMissing) {
    EXPECT_EQ(create_shortcut(folder / "missing\\a.lnk", "C:\\x.exe", "c"), 0);
}

}  // namespace
