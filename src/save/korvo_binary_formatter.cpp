/*
 * Reads and writes whole save streams for the two root record types, and reads remote messages.
 * Each entry point registers all saved types first, then runs the writer, the lister, or the
 * reader, followed for records by the binder. Damage found while reading is returned as text in
 * the result instead of being thrown to the caller.
 */
#include "save/korvo_binary_formatter.h"

#include "engine/base/log.h"
#include "save/format/codecs.h"
#include "save/format/reader.h"

namespace kelto {
namespace {

template <class R>
std::string Write(const R& record) {
    savefile::TypeRegistry::EnsureComplete();
    savefile::Writer writer;
    savefile::WriteRecord(writer, DescriptionOf<R>(), &record);
    writer.Finish();
    // Bytes returns a reference to the writer's buffer; the move hands that buffer over instead of
    // copying it.
    return std::move(writer.Bytes());
}

// Works in two stages: the reader turns the bytes into a graph, then the codec builds the record
// from the graph's root object. The value is assigned only after binding succeeds, so damage
// leaves it as it was constructed. Only Damage is caught; other exceptions pass through.
template <class R>
SaveReadResult<R> Read(std::span<const uint8_t> stream, bool trace) {
    savefile::TypeRegistry::EnsureComplete();
    SaveReadResult<R> result;
    try {
        savefile::Graph graph = savefile::Reader(stream, trace).Read();
        savefile::Binder binder(graph, trace);
        Box<R> root;
        // A null root passes Bind as an empty box, so it is checked separately before root is
        // dereferenced.
        if (!savefile::Codec<Box<R>>::Bind(binder, savefile::Value::Reference(graph.rootId), root) || !root)
            throw savefile::Damage(fmt::format("The stream's first object is no {}", R::SavedName));
        result.value = std::move(*root);
        result.collectionsCut = binder.AnyCut();
    } catch (const savefile::Damage& damage) {
        result.error = damage.what();
    }
    return result;
}

}  // namespace

namespace savefile::TypeRegistry {

// The descriptions returned are ignored; the calls matter because building a description registers
// its type. The static runs the list once, even with several threads, and nothing called from it
// may call EnsureComplete again, since re-entering a static's initialisation is undefined.
void EnsureComplete() {
    static const bool complete = [] {
        DescriptionOf<PlayerDataObject>();
        DescriptionOf<RoundSettings>();
        DescriptionOf<Statistics>();
        DescriptionOf<PlayerProfile>();
        DescriptionOf<Settings>();
        DescriptionOf<RedRival>();
        DescriptionOf<TreeNodeDataObject>();
        DescriptionOf<MissionDataObject>();
        DescriptionOf<RewardDataObject>();
        DescriptionOf<KeltoMissionRequirement>();
        DescriptionOf<PromotionSeenData>();
        DescriptionOf<TournamentMatchData>();
        DescriptionOf<TournamentPlayerData>();
        DescriptionOf<KeltoStatistics>();
        DescriptionOf<SKUDataObject>();
        DescriptionOf<KeltoCustomOutfit>();
        DescriptionOf<DailyChallenge>();
        DescriptionOf<DailyKeltoChallenge>();
        DescriptionOf<DailyReward>();
        DescriptionOf<Mission>();
        DescriptionOf<Mission::EndCondition>();
        DescriptionOf<Mission::MissionSetting>();
        DescriptionOf<Mission::Reward>();
        DescriptionOf<MissionPool>();
        return true;
    }();
    (void)complete;
}

}  // namespace savefile::TypeRegistry

SaveReadResult<PlayerDataObject> KorvoBinaryFormatter::Deserialize(std::span<const uint8_t> stream) const {
    return Read<PlayerDataObject>(stream, trace);
}

SaveReadResult<RoundSettings> KorvoBinaryFormatter::DeserializeRoundSettings(std::span<const uint8_t> stream) const {
    return Read<RoundSettings>(stream, trace);
}

// No binder is involved: the message keeps its values and its embedded graph as the reader
// produced them.
SaveReadResult<savefile::RemoteMessage> KorvoBinaryFormatter::DeserializeMessage(
    std::span<const uint8_t> stream) const {
    savefile::TypeRegistry::EnsureComplete();
    SaveReadResult<savefile::RemoteMessage> result;
    try {
        result.value = savefile::Reader(stream, trace).ReadMessage();
    } catch (const savefile::Damage& damage) {
        result.error = damage.what();
    }
    return result;
}

std::string KorvoBinaryFormatter::ListValues(const PlayerDataObject& profile) {
    savefile::TypeRegistry::EnsureComplete();
    savefile::Listing listing;
    // The root has no path, so the first line is " = " followed by the record's stored name.
    listing.Line("", PlayerDataObject::SavedName);
    savefile::ListRecord(listing, "", DescriptionOf<PlayerDataObject>(), &profile);
    return std::move(listing.text);
}

std::string KorvoBinaryFormatter::Serialize(const PlayerDataObject& profile) {
    return Write(profile);
}

std::string KorvoBinaryFormatter::Serialize(const RoundSettings& settings) {
    return Write(settings);
}

}  // namespace kelto
