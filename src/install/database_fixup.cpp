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

bool FixUpPrizeDatabase() {
    // Missing, or not a database of ours: nothing of the installation depends on it.
    if (db_open(install_path(kDatabaseTail), kAlias) != 1) return true;
    db_go_first();
    bool all_written = true;
    for (int pass = 1; pass <= kPasses; ++pass) {
        const DbValue value = db_read_field(kPictureField, kAlias);
        const std::string* picture = std::get_if<std::string>(&value);
        if (!picture) raise_runtime_error(kTypeMismatch);
        const int written = db_write_field(kPictureField, install_folder_text() + *picture);
        // A record stood here exactly when the skip moves on from it; past the last record
        // a pass has nothing to write.
        const bool on_a_record = db_skip() == 1;
        if (on_a_record && written != 1) all_written = false;
    }
    return all_written;
}
