// The page model as a user meets it: switching, rebuilding, closing, leaving, the licence gate.
#include "data/leave_box.h"
#include "program_driver.h"

using namespace test;

// With nothing but a close, only the welcome page is ever shown, no folder is stored, and the run
// still ends through "finish".
TEST_F(ProgramTest, ClosingTheWelcomePageEndsNormallyWithTheExitRoutine) {
    close_frame(page::kWelcome);
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(recorded("show"), (std::vector<std::string>{"WelcomePage"}));
    EXPECT_FALSE(InstallFolder.has_value());
    EXPECT_EQ(headless::call_names().back(), "finish");
}

// The check queued after the click runs on the loop's next turn, once the forward click has been
// handled. The recorded order proves that the new page is shown before the old one is destroyed.
TEST_F(ProgramTest, TargetIsShownBeforeTheCurrentPageGoes) {
    click(page::kWelcome, welcome::kForward);
    then([] {
        EXPECT_FALSE(window_stays(page::kWelcome.definition));
        EXPECT_TRUE(window_stays(page::kLicence.definition));
    });
    close_frame(page::kLicence);
    EXPECT_EQ(run_program(), 0);
    std::vector<std::string> order;
    for (const auto& c : headless::calls())
        if (c.name == "show" || c.name == "destroy") order.push_back(c.name + " " + c.args[0]);
    EXPECT_EQ(order, (std::vector<std::string>{"show WelcomePage", "show LicencePage", "destroy WelcomePage",
                                               "destroy LicencePage"}));
}

// destroy_window called inside a handler only marks the licence page. Its forward button still
// reads 1, because the agreement box was never ticked. The marked page goes once the action ends,
// which leaves no window, so the run ends with 0 without any close.
TEST_F(ProgramTest, HandlerStillReadsItsOwnPageAfterAskingItToGo) {
    click(page::kWelcome, welcome::kForward);
    then([] {
        destroy_window(page::kLicence);
        // Pending only: the page and its controls are still usable.
        EXPECT_EQ(property(page::kLicence, licence::kForward, kPropButtonDisabled), 1);
    });
    EXPECT_EQ(run_program(), 0);
}

// While the agreement box is unticked, the forward click does nothing, so the licence page stays.
// Each click on the box flips the forward button's disabled state.
TEST_F(ProgramTest, LicenceGateFollowsTheAgreementBox) {
    click(page::kWelcome, welcome::kForward);
    click(page::kLicence, licence::kForward);  // disabled: nothing happens
    then([] { EXPECT_TRUE(window_stays(page::kLicence.definition)); });
    click(page::kLicence, licence::kAgreementBox);
    then([] { EXPECT_EQ(property(page::kLicence, licence::kForward, kPropButtonDisabled), 0); });
    click(page::kLicence, licence::kAgreementBox);
    then([] { EXPECT_EQ(property(page::kLicence, licence::kForward, kPropButtonDisabled), 1); });
    close_frame(page::kLicence);
    EXPECT_EQ(run_program(), 0);
}

// The checked property is stored as 0 or 1, whatever value is written.
TEST_F(ProgramTest, AnyNonZeroTickReadsBackAsOne) {
    click(page::kWelcome, welcome::kForward);
    then([] {
        write_property(page::kLicence, licence::kAgreementBox, kPropChecked, 7);
        // Any value other than 0 ticks, and reads back as 1.
        EXPECT_EQ(property(page::kLicence, licence::kAgreementBox, kPropChecked), 1);
    });
    close_frame(page::kLicence);
    EXPECT_EQ(run_program(), 0);
}

// Going back to the welcome page and forward again builds a new licence page, with the box
// unticked and forward disabled. Going back from the folder page instead shows it ticked and
// enabled.
TEST_F(ProgramTest, LicencePageIsBuiltAfreshFromWelcomeButAgreedFromFolder) {
    click(page::kWelcome, welcome::kForward);
    click(page::kLicence, licence::kAgreementBox);
    click(page::kLicence, licence::kBack);
    click(page::kWelcome, welcome::kForward);
    then([] {
        EXPECT_EQ(property(page::kLicence, licence::kAgreementBox, kPropChecked), 0);
        EXPECT_EQ(property(page::kLicence, licence::kForward, kPropButtonDisabled), 1);
    });
    click(page::kLicence, licence::kAgreementBox);
    click(page::kLicence, licence::kForward);
    click(page::kFolder, folder::kBack);
    then([] {
        EXPECT_EQ(property(page::kLicence, licence::kAgreementBox, kPropChecked), 1);
        EXPECT_EQ(property(page::kLicence, licence::kForward, kPropButtonDisabled), 0);
    });
    close_frame(page::kLicence);
    EXPECT_EQ(run_program(), 0);
}

namespace {
// Reaches the folder page the only way the gate allows: forward, tick the box, forward.
void reach_folder_page() {
    click(page::kWelcome, welcome::kForward);
    click(page::kLicence, licence::kAgreementBox);
    click(page::kLicence, licence::kForward);
}
}  // namespace

// The typed text is stored byte for byte, spaces and mixed slashes included. After going back, the
// folder box shows its built-in text rather than the typed one. Going forward again then replaces
// the stored folder with that text.
TEST_F(ProgramTest, FolderIsStoredUnchangedAndOnlyTheLastOneIsKept) {
    reach_folder_page();
    type(page::kFolder, folder::kFolderBox, " E:/x\\ ");
    click(page::kFolder, folder::kForward);
    then([] {
        EXPECT_EQ(install_folder_text(), " E:/x\\ ");
        // Each build of the installation page starts from its stored state.
        EXPECT_EQ(text_of(page::kInstall, install::kStatusLine), "");
        EXPECT_EQ(property(page::kInstall, install::kProgressBar, kPropText), 0);
    });
    click(page::kInstall, install::kBack);
    then([] { EXPECT_EQ(text_of(page::kFolder, folder::kFolderBox), "D:\\Program Files\\draw"); });
    click(page::kFolder, folder::kForward);
    then([] { EXPECT_EQ(install_folder_text(), "D:\\Program Files\\draw"); });
    close_frame(page::kInstall);
    EXPECT_EQ(run_program(), 0);
    EXPECT_FALSE(InstallFolder.has_value());  // released by the exit routine
}

// An empty box does not block the way forward: the installation page still opens, but no folder is
// stored.
TEST_F(ProgramTest, EmptyFolderBoxLeavesTheFolderAbsent) {
    reach_folder_page();
    type(page::kFolder, folder::kFolderBox, "");
    click(page::kFolder, folder::kForward);
    then([] {
        EXPECT_FALSE(InstallFolder.has_value());
        EXPECT_TRUE(window_stays(page::kInstall.definition));
    });
    close_frame(page::kInstall);
    EXPECT_EQ(run_program(), 0);
}

// An empty answer from the folder dialog leaves the typed text. A non-empty answer replaces the
// text in the box, but only going forward stores a folder. Both dialogs get the same title.
TEST_F(ProgramTest, BrowsingReplacesTheBoxOnlyWithANonEmptyChoice) {
    reach_folder_page();
    type(page::kFolder, folder::kFolderBox, "typed");
    headless::queue_browse_answer("");
    click(page::kFolder, folder::kBrowse);
    then([] { EXPECT_EQ(text_of(page::kFolder, folder::kFolderBox), "typed"); });
    headless::queue_browse_answer("E:\\");
    click(page::kFolder, folder::kBrowse);
    then([] {
        EXPECT_EQ(text_of(page::kFolder, folder::kFolderBox), "E:\\");
        EXPECT_FALSE(InstallFolder.has_value());
    });
    close_frame(page::kFolder);
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(recorded("browse_for_folder"), (std::vector<std::string>{"浏览安装目录", "浏览安装目录"}));
}

// Each leave button is reached by the shortest path to its page. The queued answers 2, 0 and 1 go
// to the three clicks in that order. Only the answer 1 ends the program, so the page must still
// stand after the first two clicks.
TEST_F(ProgramTest, LeaveAsksAndOnlyConfirmEndsTheProgram) {
    const std::pair<WindowId, ControlId> leave_buttons[] = {
        {page::kLicence, licence::kLeave}, {page::kFolder, folder::kLeave}, {page::kInstall, install::kLeave}};
    for (auto [page_id, leave] : leave_buttons) {
        SCOPED_TRACE(page_id.definition);
        headless::reset();
        click(page::kWelcome, welcome::kForward);
        if (page_id.definition != page::kLicence.definition) {
            click(page::kLicence, licence::kAgreementBox);
            click(page::kLicence, licence::kForward);
        }
        if (page_id.definition == page::kInstall.definition) click(page::kFolder, folder::kForward);
        click(page::kLicence, licence::kAgreementBox);  // ignored unless on the licence page
        headless::queue_confirm_answer(2);
        headless::queue_confirm_answer(0);
        headless::queue_confirm_answer(1);
        click(page_id, leave);
        click(page_id, leave);
        then([page_id] { EXPECT_TRUE(window_stays(page_id.definition)); });
        click(page_id, leave);
        EXPECT_EQ(run_program(), 0);
        for (const auto& c : headless::calls()) {
            if (c.name == "confirm_box") {
                EXPECT_EQ(c.args, (std::vector<std::string>{"退出", "确定退出软件安装吗？", "确定", "取消"}));
            }
        }
        // Exactly three confirm boxes, one per click on the leave button.
        EXPECT_EQ(recorded("confirm_box").size(), 3u);
    }
}

// The icon and the picture must differ in length, so that the two recorded lengths tell which
// image went into which argument.
TEST_F(ProgramTest, LeaveBoxHasTheGiftAsWindowIconAndTheWarningAsPicture) {
    click(page::kWelcome, welcome::kForward);
    headless::queue_confirm_answer(1);
    click(page::kLicence, licence::kLeave);
    EXPECT_EQ(run_program(), 0);
    ASSERT_NE(LeaveBoxIcon.length(), LeaveBoxPicture.length());
    for (const auto& c : headless::calls())
        if (c.name == "confirm_box_images") {
            EXPECT_EQ(c.args, (std::vector<std::string>{std::to_string(LeaveBoxIcon.length()),
                                                        std::to_string(LeaveBoxPicture.length())}));
        }
    EXPECT_EQ(recorded("confirm_box_images").size(), 1u);
}

// The click ticks the box, destroy_window only marks the page, and load_window then removes it at
// once and builds it again unticked.
TEST_F(ProgramTest, LoadingAPageThatIsAboutToGoBuildsItAfreshAndKeepsTheProgramRunning) {
    click(page::kWelcome, welcome::kForward);
    then([] {
        runtime::user_click(page::kLicence.definition, licence::kAgreementBox);
        destroy_window(page::kLicence);
        load_window(page::kLicence);  // destroyed at once, then built from its definition
        EXPECT_TRUE(window_stays(page::kLicence.definition));
        EXPECT_EQ(property(page::kLicence, licence::kAgreementBox, kPropChecked), 0);
    });
    // A static variable lets the lambda passed to then read and set it without a capture. The
    // check on the next turn shows that the rebuilt page was not taken away by the earlier pending
    // destroy.
    static bool still_running;
    still_running = false;
    then([] { still_running = window_stays(page::kLicence.definition); });
    close_frame(page::kLicence);
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(still_running);
}
