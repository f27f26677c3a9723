/*
 * Makes the recorder settings and their table by replay quality known to the type system, under
 * the field names given here, and holds the code that keeps the motion factor in range. The table
 * is a list of entries that pair one quality with one configuration.
 */
#include "services/recording/recorder_config_by_replay_quality.h"

#include <algorithm>

#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_ENUM(ReplayQuality, Disabled, Low, Medium, High, Ultra, Custom);
KELTO_STRUCT(RecorderConfig);
KELTO_STRUCT(RecorderConfigByReplayQualityEntry);
KELTO_DATA(RecorderConfigByReplayQuality);

RecorderConfig::RecorderConfig(float motionFactor, int targetFrameRate, float videoScale)
    : _targetFrameRate(targetFrameRate), _videoScale(videoScale) {
    // Goes through the setter so that the range also holds for a new configuration. Frame rate and
    // scale are stored as given.
    SetMotionFactor(motionFactor);
}

void RecorderConfig::SetMotionFactor(float value) {
    // Held to 0..1, so 1.4 becomes 1 and -0.2 becomes 0.
    _motionFactor = std::clamp(value, 0.f, 1.f);
}

void RecorderConfig::Describe(Type<RecorderConfig>& type) {
    type.Field("motionFactor", &RecorderConfig::_motionFactor)
        .Field("targetFrameRate", &RecorderConfig::_targetFrameRate)
        .Field("videoScale", &RecorderConfig::_videoScale);
}

void RecorderConfigByReplayQualityEntry::Describe(Type<RecorderConfigByReplayQualityEntry>& type) {
    type.Field("recorderConfig", &RecorderConfigByReplayQualityEntry::_recorderConfig)
        .Field("replayQuality", &RecorderConfigByReplayQualityEntry::_replayQuality);
}

void RecorderConfigByReplayQuality::Describe(Type<RecorderConfigByReplayQuality>& type) {
    type.Field("recorderConfigs", &RecorderConfigByReplayQuality::_recorderConfigs);
}

}  // namespace kelto
