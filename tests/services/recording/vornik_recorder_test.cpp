/*
 * Puts a GameplayVideoPackage that notes its calls behind a VornikRecorder and checks what the
 * recorder passes on: frame rate, scale and bitrate at Initialize, and sharing and exporting
 * later. The notes go into a Seen owned by the test, because the recorder takes the package itself
 * by unique_ptr.
 */
#include "services/recording/vornik_recorder.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

struct Package final : GameplayVideoPackage {
    struct Seen {
        int rate = 0;
        bool skip = false;
        float scale = 0;
        Bitrate bitrate;
        std::string shared;
        int exports = 0;
    };
    Seen& seen;
    explicit Package(Seen& into) : seen(into) {}
    bool IsRecordingSupported() override { return true; }
    void StartRecording() override {}
    void StopRecording() override {}
    void PauseRecording() override {}
    void ResumeRecording() override {}
    void SetTargetFrameRate(int rate, bool skip) override { seen.rate = rate, seen.skip = skip; }
    void SetVideoScale(float scale) override { seen.scale = scale; }
    void SetBitrateCallback(Bitrate bitrate) override { seen.bitrate = std::move(bitrate); }
    // The callback is dropped, so no export finishes by itself; the test calls RecordingExported
    // directly.
    void SetExportFinished(Exported) override {}
    void ExportLastSession() override { ++seen.exports; }
    void ShareFile(const std::string& path) override { seen.shared = path; }
};

TEST(VideoRecorder, RecordsAtTheSettingsRateBelowTheGamesAndHalvesPicturesWiderThanFullHD) {
    struct Case {
        int configRate, gameRate, width, height;
        int rate;
        bool skip;
        float scale;
    };
    // The lower of the two rates is set, and skip is true only where the game runs faster than the
    // settings ask, 60 against 30. The 1440x2560 row is halved although its width is below 1920,
    // so a portrait picture is judged by its height; 1920x1080 itself keeps full scale.
    for (const Case& c : {Case{30, 60, 1920, 1080, 30, true, 1.0f}, Case{30, 30, 1920, 1080, 30, false, 1.0f},
                          Case{30, 60, 2560, 1440, 30, true, 0.5f}, Case{60, 30, 1440, 2560, 30, false, 0.5f}}) {
        Package::Seen seen;
        VornikRecorder recorder(std::make_unique<Package>(seen), c.width, c.height, c.gameRate);
        recorder.Initialize(RecorderConfig(0.7f, c.configRate, 1));
        EXPECT_EQ(seen.rate, c.rate) << c.configRate << " of " << c.gameRate;
        EXPECT_EQ(seen.skip, c.skip) << c.configRate << " of " << c.gameRate;
        EXPECT_EQ(seen.scale, c.scale) << c.width << "x" << c.height;
        ASSERT_TRUE(seen.bitrate);
        // 1280 x 720 x 30 is 27,648,000 pixels a second, and 0.049 of that is 1,354,752.
        EXPECT_EQ(seen.bitrate(1, 1280, 720, 30), 1'355'000) << "1354.752 thousand, rounded";
    }
}

TEST(VideoRecorder, SharesOnlyAnExportedVideo) {
    Package::Seen seen;
    VornikRecorder recorder(std::make_unique<Package>(seen), 1280, 720, 60);
    recorder.Share();
    EXPECT_TRUE(seen.shared.empty());
    // A file name comes along with the failed result, so the recorder must not take a path alone
    // as proof of an export.
    recorder.RecordingExported(7, "replay.mp4", 3);
    recorder.Share();
    EXPECT_TRUE(seen.shared.empty()) << "a failed export leaves nothing to share";
    bool started = false;
    // Playing goes through the package's export, and the started callback has run by the time the
    // call returns.
    recorder.PlayLastRecording([&] { started = true; }, {});
    EXPECT_TRUE(started);
    EXPECT_EQ(seen.exports, 1);
}

}  // namespace
}  // namespace kelto
