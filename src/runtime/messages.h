// The run time's own error messages (GBK at run time).
#pragma once

namespace runtime::msg {
// This is the caption of the fatal error box. kBoxHead opens the box text, and the two labels go
// before the error number and the message.
inline constexpr char kBoxTitle[] = "错误";
inline constexpr char kBoxHead[] = "运行时出错!";
inline constexpr char kCodeLabel[] = "错误代码：";
inline constexpr char kMessageLabel[] = "错误信息：";

inline constexpr char kDefinitionsUnreadable[] = "载入窗口模板数据段出错!";
inline constexpr char kFirstWindowFailed[] = "载入启动窗口失败";
// control_of uses this for a missing page when the property number is 8 or more. It uses
// kNoSuchWindowOrControl when the number is below 8.
inline constexpr char kWindowNotLoaded[] = "指定窗口尚未载入";
inline constexpr char kNoSuchWindowOrControl[] = "指定窗口或窗口组件不存在或尚未载入";
inline constexpr char kNoSuchProperty[] = "指定属性不存在";
// The %d and %s are placeholders for the caller to fill in.
inline constexpr char kAllocationFailed[] = "分配 %d 字节内存失败!";
inline constexpr char kDllExportMissing[] = "无法找到指定DLL库文件“%s”中的输出命令“%s”";
inline constexpr char kNoCurrentDatabase[] = "未指定当前数据库或者指定数据库未打开";
inline constexpr char kNoSuchField[] = "指定字段不存在";

// Messages of numbered errors.
const char* for_code(int code);
}  // namespace runtime::msg
