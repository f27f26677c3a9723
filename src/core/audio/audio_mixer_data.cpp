/*
 * Binds the mixer's content fields to the members that AudioManager reads when it adds groups and
 * looks up named levels.
 */
#include "core/audio/audio_mixer_data.h"

#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_STRUCT(MixerGroupEntry);
KELTO_STRUCT(MixerLevelEntry);
KELTO_DATA(AudioMixerData);

void MixerGroupEntry::Describe(Type<MixerGroupEntry>& type) {
    // Only the parent may be left out; the group then keeps the member's default, "Master".
    type.Field("name", &MixerGroupEntry::name, Required).Field("parent", &MixerGroupEntry::parent);
}

void MixerLevelEntry::Describe(Type<MixerLevelEntry>& type) {
    type.Field("name", &MixerLevelEntry::name, Required).Field("group", &MixerLevelEntry::group, Required);
}

void AudioMixerData::Describe(Type<AudioMixerData>& type) {
    type.Field("groups", &AudioMixerData::groups).Field("levels", &AudioMixerData::levels);
}

}  // namespace kelto
