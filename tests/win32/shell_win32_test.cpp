// The desktop folder and shell links, read back through the shell's own link object.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "platform/shell.h"
#include "win32/handles.h"
#include "temp_folder.h"

namespace {

// The shell link object is a COM object, so OLE is started and stopped around each test. folder is
// built before SetUp and removed after TearDown.
class ShellLinkTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
    void TearDown() override { OleUninitialize(); }
    TempFolder folder;
};

struct LinkFields {
    std::string target, description, arguments, working_folder;
    // Starts at -1, so a GetShowCmd that fails cannot pass as SW_SHOWNORMAL.
    int show = -1;
};

// Loads the saved link through the system's own IShellLinkA and IPersistFile. If any step fails,
// the test is marked failed and empty fields are returned.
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
    // The buffer is emptied before each getter, so a getter that fails gives "" rather than the
    // previous field's text.
    text[0] = 0;
    // SLGP_RAWPATH gives the target as stored, without expanding environment strings.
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
    // The trailing backslash lets callers append a file name directly.
    EXPECT_EQ(desktop.back(), '\\');
    EXPECT_TRUE(is_folder(desktop));
}

TEST_F(ShellLinkTest, SavesTargetCommentAndShowCommandOnly) {
    const std::string comment = "青禾穗抽奖软件是一款文字/照片全功能抽奖软件";
    const std::string target = "D:\\Program Files\\draw\\qinsui.exe";
    // The doubled backslash is what the installation builds from the desktop path.
    EXPECT_EQ(create_shortcut(folder.path() + "\\\\青禾穗抽奖.lnk", target, comment), 1);

    // Read back through a path with a single separator. This shows that the doubled separator
    // named the same file.
    const LinkFields link = read_link(folder / "青禾穗抽奖.lnk");
    EXPECT_EQ(link.target, target);
    EXPECT_EQ(link.description, comment);
    EXPECT_EQ(link.show, SW_SHOWNORMAL);  // the link format keeps SW_SHOW as "normal"
    // When not given, the arguments and the working folder stay empty.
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
    // The path holds no dot, so .lnk is appended.
    EXPECT_EQ(create_shortcut(folder / "青禾穗抽奖", "C:\\x.exe", "c"), 1);
    EXPECT_TRUE(is_file(folder / "青禾穗抽奖.lnk"));
    EXPECT_FALSE(is_file(folder / "青禾穗抽奖"));

    // Any dot in the path keeps the name as given, even when the ending is not .lnk.
    EXPECT_EQ(create_shortcut(folder / "link.v2", "C:\\x.exe", "c"), 1);
    EXPECT_TRUE(is_file(folder / "link.v2"));
    EXPECT_FALSE(is_file(folder / "link.v2.lnk"));
}

// The user's Desktop moved (User Shell Folders) to another folder for one test, and back.
class MovedDesktop {
public:
    // Opens or creates the key, then saves the current Desktop value with its type and size. The
    // new folder is then set as REG_EXPAND_SZ, with a size that counts the terminating null: 20
    // characters give 42 bytes.
    explicit MovedDesktop(const std::wstring& folder) {
        RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_,
                        nullptr);
        DWORD size = sizeof before_;
        had_value_ = RegQueryValueExW(key_, L"Desktop", nullptr, &type_, reinterpret_cast<BYTE*>(before_), &size) ==
                     ERROR_SUCCESS;
        before_size_ = size;
        set(REG_EXPAND_SZ, folder.c_str(), static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
    }
    // Puts back the saved value with its own type, or deletes the value when there was none
    // before. This leaves the user's registry as it was.
    ~MovedDesktop() {
        if (had_value_)
            set(type_, before_, before_size_);
        else
            RegDeleteValueW(key_, L"Desktop");
        RegCloseKey(key_);
    }
    MovedDesktop(const MovedDesktop&) = delete;
    MovedDesktop& operator=(const MovedDesktop&) = delete;

private:
    static constexpr wchar_t kKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    void set(DWORD type, const void* data, DWORD size) {
        RegSetValueExW(key_, L"Desktop", 0, type, static_cast<const BYTE*>(data), size);
    }
    HKEY key_ = nullptr;
    bool had_value_ = false;
    DWORD type_ = 0, before_size_ = 0;
    // The saved value is read in bytes: sizeof before_ is MAX_PATH wide characters, 520 bytes.
    wchar_t before_[MAX_PATH] = {};
};

// A Desktop whose name GBK cannot spell (Korean on a Chinese system) gets its shortcut: the link
// path the program builds from the desktop text it was given lands in that folder.
TEST_F(ShellLinkTest, SavesOnADesktopNamedOutsideGbk) {
    const std::wstring desktop = TempFolder::wide(folder.path()).wstring() + L"\\김철수";
    ASSERT_TRUE(CreateDirectoryW(desktop.c_str(), nullptr));
    const MovedDesktop moved(desktop);
    // The narrow text comes from the moved Desktop, whose name GBK cannot spell. Yet
    // create_shortcut must still place the link in that real folder.
    const std::string desktop_text = special_folder_path(kFolderDesktop);
    EXPECT_EQ(create_shortcut(desktop_text + "\\青禾穗抽奖.lnk", "C:\\x.exe", "c"), 1);
    // Checked through the wide API with the real folder name, so the narrow path text cannot
    // mislead the check.
    EXPECT_NE(GetFileAttributesW((desktop + L"\\青禾穗抽奖.lnk").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ShellLinkTest, FailsWhenTheFolderIsMissing) {
    // A link into a missing folder fails with 0.
    EXPECT_EQ(create_shortcut(folder / "missing\\a.lnk", "C:\\x.exe", "c"), 0);
}

}  // namespace
