// The installation road on the headless backend: real files under a temporary drive root.
#include <filesystem>
#include <set>

#include "platform/db.h"
#include "program_driver.h"
#include "temp_folder.h"

using namespace test;
namespace fs = std::filesystem;

namespace {

// The status line text expected after any failed step of the installation.
constexpr char kFailed[] = "程序安装失败！请尝试重新安装！";
// The comment text the desktop shortcut is expected to carry.
constexpr char kComment[] =
    "青禾穗抽奖软件是一款文字/照片全功能抽奖软件、界面简洁、操作简单、可视化编辑界面，容易上手的抽奖软件，"
    "适用于年会抽奖、晚会抽奖、活动抽奖、婚礼抽奖、庆典抽奖、生日抽奖等各类抽奖活动。";

class InstallRoad : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The setup folder on the C drive becomes the working folder, so relative install folders
        // resolve inside the temporary root; TearDown restores the old working folder.
        fs::create_directories(root_ / "C" / "setup");
        headless::set_drive_root(root_.string());
        previous_cwd_ = fs::current_path();
        fs::current_path(root_ / "C" / "setup");
    }
    void TearDown() override {
        fs::current_path(previous_cwd_);
        ProgramTest::TearDown();
    }

    // Welcome, licence (agreed), folder with this text, then the start button.
    static void start_installation(const std::string& folder) {
        click(page::kWelcome, welcome::kForward);
        click(page::kLicence, licence::kAgreementBox);
        click(page::kLicence, licence::kForward);
        type(page::kFolder, folder::kFolderBox, folder);
        click(page::kFolder, folder::kForward);
        click(page::kInstall, install::kStart);
    }
    // Maps a Windows path onto its file under the temporary drive root.
    static fs::path host(const std::string& windows_path) { return headless::host_path(windows_path); }

    // The status texts written, in order, without the entry paths of the extraction.
    static std::vector<std::string> statuses() {
        std::vector<std::string> out;
        for (const auto& c : headless::calls())
            if (c.name == "label" && c.args[0].find('\\') == std::string::npos) out.push_back(c.args[0]);
        return out;
    }

    TempFolder temp_{"qinsui-road"};
    const fs::path root_ = temp_.path();
    fs::path previous_cwd_;
};

}  // namespace

TEST_F(InstallRoad, ProposedFolderInstallsEverythingAndLaunchesOnFinish) {
    start_installation("D:\\Program Files\\draw");
    then([] {
        EXPECT_TRUE(window_stays(page::kFinish.definition));
        EXPECT_EQ(property(page::kFinish, finish::kLaunchBox, kPropChecked), 1);
    });
    click(page::kFinish, finish::kFinish);
    EXPECT_EQ(run_program(), 0);

    EXPECT_EQ(statuses(), (std::vector<std::string>{"正在开始安装程序......", "程序配置释放成功，正在进行解压....",
                                                    "正在写入配置文件", "安装成功！"}));
    const fs::path installed = host("D:\\Program Files\\draw");
    EXPECT_FALSE(fs::exists(installed / "qinsui.zip"));
    size_t files = 0, folders = 0;
    // Counts every file and folder left under the install folder once the archive is gone.
    for (const auto& e : fs::recursive_directory_iterator(installed)) (e.is_directory() ? folders : files)++;
    EXPECT_EQ(files, 146u);
    EXPECT_EQ(folders, 5u);

    std::vector<std::string> road;
    for (const auto& c : headless::calls())
        if (c.name != "label" && c.name != "progress" && c.name != "write_ini_value") road.push_back(c.name);
    const std::vector<std::string> expected_road = {
        "start", "show", "show", "destroy", "show", "destroy", "show", "destroy",
        "make_sure_directory_path_exists", "write_file", "pause", "special_folder_path", "create_shortcut",
        "delete_file", "show", "destroy", "run_program", "destroy", "finish"};
    EXPECT_EQ(road, expected_road);
    for (const auto& c : headless::calls()) {
        if (c.name == "create_shortcut") {
            // The doubled separator before the link name is expected: the path is joined as given,
            // without normalising.
            EXPECT_EQ(c.args, (std::vector<std::string>{"C:\\Users\\tester\\Desktop\\\\青禾穗抽奖.lnk",
                                                        "D:\\Program Files\\draw\\qinsui.exe", kComment, "", ""}));
        }
        if (c.name == "run_program") {
            EXPECT_EQ(c.args, (std::vector<std::string>{"D:\\Program Files\\draw\\qinsui.exe", "0", "2"}));
        }
    }
    // The pictures of the five prizes now carry the folder; the other fields are as packed.
    ASSERT_EQ(db_open("D:\\Program Files\\draw\\qinsui\\zazizo.edb", "check"), 1);
    db_go_first();
    for (const char* picture : {"bm", "dazhong", "iphone7plus", "iphonepc", "erji"}) {
        EXPECT_EQ(std::get<std::string>(db_read_field("奖品图片", "check")),
                  std::string("D:\\Program Files\\draw\\qinsui\\img\\") + picture + ".jpg");
        db_skip();
    }
    db_go_first();
    EXPECT_EQ(std::get<std::string>(db_read_field("奖品名称", "check")), "宝马汽车一台");
    EXPECT_EQ(std::get<int32_t>(db_read_field("数量", "check")), 1);
    // The bar ends at 100 after 151 entries and one final event: 152 events.
    EXPECT_EQ(recorded("progress").size(), 152u);
    EXPECT_EQ(recorded("progress").back(), "100");
}

// The thirteen settings, written whole here rather than built from the program's own table:
// one changed letter, or a prize's "|" dropped, fails this in seconds.
TEST_F(InstallRoad, WritesTheThirteenDefaultSettingsIntoBothFilesInOrder) {
    const std::vector<std::vector<std::string>> settings = {
        {"背景图", "抽奖背景", "D:\\Program Files\\draw\\qinsui\\img\\1.jpg"},
        {"音效设置", "抽奖音乐", "D:\\Program Files\\draw\\qinsui\\sound\\背景5.mp3"},
        {"音效设置", "滚动音乐", "D:\\Program Files\\draw\\qinsui\\sound\\开始9.mp3"},
        {"音效设置", "中奖音乐", "D:\\Program Files\\draw\\qinsui\\sound\\停止4.mp3"},
        {"音效设置", "展示音乐", "D:\\Program Files\\draw\\qinsui\\sound\\背景6.mp3"},
        {"抽奖名单", "照片目录", "D:\\Program Files\\draw\\qinsui\\imagas"},
        {"LOGO", "LOGO位置", "D:\\Program Files\\draw\\qinsui\\img\\logo.png"},
        {"奖品", "一等奖", "宝马汽车一台|D:\\Program Files\\draw\\qinsui\\img\\bm.jpg"},
        {"奖品", "二等奖", "大众SUV一台|D:\\Program Files\\draw\\qinsui\\img\\dazhong.jpg"},
        {"奖品", "三等奖", "iphone7 plus一台|D:\\Program Files\\draw\\qinsui\\img\\iphone7plus.jpg"},
        {"奖品", "四等奖", "苹果笔记本一台|D:\\Program Files\\draw\\qinsui\\img\\iphonepc.jpg"},
        {"奖品", "五等奖", "魔音耳机一个|D:\\Program Files\\draw\\qinsui\\img\\erji.jpg"},
        {"奖品", "六等奖", "50寸液晶电视一台|D:\\Program Files\\draw\\qinsui\\img\\tv.jpg"},
    };
    start_installation("D:\\Program Files\\draw");
    close_frame(page::kFinish);
    EXPECT_EQ(run_program(), 0);

    std::vector<std::vector<std::string>> expected;
    // The same thirteen settings go first to config.ini and then to Restore.ini, each call
    // carrying its file path ahead of section, key and value.
    for (const char* file : {"D:\\Program Files\\draw\\qinsui\\config.ini", "D:\\Program Files\\draw\\qinsui\\Restore.ini"})
        for (const auto& setting : settings) {
            expected.push_back({file});
            expected.back().insert(expected.back().end(), setting.begin(), setting.end());
        }
    std::vector<std::vector<std::string>> written;
    for (const auto& call : headless::calls())
        if (call.name == "write_ini_value") written.push_back(call.args);
    EXPECT_EQ(written, expected);
}

TEST_F(InstallRoad, PathsAreFolderTextPlusTailWithoutNormalising) {
    struct Case {
        std::string folder, creation, archive, target_link, first_value;
    };
    // The folder text is used as typed. "E:\" leads to doubled separators, and an empty folder
    // leads to paths starting with "\". The folder to create gets a trailing separator only when
    // the text does not already end with one.
    const Case cases[] = {
        {"D:\\Program Files\\draw", "D:\\Program Files\\draw\\", "D:\\Program Files\\draw\\qinsui.zip",
         "D:\\Program Files\\draw\\qinsui.exe", "D:\\Program Files\\draw\\qinsui\\img\\1.jpg"},
        {"E:\\", "E:\\", "E:\\\\qinsui.zip", "E:\\\\qinsui.exe", "E:\\\\qinsui\\img\\1.jpg"},
        {"", "\\", "\\qinsui.zip", "\\qinsui.exe", "\\qinsui\\img\\1.jpg"},
        {"相对\\安装", "相对\\安装\\", "相对\\安装\\qinsui.zip", "相对\\安装\\qinsui.exe", "相对\\安装\\qinsui\\img\\1.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // Each case runs a whole installation on a freshly reset backend.
        headless::reset();
        start_installation(c.folder);
        click(page::kFinish, finish::kLaunchBox);  // untick: nothing starts
        click(page::kFinish, finish::kFinish);
        EXPECT_EQ(run_program(), 0);
        EXPECT_EQ(recorded("make_sure_directory_path_exists"), std::vector<std::string>{c.creation});
        for (const auto& call : headless::calls())
            if (call.name == "create_shortcut") {
                EXPECT_EQ(call.args[1], c.target_link);
            }
        // The archive is written and later deleted at the same joined path.
        EXPECT_EQ(recorded("write_file"), std::vector<std::string>{c.archive});
        EXPECT_EQ(recorded("delete_file"), std::vector<std::string>{c.archive});
        EXPECT_TRUE(recorded("run_program").empty());
        std::vector<std::string> ini_files, values;
        for (const auto& call : headless::calls())
            if (call.name == "write_ini_value") {
                ini_files.push_back(call.args[0]);
                values.push_back(call.args[3]);
            }
        // 26 settings writes are 13 per file; the two halves must match value for value.
        ASSERT_EQ(values.size(), 26u);
        EXPECT_EQ(ini_files.front(), c.folder + "\\qinsui\\config.ini");
        EXPECT_EQ(ini_files.back(), c.folder + "\\qinsui\\Restore.ini");
        EXPECT_EQ(values[0], c.first_value);
        EXPECT_EQ(values[7], "宝马汽车一台|" + c.folder + "\\qinsui\\img\\bm.jpg");
        EXPECT_EQ(std::vector<std::string>(values.begin(), values.begin() + 13),
                  std::vector<std::string>(values.begin() + 13, values.end()));
        // The relative case is checked on the host too: the executable must exist where host()
        // maps the folder text.
        EXPECT_EQ(fs::exists(host(c.folder + "\\qinsui.exe")), true);
    }
}

// What a user watches during the road: the pause, then each entry's path and its percentage.
TEST_F(InstallRoad, PauseOf5000MsThenEachEntryPathWithTheEventsPercentage) {
    start_installation("D:\\Program Files\\draw");
    close_frame(page::kFinish);
    EXPECT_EQ(run_program(), 0);

    EXPECT_EQ(recorded("pause"), std::vector<std::string>{"5000"});
    std::vector<std::string> paths;
    for (const auto& c : headless::calls())
        if (c.name == "label" && c.args[0].find('\\') != std::string::npos) paths.push_back(c.args[0]);
    ASSERT_EQ(paths.size(), 152u);
    // The first three entries are extracted in archive order; the third is a folder path ending in
    // a separator.
    EXPECT_EQ(paths[0], "D:\\Program Files\\draw\\update.exe");
    EXPECT_EQ(paths[1], "D:\\Program Files\\draw\\qinsui.exe");
    EXPECT_EQ(paths[2], "D:\\Program Files\\draw\\qinsui\\");
    EXPECT_EQ(paths[151], paths[150]);  // the final event shows the last entry again
    // 151 distinct paths across 152 labels, because only the repeated last entry is a duplicate.
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), 151u);
    std::vector<std::string> expected_bar;
    // Integer percentages of 151 entries: entry 1 gives 100 / 151 = 0, and entry 150 gives 15000 /
    // 151 = 99; only the final event reaches 100.
    for (int i = 0; i < 151; ++i) expected_bar.push_back(std::to_string(i * 100 / 151));
    expected_bar.push_back("100");
    EXPECT_EQ(recorded("progress"), expected_bar);
}

TEST_F(InstallRoad, FailedWriteOutStaysOnThePageWithNothingFurther) {
    // A folder in place of the archive makes write_file fail before anything else is done.
    fs::create_directories(host("D:\\blocked\\qinsui.zip"));  // a folder where the archive goes
    start_installation("D:\\blocked");
    then([] {
        EXPECT_EQ(text_of(page::kInstall, install::kStatusLine), kFailed);
        EXPECT_EQ(property(page::kInstall, install::kStart, kPropButtonDisabled), 1);
        EXPECT_EQ(property(page::kInstall, install::kBack, kPropButtonDisabled), 1);
        EXPECT_EQ(property(page::kInstall, install::kLeave, kPropButtonDisabled), 0);
    });
    close_frame(page::kInstall);
    EXPECT_EQ(run_program(), 0);
    // The road stops at the failed write-out, so there is neither a pause nor a shortcut.
    EXPECT_TRUE(recorded("pause").empty());
    EXPECT_TRUE(recorded("create_shortcut").empty());
}

TEST_F(InstallRoad, FailedExtractionKeepsArchiveShortcutAndWhatWasWritten) {
    // A folder at the path of config.ini makes extraction fail at that entry.
    fs::create_directories(host("D:\\half\\qinsui\\config.ini"));  // a folder where a file goes
    start_installation("D:\\half");
    then([this] {
        EXPECT_EQ(text_of(page::kInstall, install::kStatusLine), kFailed);
        EXPECT_EQ(property(page::kInstall, install::kProgressBar, kPropText), 100);
        EXPECT_TRUE(fs::exists(host("D:\\half\\qinsui.zip")));
        EXPECT_TRUE(fs::exists(host("D:\\half\\qinsui.exe")));
    });
    close_frame(page::kInstall);
    EXPECT_EQ(run_program(), 0);
    // The shortcut was created before extraction began, and the archive is not deleted after the
    // failure.
    EXPECT_EQ(recorded("create_shortcut").size(), 1u);
    EXPECT_TRUE(recorded("delete_file").empty());
}

TEST_F(InstallRoad, PageGoneDuringThePauseEndsTheRoutineThere) {
    // confirm 0 closes the page during the pause; confirm 1 clicks leave and answers the
    // confirmation with 1.
    for (int confirm : {0, 1}) {
        SCOPED_TRACE(confirm);
        headless::reset();
        start_installation("D:\\left");
        if (confirm) {
            headless::queue_confirm_answer(1);
            headless::queue_pause_action([] { runtime::user_click(page::kInstall.definition, install::kLeave); });
        } else {
            headless::queue_pause_action([] { runtime::user_close(page::kInstall.definition); });
        }
        EXPECT_EQ(run_program(), 0);
        EXPECT_TRUE(recorded("create_shortcut").empty());
        EXPECT_TRUE(fs::exists(host("D:\\left\\qinsui.zip")));
        // Ending during the pause leaves the archive written and nothing extracted, so the qinsui
        // folder does not exist.
        EXPECT_FALSE(fs::exists(host("D:\\left\\qinsui")));
    }
}

TEST_F(InstallRoad, CancelledLeaveDuringThePauseLetsTheInstallationGoOn) {
    start_installation("D:\\stay");
    // The answer 2 to the leave confirmation cancels leaving, so the installation goes on to the
    // finish page.
    headless::queue_confirm_answer(2);
    headless::queue_pause_action([] { runtime::user_click(page::kInstall.definition, install::kLeave); });
    then([] { EXPECT_TRUE(window_stays(page::kFinish.definition)); });
    close_frame(page::kFinish);
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(recorded("run_program").empty());  // closing the frame starts nothing
}

// A settings or database write that fails after a sound extraction is a failed installation.
struct LateFailure {
    // what names the case; the nth call of operation is made to fail.
    const char* what;
    const char* operation;
    int nth;
};

class InstallRoadLateFailure : public InstallRoad, public ::testing::WithParamInterface<LateFailure> {};

// A failure late in the road gives the same page state as a failed write-out: start and back
// disabled, leave enabled.
TEST_P(InstallRoadLateFailure, ShowsTheFailureAndStaysOnThePage) {
    headless::fail_call(GetParam().operation, GetParam().nth);
    start_installation("D:\\late");
    then([] {
        EXPECT_EQ(text_of(page::kInstall, install::kStatusLine), kFailed);
        EXPECT_FALSE(window_stays(page::kFinish.definition));
        EXPECT_EQ(property(page::kInstall, install::kStart, kPropButtonDisabled), 1);
        EXPECT_EQ(property(page::kInstall, install::kBack, kPropButtonDisabled), 1);
        EXPECT_EQ(property(page::kInstall, install::kLeave, kPropButtonDisabled), 0);
    });
    // The leave click is confirmed with 1, which ends the driven program with 0.
    headless::queue_confirm_answer(1);
    click(page::kInstall, install::kLeave);
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(statuses(), (std::vector<std::string>{"正在开始安装程序......", "程序配置释放成功，正在进行解压....",
                                                    "正在写入配置文件", kFailed}));
    // All 26 settings writes are made even when one of them fails.
    EXPECT_EQ(recorded("write_ini_value").size(), 26u);  // the other writes still made
}

// The five database writes are the five prize pictures rewritten by the fix-up, so nth 5 is the
// last of them.
INSTANTIATE_TEST_SUITE_P(
    Writes, InstallRoadLateFailure,
    ::testing::Values(LateFailure{"first_settings_write", "write_ini_value", 1},
                      LateFailure{"last_config_write", "write_ini_value", 13},
                      LateFailure{"last_restore_write", "write_ini_value", 26},
                      LateFailure{"first_database_write", "db_file_write", 1},
                      LateFailure{"last_database_write", "db_file_write", 5}),
    [](const auto& info) { return std::string(info.param.what); });
