// The application's default settings, written into both of its settings files.
#include "install/install_folder.h"
#include "install/install_steps.h"
#include "platform/ini.h"

namespace {

struct DefaultSetting {
    const char* section;
    const char* key;
    const char* prize;  // text in front of the folder, prize rows only
    const char* tail;   // joined after the folder
};

constexpr DefaultSetting kDefaults[] = {
    {"背景图", "抽奖背景", "", "\\qinsui\\img\\1.jpg"},
    {"音效设置", "抽奖音乐", "", "\\qinsui\\sound\\背景5.mp3"},
    {"音效设置", "滚动音乐", "", "\\qinsui\\sound\\开始9.mp3"},
    {"音效设置", "中奖音乐", "", "\\qinsui\\sound\\停止4.mp3"},
    {"音效设置", "展示音乐", "", "\\qinsui\\sound\\背景6.mp3"},
    {"抽奖名单", "照片目录", "", "\\qinsui\\imagas"},
    {"LOGO", "LOGO位置", "", "\\qinsui\\img\\logo.png"},
    {"奖品", "一等奖", "宝马汽车一台|", "\\qinsui\\img\\bm.jpg"},
    {"奖品", "二等奖", "大众SUV一台|", "\\qinsui\\img\\dazhong.jpg"},
    {"奖品", "三等奖", "iphone7 plus一台|", "\\qinsui\\img\\iphone7plus.jpg"},
    {"奖品", "四等奖", "苹果笔记本一台|", "\\qinsui\\img\\iphonepc.jpg"},
    {"奖品", "五等奖", "魔音耳机一个|", "\\qinsui\\img\\erji.jpg"},
    {"奖品", "六等奖", "50寸液晶电视一台|", "\\qinsui\\img\\tv.jpg"},
};

// Every row is written, whatever an earlier write gave; true when all were.
bool write_defaults(const std::string& file) {
    bool all_written = true;
    for (const DefaultSetting& row : kDefaults)
        if (write_ini_value(file, row.section, row.key, row.prize + install_folder_text() + row.tail) == 0)
            all_written = false;
    return all_written;
}

}  // namespace

bool WriteDefaultSettings(const std::string& settings_path, const std::string& restore_path) {
    const bool settings_written = write_defaults(settings_path);
    const bool restore_written = write_defaults(restore_path);
    return settings_written && restore_written;
}
