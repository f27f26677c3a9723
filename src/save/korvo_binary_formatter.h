#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "save/format/remote_message.h"
#include "save/player_data_object.h"
#include "save/records/round_settings.h"

namespace kelto {

/// What reading a save stream gave.
template <class R>
struct SaveReadResult {
    std::optional<R> value;  // none when the stream is damaged or holds something else
    std::string error;       // why there is none
    /// A dictionary or set whose saved lists disagree was rebuilt as far as it went; the rest was read.
    bool collectionsCut = false;
};

/// Reads and writes the profile in the save file's binary object-graph format.
class KorvoBinaryFormatter {
public:
    /// Writes a trace line for every record read to the standard output; it prints the profile's contents, so it
    /// is off unless asked for.
    bool trace = false;

    SaveReadResult<PlayerDataObject> Deserialize(std::span<const uint8_t> stream) const;
    SaveReadResult<RoundSettings> DeserializeRoundSettings(std::span<const uint8_t> stream) const;

    /// The whole stream, from the header to the end record.
    /// A stream whose first record is a remote call or return; the message, or why there is none.
    SaveReadResult<savefile::RemoteMessage> DeserializeMessage(std::span<const uint8_t> stream) const;

    static std::string Serialize(const PlayerDataObject& profile);
    static std::string Serialize(const RoundSettings& settings);

    /// Every value of the profile, nested records and collections too, one "path = value" line each, in the order
    /// the file keeps them: for comparing a profile with what another program makes of the same file.
    static std::string ListValues(const PlayerDataObject& profile);
};

}  // namespace kelto
