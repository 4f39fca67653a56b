// The application's settings files, lists and prize database, built from tables.
#include "app_files.h"

#include <vector>

#include "db/edb_format.h"

namespace {

struct Line {
    const char* key;
    const char* value;
};
struct Section {
    const char* name;
    std::vector<Line> lines;
};

// The keys the installer rewrites: in config.ini a bare tail, in Restore.ini a path of another computer.
struct PathKey {
    const char* section;
    const char* key;
    const char* prize;  // "" unless a prize: its text, ending in "|"
    const char* tail;
    const char* elsewhere;  // the value Restore.ini holds
};
const PathKey kPathKeys[] = {
    {"背景图", "抽奖背景", "", "\\qinsui\\img\\1.jpg", "E:\\年会\\抽奖软件\\qinsui\\img\\1.jpg"},
    {"音效设置", "抽奖音乐", "", "\\qinsui\\sound\\背景5.mp3", "E:\\年会\\抽奖软件\\qinsui\\sound\\背景5.mp3"},
    {"音效设置", "滚动音乐", "", "\\qinsui\\sound\\开始9.mp3", "E:\\年会\\抽奖软件\\qinsui\\sound\\开始9.mp3"},
    {"音效设置", "中奖音乐", "", "\\qinsui\\sound\\停止4.mp3", "E:\\年会\\抽奖软件\\qinsui\\sound\\停止4.mp3"},
    {"音效设置", "展示音乐", "", "\\qinsui\\sound\\背景6.mp3", "E:\\年会\\抽奖软件\\qinsui\\sound\\背景6.mp3"},
    {"抽奖名单", "照片目录", "", "\\qinsui\\imagas", "E:\\年会\\抽奖软件\\qinsui\\imagas"},
    {"LOGO", "LOGO位置", "", "\\qinsui\\img\\logo.png", "F:\\素材\\标志\\公司标志.png"},
    {"奖品", "一等奖", "宝马汽车一台|", "\\qinsui\\img\\bm.jpg", "宝马汽车一台|E:\\年会\\抽奖软件\\qinsui\\img\\bm.jpg"},
    {"奖品", "二等奖", "大众SUV一台|", "\\qinsui\\img\\dazhong.jpg", "大众SUV一台|E:\\年会\\抽奖软件\\qinsui\\img\\dazhong.jpg"},
    {"奖品", "三等奖", "iphone7 plus一台|", "\\qinsui\\img\\iphone7plus.jpg", "iphone7 plus一台|E:\\年会\\抽奖软件\\qinsui\\img\\iphone7plus.jpg"},
    {"奖品", "四等奖", "苹果笔记本一台|", "\\qinsui\\img\\iphonepc.jpg", "苹果笔记本一台|E:\\年会\\抽奖软件\\qinsui\\img\\iphonepc.jpg"},
    {"奖品", "五等奖", "魔音耳机一个|", "\\qinsui\\img\\erji.jpg", "魔音耳机一个|E:\\年会\\抽奖软件\\qinsui\\img\\erji.jpg"},
    {"奖品", "六等奖", "50寸液晶电视一台|", "\\qinsui\\img\\tv.jpg", "50寸液晶电视一台|E:\\年会\\抽奖软件\\qinsui\\img\\tv.jpg"},
};
// Stands in a section table for the value of a path key.
constexpr const char* kPath = nullptr;

// The application's settings sections, in file order; "更新" only in config.ini.
const std::vector<Section>& settings_sections() {
    static const std::vector<Section> s = {
        {"背景图", {{"抽奖背景", kPath}, {"背景模式", "2"}, {"背景颜色", "0"}}},
        {"奖项排序", {{"排序", "1"}, {"奖项顺序", "一等奖,二等奖,三等奖,四等奖,五等奖"}}},
        {"开始键", {{"开始键", "32"}, {"停止键", "32"}, {"开始键名", "空格"}}},
        {"版面内容", {{"标题", "2017年度年会抽奖"}, {"副标题", "祝大家好运连连"}, {"隐藏标题", "0"},
                      {"隐藏副标题", "0"}, {"隐藏奖品图片", "0"}, {"隐藏中奖名单", "0"}, {"隐藏照片", "0"},
                      {"底部文字", "欢迎使用青禾穗抽奖"}, {"中奖提示", "恭喜以下人员中奖"},
                      {"等待提示", "请按空格键开始抽奖"}, {"结束提示", "本轮抽奖结束，谢谢参与"},
                      {"标题字号", "48"}, {"副标题字号", "28"}, {"隐藏底部文字", "0"}, {"隐藏人数", "0"}}},
        {"抽奖名单", {{"名单文件", "number.txt"}, {"照片目录", kPath}, {"名单类型", "1"}, {"抽奖模式", "0"},
                      {"重复中奖", "0"}}},
        {"奖项设置", {{"奖项数", "5"}, {"当前奖项", "五等奖"}, {"每次人数", "5"}}},
        {"统一样式", {{"统一字体", "0"}, {"字体", "微软雅黑"}}},
        {"音效设置", {{"抽奖音乐编号", "5"}, {"抽奖音乐", kPath}, {"滚动音乐编号", "9"}, {"滚动音乐", kPath},
                      {"中奖音乐编号", "4"}, {"中奖音乐", kPath}, {"展示音乐编号", "6"}, {"展示音乐", kPath},
                      {"颁奖音乐", ""}}},
        {"LOGO", {{"LOGO位置", kPath}, {"隐藏LOGO", "0"}, {"LOGO宽度", "200"}, {"LOGO高度", "80"}}},
        {"抽奖顺序", {{"抽奖顺序", "0"}, {"滚动速度", "50"}, {"滚动方式", "1"}}},
        {"奖品", {{"一等奖", kPath}, {"二等奖", kPath}, {"三等奖", kPath}, {"四等奖", kPath}, {"五等奖", kPath},
                  {"六等奖", kPath}}},
        {"快捷键设置", {{"开始", "F1"}, {"停止", "F2"}, {"下一奖项", "F3"}, {"上一奖项", "F4"},
                        {"全屏", "F11"}, {"退出", "Esc"}}},
        {"键代码", {{"开始", "112"}, {"停止", "113"}, {"下一奖项", "114"}, {"上一奖项", "115"},
                    {"全屏", "122"}, {"退出", "27"}}},
        {"排列设置", {{"每行人数", "5"}, {"行距", "10"}, {"列距", "10"}, {"排列方式", "0"}}},
        {"分辨率", {{"宽度", "1920"}, {"高度", "1080"}, {"自动适应", "1"}}},
        {"更新", {{"自动更新", "0"}}},
    };
    return s;
}

// The display-style sections that open Restore.ini: one per screen element.
const char* const kStyleSections[] = {
    "统一样式", "标题", "副标题", "奖项名称", "奖品名称", "奖品图片", "中奖名单", "滚动名字",
    "照片框", "开始按钮", "停止按钮", "奖项按钮", "人数", "时钟", "公告", "底部文字",
};
const char* const kStyleKeys[] = {"字体", "字号", "粗体", "斜体", "颜色", "背景色", "透明度",
                                  "左边", "顶边", "宽度", "高度", "对齐", "隐藏"};

std::string style_value(size_t section, size_t key) {
    switch (key) {
    case 0: return "微软雅黑";
    case 4: return std::to_string(0xFFFFFF - section * 4099);
    case 5: return std::to_string(section * 257);
    case 6: return "255";
    case 7: return std::to_string(40 + section * 60);
    case 8: return std::to_string(30 + section * 45);
    case 9: return std::to_string(300 + section * 20);
    case 10: return std::to_string(40 + section * 5);
    default: return std::to_string((section + key) % 3 == 0 ? 1 : 0);
    }
}

const PathKey* path_key(const char* section, const char* key) {
    for (const PathKey& p : kPathKeys)
        if (std::string(p.section) == section && std::string(p.key) == key) return &p;
    return nullptr;
}

enum class PathStyle { Tail, Elsewhere };

void append_settings(std::string& out, PathStyle style, bool with_update) {
    for (const Section& s : settings_sections()) {
        if (!with_update && std::string(s.name) == "更新") continue;
        out += std::string("[") + s.name + "]\r\n";
        for (const Line& l : s.lines) {
            std::string value = l.value ? l.value : "";
            if (!l.value) {
                const PathKey* p = path_key(s.name, l.key);
                value = style == PathStyle::Tail ? std::string(p->prize) + p->tail : p->elsewhere;
            }
            out += std::string(l.key) + "=" + value + "\r\n";
        }
        out += "\r\n";
    }
}

std::string config_ini() {
    std::string out;
    append_settings(out, PathStyle::Tail, true);
    return out;
}

std::string restore_ini() {
    std::string out;
    for (size_t s = 0; s < std::size(kStyleSections); ++s) {
        out += std::string("[") + kStyleSections[s] + "]\r\n";
        for (size_t k = 0; k < std::size(kStyleKeys); ++k)
            out += std::string(kStyleKeys[k]) + "=" + style_value(s, k) + "\r\n";
        // Screen places of the photos and prize areas the element shows.
        for (size_t i = 1; i <= 45; ++i)
            out += "位置" + std::to_string(i) + "=" + std::to_string(i * 37 + s) + "," +
                   std::to_string(i * 23 + s * 11) + "\r\n";
        out += "\r\n";
    }
    append_settings(out, PathStyle::Elsewhere, false);
    return out;
}

std::string lines_of(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

std::string number_list(const std::string& name) {
    std::vector<std::string> lines;
    const int count = name.ends_with("number2.txt") ? 120 : 300;
    for (int i = 1; i <= count; ++i) {
        std::string n = std::to_string(i);
        lines.push_back(std::string(4 - n.size(), '0') + n);
    }
    return lines_of(lines);
}

std::string further_settings(const std::string& name) {
    std::string out = "[" + name.substr(name.rfind('/') + 1) + "]\r\n";
    for (int i = 1; i <= 12; ++i) out += "项" + std::to_string(i) + "=" + std::to_string(i * 7 % 10) + "\r\n";
    return out;
}

// The prize table: five prizes, each with its picture relative to the installation folder.
std::string prize_database() {
    using edb::FieldType;
    const edb::FieldSpec fields[] = {
        {"奖项", FieldType::Text, 50},      {"数量", FieldType::Integer, 4},
        {"批次", FieldType::Integer, 4},    {"批次详情", FieldType::Text, 512},
        {"奖品名称", FieldType::Text, 512}, {"奖品图片", FieldType::Text, 512},
    };
    struct Prize {
        const char* level;
        int32_t count, batches;
        const char* batch_detail;
        const char* name;
        const char* picture;
    };
    const Prize prizes[] = {
        {"一等奖", 1, 1, "1", "宝马汽车一台", "\\qinsui\\img\\bm.jpg"},
        {"二等奖", 2, 1, "2", "大众SUV一台", "\\qinsui\\img\\dazhong.jpg"},
        {"三等奖", 4, 2, "2+2", "iphone7 plus一台", "\\qinsui\\img\\iphone7plus.jpg"},
        {"四等奖", 8, 3, "3+3+2", "苹果笔记本一台", "\\qinsui\\img\\iphonepc.jpg"},
        {"五等奖", 15, 3, "5+5+5", "魔音耳机一个", "\\qinsui\\img\\erji.jpg"},
    };
    std::vector<unsigned char> out = edb::encode_head(fields, static_cast<uint32_t>(std::size(prizes)));
    for (const Prize& p : prizes) {
        for (const auto& part : {edb::encode_text(p.level, 50), edb::encode_integer(p.count),
                                 edb::encode_integer(p.batches), edb::encode_text(p.batch_detail, 512),
                                 edb::encode_text(p.name, 512), edb::encode_text(p.picture, 512)})
            out.insert(out.end(), part.begin(), part.end());
    }
    return std::string(out.begin(), out.end());
}

}  // namespace

std::string app_file(Content content, const std::string& name) {
    switch (content) {
    case Content::ConfigIni: return config_ini();
    case Content::RestoreIni: return restore_ini();
    case Content::PrizeDb: return prize_database();
    case Content::SettingsIni: return further_settings(name);
    case Content::BlankIni: return "\r\n\r\n\r\n";
    case Content::NumberList: return number_list(name);
    case Content::PhotoList: return lines_of(photo_names());
    case Content::PrizeCounts: return lines_of({"1", "2", "4", "8", "15"});
    default: return {};
    }
}
