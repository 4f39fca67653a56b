// The prize database fix-up against databases of other shapes than the archive's.
#include <filesystem>
#include <fstream>

#include "install/install_steps.h"
#include "platform/db.h"
#include "db/edb_format.h"
#include "program_driver.h"
#include "temp_folder.h"

using namespace test;
namespace fs = std::filesystem;

namespace {

// Writes a table of one "奖项" text column and a picture column of the given type.
void write_table(const fs::path& file, const std::vector<std::string>& pictures, edb::FieldType picture_type) {
    const std::vector<edb::FieldSpec> fields = {{"奖项", edb::FieldType::Text, 50},
                                                {"奖品图片", picture_type, 512}};
    std::vector<unsigned char> bytes = edb::encode_head(fields, static_cast<uint32_t>(pictures.size()));
    for (size_t i = 0; i < pictures.size(); ++i) {
        auto level = edb::encode_text("奖" + std::to_string(i + 1), 50);
        // An Integer picture column holds the record index instead of text, so the fix-up meets a
        // picture field it cannot rewrite as text.
        auto picture = picture_type == edb::FieldType::Text ? edb::encode_text(pictures[i], 512)
                                                            : edb::encode_integer(static_cast<int32_t>(i));
        bytes.insert(bytes.end(), level.begin(), level.end());
        bytes.insert(bytes.end(), picture.begin(), picture.end());
    }
    // Creating the qinsui folder first lets the table be written into a fresh temporary folder,
    // where the folder does not exist yet.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Opens the file under the alias "check", then reads the picture of the first count records,
// stepping with db_skip after each read; std::get throws if a picture is not text.
std::vector<std::string> pictures_in(const fs::path& file, size_t count) {
    EXPECT_EQ(db_open(file.string(), "check"), 1);
    db_go_first();
    std::vector<std::string> out;
    for (size_t i = 0; i < count; ++i, db_skip()) out.push_back(std::get<std::string>(db_read_field("奖品图片", "check")));
    return out;
}

class DatabaseFixUp : public ProgramTest {
protected:
    // The install folder and the drive root both point at the temporary folder, so the fix-up
    // prefixes each picture with dir_ and finds the database under dir_/qinsui.
    void SetUp() override {
        ProgramTest::SetUp();
        InstallFolder = dir_.string();
        headless::set_drive_root(dir_.string());
    }
    fs::path database() const { return dir_ / "qinsui" / "zazizo.edb"; }
    TempFolder temp_{"qinsui-fixup"};
    // dir_ is declared after temp_ and is therefore initialised from an already built TempFolder;
    // swapping the two members would read temp_ before it exists.
    const fs::path dir_ = temp_.path();
};

}  // namespace

TEST_F(DatabaseFixUp, FewerAndMoreRecordsThanFivePasses) {
    const std::string d = dir_.string();
    write_table(database(), {"\\a.jpg", "", "\\c.jpg"}, edb::FieldType::Text);
    EXPECT_TRUE(FixUpPrizeDatabase());  // passes past the last record write nothing, and fail nothing
    headless::reset();  // a new process: the database is open no more
    // Each picture gains the folder as a prefix, so the empty picture of the second record becomes
    // the folder alone.
    EXPECT_EQ(pictures_in(database(), 3), (std::vector<std::string>{d + "\\a.jpg", d, d + "\\c.jpg"}));

    // Without this reset the file would still be open under "check", and opening the same full
    // path a second time is refused.
    headless::reset();
    write_table(database(), {"1", "2", "3", "4", "5", "6", "7"}, edb::FieldType::Text);
    EXPECT_TRUE(FixUpPrizeDatabase());
    headless::reset();
    // Only the first five records are rewritten; the sixth and seventh keep "6" and "7" as
    // written.
    EXPECT_EQ(pictures_in(database(), 7), (std::vector<std::string>{d + "1", d + "2", d + "3", d + "4", d + "5", "6", "7"}));
}

TEST_F(DatabaseFixUp, MissingOrForeignDatabaseIsSkipped) {
    EXPECT_TRUE(FixUpPrizeDatabase());  // no file
    fs::create_directories(database().parent_path());
    std::ofstream(database()) << "not a database";
    EXPECT_TRUE(FixUpPrizeDatabase());
    std::ifstream in(database());
    // A refused file is not touched: its text reads back exactly as written.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a database");
}

TEST_F(DatabaseFixUp, PictureFieldThatIsNotTextIsRunTimeErrorFive) {
    write_table(database(), {"", ""}, edb::FieldType::Integer);
    // Run through then and run_program, the fatal error ends the driven program, which then
    // returns -1 and leaves the error box recorded.
    then([] { FixUpPrizeDatabase(); });
    EXPECT_EQ(run_program(), -1);
    EXPECT_EQ(recorded("error_box"),
              (std::vector<std::string>{"运行时出错!\r\n\r\n错误代码：5\r\n\r\n错误信息：数据或数组类型不匹配\r\n"}));
}
