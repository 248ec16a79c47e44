#include "game/ui/common/save_problem_notice.h"

#include <gtest/gtest.h>

#include <memory>

#include "common_view_fixture.h"
#include "engine/files/fault_injecting_file_system.h"
#include "engine/files/scratch_folder.h"
#include "engine/log.h"
#include "framework/save/save_store.h"
#include "framework/save/test_participant.h"
#include "game/ui/common/toast_message_ui.h"

namespace Varnel {
namespace {

// The real store on a disk that can be made full.
class SaveProblemNoticeTest : public testing::CommonViewFixture {
  protected:
    SaveProblemNoticeTest() {
        store.RegisterSaveData(user);
        rt.CreateGameObject("Notice")->AddComponent<SaveProblemNotice>()->Follow(store, *manager);
    }

    // Changes the record and autosaves, on a full disk or not; whether the held notice
    // shows a few seconds later (a passing toast would have gone by then).
    bool SaveToldThePlayer(bool diskFull) {
        RunUntil(rt.clock().Time() + 1.5);
        files.Reset();
        if (diskFull) {
            files.FailFromCall(1, std::errc::no_space_on_device);
        }
        user.Change({{"score", ++score}});
        engine::Log::StartCapture();
        EXPECT_EQ(store.Save(true), !diskFull);
        engine::Log::StopCapture();
        RunUntil(rt.clock().Time() + 3.0);
        EXPECT_FALSE(manager->IsSpecificViewShown(ToastMessageUI::IDENTIFIER));
        Korvane::BaseUIView* toast = nullptr;
        const bool shown = manager->IsSpecificViewShown(ToastMessageUI::HELD_IDENTIFIER, toast);
        if (shown) {
            EXPECT_EQ(dynamic_cast<ToastMessageUI*>(toast)->Message(), SaveProblemNotice::TEXT);
        }
        return shown;
    }

    engine::FaultInjectingFileSystem files;
    Korvane::SaveStore store{
        Korvane::SaveFileSet(Korvane::SaveStore::FileNamesIn(test_files::ScratchFolder()),
                             Korvane::SaveCodec("key", false), files, engine::SystemWallClock())};
    test_save::TestParticipant user{"UserData"};
    int score = 0;
};

// The notice stays for as long as the session is not kept, and goes with the first save
// that reaches the disk.
TEST_F(SaveProblemNoticeTest, TheNoticeStaysFromAFailedSaveUntilASaveSucceeds) {
    const struct {
        bool diskFull;
        bool told;
    } steps[] = {{false, false}, {true, true},   {true, true},
                 {true, true},   {false, false}, {true, true}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(SaveToldThePlayer(steps[i].diskFull), steps[i].told);
    }
}

}  // namespace
}  // namespace Varnel
