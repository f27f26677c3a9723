#pragma once

namespace kelto {

class StoredSettings;

/// The player's small settings kept between runs (sound, music, ...), in the data folder; made on first use.
StoredSettings& PlayerSettings();

}  // namespace kelto
