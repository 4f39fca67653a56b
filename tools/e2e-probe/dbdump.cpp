// Prints the records of a prize database file, one a line, fields tab-separated (GBK).
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "platform/db.h"

namespace {

constexpr const char* kAlias = "e2e";
constexpr const char* kFields[] = {"奖项", "数量", "批次", "批次详情", "奖品名称", "奖品图片"};

std::string as_text(const DbValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return std::to_string(std::get<int32_t>(v));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: e2e-dbdump FILE.edb\n");
        return 2;
    }
    if (db_open(argv[1], kAlias) != 1) {
        std::fprintf(stderr, "e2e-dbdump: cannot open %s\n", argv[1]);
        return 1;
    }
    db_go_first();
    // The last skip that moves lands past the last record, which reads as empty: drop that row.
    std::vector<std::string> rows;
    do {
        std::string row = as_text(db_read_field(kFields[0], kAlias));
        for (size_t i = 1; i < std::size(kFields); ++i) row += '\t' + as_text(db_read_field(kFields[i], kAlias));
        rows.push_back(row);
    } while (db_skip() == 1);
    rows.pop_back();
    for (const std::string& row : rows) std::printf("%s\n", row.c_str());
}
