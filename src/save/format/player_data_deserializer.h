#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "save/format/imported_value.h"
#include "save/format/ns_coding_deserializer.h"
#include "save/player_data_object.h"

namespace kelto {

/// Imports a profile that an older edition of the game kept as a keyed archive in a binary property list.
/// Nothing in the game starts an import; it is kept for players who still have such a file.
class PlayerDataDeserializer {
public:
    struct Result {
        std::optional<PlayerDataObject> profile;  // none when the archive holds no profile
        std::string error;                        // set when the import failed
    };

    PlayerDataDeserializer() = default;

    Result DeserializeBytes(std::span<const uint8_t> bytes);

private:
    /// The resolved value of one archived object.
    ImportedValue ReadItem(uint64_t number, int depth);
    ImportedValue ReadObject(const PlistValue& object, int depth);
    void FillFields(const PlistValue& archived, void* record, const struct RecordDescription& description, int depth);

    std::vector<PlistValue> objectList;
    uint64_t rootItemIndex = ~uint64_t{0};
    std::vector<uint64_t> _open;  // objects being resolved: one that refers back to itself is damage
    std::size_t _resolved = 0;
    std::size_t _textBytes = 0;
};

}  // namespace kelto
