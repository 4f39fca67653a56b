// Makes the prize pictures of the installed database absolute.
#include "install/install_steps.h"
#include "install/paths.h"
#include "platform/db.h"
#include "platform/runtime.h"

namespace {
constexpr char kAlias[] = "奖品";
constexpr char kPictureField[] = "奖品图片";
constexpr int kPasses = 5;
constexpr int kTypeMismatch = 5;
}  // namespace

void FixUpPrizeDatabase() {
    if (db_open(install_path(kDatabaseTail), kAlias) != 1) return;
    db_go_first();
    for (int pass = 1; pass <= kPasses; ++pass) {
        const DbValue value = db_read_field(kPictureField, kAlias);
        const std::string* picture = std::get_if<std::string>(&value);
        if (!picture) raise_runtime_error(kTypeMismatch);
        db_write_field(kPictureField, install_folder_text() + *picture);
        db_skip();
    }
}
