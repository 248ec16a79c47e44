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
        rt.CreateGameObject("Notice")->AddComponent<SaveProblemNotice>()->Follow(store);
    }

    // Changes the record and autosaves, on a full disk or not; whether a toast
    // appeared, once the previous one has gone.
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
        Korvane::BaseUIView* toast = nullptr;
        const bool shown = manager->IsSpecificViewShown(ToastMessageUI::IDENTIFIER, toast);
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

TEST_F(SaveProblemNoticeTest, AFailingSaveIsToldOnceAndAgainOnlyAfterASuccess) {
    EXPECT_FALSE(SaveToldThePlayer(false));
    EXPECT_TRUE(SaveToldThePlayer(true));
    EXPECT_FALSE(SaveToldThePlayer(true)) << "the autosave retries without nagging";
    EXPECT_FALSE(SaveToldThePlayer(true));
    EXPECT_FALSE(SaveToldThePlayer(false));
    EXPECT_TRUE(SaveToldThePlayer(true));
}

}  // namespace
}  // namespace Varnel
