// Identifiers of the five wizard pages and of the controls the handlers address.
#pragma once

#include "platform/types.h"

namespace page {
inline constexpr WindowId kWelcome{0x52010001, 0x06010000};
inline constexpr WindowId kLicence{0x52010007, 0x06010006};
inline constexpr WindowId kFolder{0x5201001D, 0x0601001C};
inline constexpr WindowId kInstall{0x52010068, 0x06010067};
inline constexpr WindowId kFinish{0x520100B6, 0x060100B5};
}  // namespace page

namespace welcome {
inline constexpr ControlId kForward = 0x16010003;  // 按钮EX1
inline constexpr ControlId kSkin = 0x16010002;     // 窗口EX1
}  // namespace welcome

namespace licence {
inline constexpr ControlId kLeave = 0x16010016;         // 按钮EX3
inline constexpr ControlId kBack = 0x16010015;          // 按钮EX2
inline constexpr ControlId kAgreementBox = 0x1601000D;  // 选择框EX1
inline constexpr ControlId kText = 0x1601000A;          // 编辑框EX1
inline constexpr ControlId kForward = 0x16010008;       // 按钮EX1
inline constexpr ControlId kSkin = 0x16010009;          // 窗口EX1
}  // namespace licence

namespace folder {
inline constexpr ControlId kBrowse = 0x16010026;     // 按钮EX4
inline constexpr ControlId kFolderBox = 0x16010025;  // 编辑框EX2
inline constexpr ControlId kCaption = 0x16010024;    // 标签EX1
inline constexpr ControlId kReadMe = 0x1601001F;     // 编辑框EX1
inline constexpr ControlId kBack = 0x16010021;       // 按钮EX2
inline constexpr ControlId kForward = 0x16010022;    // 按钮EX1
inline constexpr ControlId kLeave = 0x16010023;      // 按钮EX3
inline constexpr ControlId kSkin = 0x1601001E;       // 窗口EX1
}  // namespace folder

namespace install {
inline constexpr ControlId kZip = 0x160100F7;         // ZIP压缩1
inline constexpr ControlId kProgressBar = 0x16010072; // 进度条EX1
inline constexpr ControlId kStatusLine = 0x16010071;  // 标签EX2
inline constexpr ControlId kCaption = 0x1601006C;     // 标签EX1
inline constexpr ControlId kBack = 0x1601006E;        // 按钮EX2
inline constexpr ControlId kStart = 0x1601006F;       // 按钮EX1
inline constexpr ControlId kLeave = 0x16010070;       // 按钮EX3
inline constexpr ControlId kSkin = 0x16010069;        // 窗口EX1
}  // namespace install

namespace finish {
inline constexpr ControlId kLaunchBox = 0x1601011D;  // 选择框EX1
inline constexpr ControlId kFinish = 0x160100BC;     // 按钮EX1
inline constexpr ControlId kSkin = 0x160100BE;       // 窗口EX1
}  // namespace finish
