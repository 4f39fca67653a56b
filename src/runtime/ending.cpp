// The end of the process: the normal end processing and the fatal road.
#include "backend.h"
#include "dispatch.h"
#include "messages.h"
#include "platform/db.h"
#include "state.h"

namespace runtime {

int end_processing(int code) {
    State& s = state();
    // A routine may not be added twice, but one could add another while the list runs.
    for (size_t i = 0; i < s.exit_list.size(); ++i) s.exit_list[i]();
    s.exit_list.clear();
    db_close_all();
    backend::finish();
    return code;
}

std::string error_box_text(int code, const std::string& message) {
    std::string text = std::string(msg::kBoxHead) + "\r\n\r\n";
    if (code != 0) text += msg::kCodeLabel + std::to_string(code) + "\r\n\r\n";
    if (!message.empty()) text += msg::kMessageLabel + message + "\r\n";
    return text;
}

void fatal(int code, const std::string& message) {
    State& s = state();
    if (!s.in_fatal) {
        s.in_fatal = true;
        backend::show_error_box(error_box_text(code, message));
        s.exit_list.clear();
        end_processing(-1);
    }
    backend::exit_process(-1);
}

const char* msg::for_code(int code) {
    switch (code) {
    case 5: return "数据或数组类型不匹配";
    default: return "";
    }
}

}  // namespace runtime
