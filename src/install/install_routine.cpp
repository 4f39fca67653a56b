// The installation road: folder, write-out, shortcut, extraction, settings.
#include "data/app_archive.h"
#include "data/pages.h"
#include "install/install_steps.h"
#include "install/paths.h"
#include "platform/files.h"
#include "platform/pause.h"
#include "platform/runtime.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/zip.h"

namespace {

constexpr char kStarting[] = "正在开始安装程序......";
constexpr char kWrittenOut[] = "程序配置释放成功，正在进行解压....";
constexpr char kWritingSettings[] = "正在写入配置文件";
constexpr char kSucceeded[] = "安装成功！";
constexpr char kFailed[] = "程序安装失败！请尝试重新安装！";
constexpr char kShortcutComment[] =
    "青禾穗抽奖软件是一款文字/照片全功能抽奖软件、界面简洁、操作简单、可视化编辑界面，容易上手的抽奖软件，"
    "适用于年会抽奖、晚会抽奖、活动抽奖、婚礼抽奖、庆典抽奖、生日抽奖等各类抽奖活动。";
constexpr int kPauseMs = 5000;

void show_status(const char* text) {
    write_property(page::kInstall, install::kStatusLine, kPropText, std::string(text));
}

}  // namespace

int EnsureInstallFolder(const std::string& folder) {
    const bool ends_in_backslash = text_right(folder, 1) == "\\";
    return make_sure_directory_path_exists(ends_in_backslash ? folder : folder + "\\");
}

void RunInstallation() {
    write_property(page::kInstall, install::kStart, kPropButtonDisabled, 1);
    write_property(page::kInstall, install::kBack, kPropButtonDisabled, 1);
    const std::string settings_path = install_path(kSettingsTail);
    const std::string restore_path = install_path(kRestoreTail);

    show_status(kStarting);
    if (write_file(install_path(kArchiveTail), AppArchive) != 1) return show_status(kFailed);

    show_status(kWrittenOut);
    delay_pumping_messages(kPauseMs);
    // The page may have been left or closed during the pause: then stop here, leave
    // what was written, and let the program end normally.
    if (!window_stays(page::kInstall.definition)) return;

    const std::string link = special_folder_path(kFolderDesktop) + kLinkTail;
    create_shortcut(link, install_path(kProgramTail), kShortcutComment);

    const ZipComponent zip{page::kInstall.definition, install::kZip};
    if (zip_extract(zip, install_path(kArchiveTail), install_path("\\")) != 1) return show_status(kFailed);

    delete_file(install_path(kArchiveTail));
    show_status(kWritingSettings);
    // A tree whose settings or database still hold relative paths is no installation: the
    // application would look for its files at the drive root.
    const bool settings_written = WriteDefaultSettings(settings_path, restore_path);
    const bool database_fixed = FixUpPrizeDatabase();
    if (!settings_written || !database_fixed) return show_status(kFailed);

    show_status(kSucceeded);
    load_window(page::kFinish);
    destroy_window(page::kInstall);
}
