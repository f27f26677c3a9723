/*
 * Declares the table that pairs replay qualities with recorder settings, as a data asset.
 */
#pragma once
#include <vector>

#include "engine/assets/assets.h"
#include "services/recording/video_recorder.h"

namespace kelto {

template <class T>
class Type;

// The numbers are written out, so reordering the names does not change a value.
enum class ReplayQuality { Disabled = 0, Low = 1, Medium = 2, High = 3, Ultra = 4, Custom = 5 };

struct RecorderConfigByReplayQualityEntry {
    RecorderConfig _recorderConfig;
    ReplayQuality _replayQuality = ReplayQuality::Disabled;
    static void Describe(Type<RecorderConfigByReplayQualityEntry>& type);
};

/// The recorder's settings for each replay quality.
class RecorderConfigByReplayQuality : public DataAsset {
public:
    static void Describe(Type<RecorderConfigByReplayQuality>& type);
    // Returns a copy, so changes a caller makes to it do not reach the asset.
    std::vector<RecorderConfigByReplayQualityEntry> RecorderConfigs() const { return _recorderConfigs; }

    std::vector<RecorderConfigByReplayQualityEntry> _recorderConfigs;
};

}  // namespace kelto
