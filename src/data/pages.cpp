// The five wizard page definitions, in stored order.
#include "data/pages.h"

#include "data/handlers.h"
#include "data/page_texts.h"
#include "platform/program.h"

namespace {

using K = ControlKind;
using P = Picture;

// One place shared by all five entries of kPages, so every page gets the same rectangle, whatever
// its controls.
constexpr Rect kPagePlace{50, 50, 636, 387};

// name, id, kind, place, text, stored state, edit settings 9/10, picture, click, progress
constexpr ControlDef kWelcomeControls[] = {
    {"按钮EX1", welcome::kForward, K::Button, {240, 296, 152, 40}, "", 0, false, P::ButtonStartWizard, OnWelcomeForward, nullptr},
    {"窗口EX1", welcome::kSkin, K::WindowSkin, {0, 0, 48, 48}, "", 0, false, P::None, nullptr, nullptr},
};

// Entries are in stored order, not screen order: Leave comes first though it sits rightmost at x
// 520, with Back at 328 and Forward at 424 between. Forward is the only control on this page with
// a stored state of 1, and the licence text box is the only one with the edit-settings flag set.
constexpr ControlDef kLicenceControls[] = {
    {"按钮EX3", licence::kLeave, K::Button, {520, 328, 88, 32}, "", 0, false, P::ButtonLeave, OnLicenceLeave, nullptr},
    {"按钮EX2", licence::kBack, K::Button, {328, 328, 88, 32}, "", 0, false, P::ButtonBack, OnLicenceBack, nullptr},
    {"选择框EX1", licence::kAgreementBox, K::CheckBox, {136, 280, 136, 24}, "同意用户许可协议", 0, false, P::None, OnAgreementClick, nullptr},
    {"编辑框EX1", licence::kText, K::EditBox, {136, 56, 456, 200}, kLicenceText, 0, true, P::None, nullptr, nullptr},
    {"按钮EX1", licence::kForward, K::Button, {424, 328, 88, 32}, "", 1, false, P::ButtonNext, OnLicenceForward, nullptr},
    {"窗口EX1", licence::kSkin, K::WindowSkin, {8, 8, 48, 48}, "", 0, false, P::None, nullptr, nullptr},
};

// The folder box starts out holding the default install path. The escaped backslashes in the
// literal are single backslashes in the stored text. Browse sits just right of the box, at x 519,
// where the box ends at 93 + 419 = 512.
constexpr ControlDef kFolderControls[] = {
    {"按钮EX4", folder::kBrowse, K::Button, {519, 278, 88, 32}, "", 0, false, P::ButtonBrowse, OnFolderBrowse, nullptr},
    {"编辑框EX2", folder::kFolderBox, K::EditBox, {93, 281, 419, 25}, "D:\\Program Files\\draw", 0, false, P::None, nullptr, nullptr},
    {"标签EX1", folder::kCaption, K::Label, {24, 280, 72, 26}, "安装目录", 0, false, P::None, nullptr, nullptr},
    {"编辑框EX1", folder::kReadMe, K::EditBox, {136, 56, 456, 200}, kReadMeText, 0, true, P::None, nullptr, nullptr},
    {"按钮EX2", folder::kBack, K::Button, {328, 328, 88, 32}, "", 0, false, P::ButtonBack, OnFolderBack, nullptr},
    {"按钮EX1", folder::kForward, K::Button, {424, 328, 88, 32}, "", 0, false, P::ButtonNext, OnFolderForward, nullptr},
    {"按钮EX3", folder::kLeave, K::Button, {520, 328, 88, 32}, "", 0, false, P::ButtonLeave, OnFolderLeave, nullptr},
    {"窗口EX1", folder::kSkin, K::WindowSkin, {8, 8, 48, 48}, "", 0, false, P::None, nullptr, nullptr},
};

// The zip component is the only control in all five tables with a progress callback, and it has no
// click handler. The status label starts at x 88, exactly where the caption ends (16 + 72).
constexpr ControlDef kInstallControls[] = {
    {"ZIP压缩1", install::kZip, K::ZipComponent, {544, 80, 26, 26}, "", 0, false, P::None, nullptr, OnExtractProgress},
    {"进度条EX1", install::kProgressBar, K::ProgressBar, {16, 272, 592, 25}, "", 0, false, P::ProgressTrack, nullptr, nullptr},
    {"标签EX2", install::kStatusLine, K::Label, {88, 298, 520, 26}, "", 0, false, P::None, nullptr, nullptr},
    {"标签EX1", install::kCaption, K::Label, {16, 298, 72, 26}, "安装信息：", 0, false, P::None, nullptr, nullptr},
    {"按钮EX2", install::kBack, K::Button, {336, 327, 88, 32}, "", 0, false, P::ButtonBack, OnInstallBack, nullptr},
    {"按钮EX1", install::kStart, K::Button, {432, 327, 88, 32}, "", 0, false, P::ButtonNext, OnInstallStart, nullptr},
    {"按钮EX3", install::kLeave, K::Button, {528, 327, 88, 32}, "", 0, false, P::ButtonLeave, OnInstallLeave, nullptr},
    {"窗口EX1", install::kSkin, K::WindowSkin, {8, 8, 48, 48}, "", 0, false, P::None, nullptr, nullptr},
};

// Unlike the licence agreement box, the launch box has a stored state of 1 and no click handler of
// its own.
constexpr ControlDef kFinishControls[] = {
    {"选择框EX1", finish::kLaunchBox, K::CheckBox, {248, 280, 160, 32}, "安装成功，运行抽奖软件", 1, false, P::None, nullptr, nullptr},
    {"按钮EX1", finish::kFinish, K::Button, {275, 320, 109, 35}, "", 0, false, P::ButtonFinish, OnFinish, nullptr},
    {"窗口EX1", finish::kSkin, K::WindowSkin, {8, 8, 48, 48}, "", 0, false, P::None, nullptr, nullptr},
};

// Pages keep their stored order: welcome, licence, folder, install, finish. Welcome, install and
// finish use the brand panel, and the other two use the plain one. Install is the only page with a
// creation handler.
constexpr PageDef kPages[] = {
    {"WelcomePage", page::kWelcome, kPagePlace, P::BrandPanel, nullptr, kWelcomeControls},
    {"LicencePage", page::kLicence, kPagePlace, P::PlainPanel, nullptr, kLicenceControls},
    {"FolderPage", page::kFolder, kPagePlace, P::PlainPanel, nullptr, kFolderControls},
    {"InstallPage", page::kInstall, kPagePlace, P::BrandPanel, OnInstallPageCreated, kInstallControls},
    {"FinishPage", page::kFinish, kPagePlace, P::BrandPanel, nullptr, kFinishControls},
};

}  // namespace

// The array converts to a span of five entries over static storage, so callers may keep the span
// for the program's whole run.
std::span<const PageDef> program_page_definitions() { return kPages; }
