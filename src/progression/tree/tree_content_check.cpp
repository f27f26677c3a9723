/*
 * Checks the progression trees against the mission list and returns the broken rules as readable
 * messages. CheckTrees first indexes the missions by id, then walks each tree from its root,
 * testing a node's own data on the first visit and following its edges on each visit. The tables
 * of used ids span all trees, while the record of visited nodes starts afresh for each tree.
 * Unwinnable judges a single mission from its settings.
 */
#include "progression/tree/tree_content_check.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>

#include "core/data/kelto_mission_template.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "progression/missions/new_kelto_mission_manager.h"
#include "progression/tree/kelto_tree.h"

namespace kelto {

namespace {
using State = TreeNodeDataObject::NodeStateEnum;
using Kind = TreeNodeDataObject::NodeType;
using Rule = KeltoMissionSettingType;

// A mission a player can win: a goal count to reach (or a clock that gives them the goal), and items to collect
// only where goals or the arena can provide them.
std::string Unwinnable(const KeltoMissionTemplate& mission) {
    // Collected over all settings before judging, so their order doesn't matter between different
    // rules. An empty result means winnable; otherwise the text completes the message "mission N
    // has ...".
    bool goals = false, playerWinsAtTime = false, collect = false, collectable = false;
    for (const KeltoMissionSetting& rule : mission.missionSettings) {
        const std::vector<std::string> parts = SplitMissionParameter(rule.MissionSettingParameter);
        switch (rule.MissionSettingType) {
            case Rule::ScoreP1_P2:
                // Only the first part, player 1's goal count, is looked at, and it must be above
                // zero.
                if (!parts.empty() && MissionInt(parts[0]) > 0) goals = true;
                break;
            case Rule::EndAfterTime_PlayerToWin:
                // Only the last character counts: a parameter ending in 1 lets the player win at
                // time, one ending in 0 does not. If the rule occurs twice, the later one decides.
                playerWinsAtTime = !rule.MissionSettingParameter.empty() && rule.MissionSettingParameter.back() == '1';
                break;
            case Rule::CollectItems: collect = true; break;
            case Rule::ScoreIsCollectable: collectable = true; break;
            default: break;
        }
    }
    if (!goals && !playerWinsAtTime) return "no goal count for player 1 to reach";
    // Level "308" is the one level that may ask for items without a ScoreIsCollectable rule.
    if (collect && !collectable && mission.level != "308") return "items to collect on an arena without them";
    return {};
}
}  // namespace

std::vector<std::string> CheckTrees() {
    std::vector<std::string> errors;
    // The mission list the game loads.
    std::map<int, const KeltoMissionTemplate*> missions;
    // Data of another type is dropped by the cast, and of two missions with the same id the first
    // one loaded stays.
    for (const std::string& name : Assets::DataIn("Missions"))
        if (const auto* mission = dynamic_cast<const KeltoMissionTemplate*>(Assets::LoadData(name, false)))
            missions.emplace(mission->MissionID(), mission);
    // Declared outside the tree loop so that a clash between two trees is found too. The stored
    // text names the earlier holder in the message.
    std::map<int, std::string> nodeIds, rewardIds;
    std::set<int> missionIdsUsed;
    for (const std::string& name : Assets::TemplatesIn("Trees/")) {
        const Template* tree = Assets::FindTemplate(name);
        const KeltoTree* prototype = tree ? tree->Prototype().Get<KeltoTree>() : nullptr;
        // A template without a KeltoTree isn't a tree and is passed over without an error.
        if (!prototype) continue;
        const KeltoNode* root = prototype->Root();
        if (!root) {
            errors.push_back(fmt::format("{}: the tree has no root", name));
            continue;
        }
        // The walk goes on after this error, so one run reports the tree's other faults as well.
        if (root->status != State::Unlocked || root->nodeType != Kind::MissionNode)
            errors.push_back(fmt::format("{}: the root must be a mission open to play", name));
        std::set<const KeltoNode*> seen;
        // A std::function, because the lambda has to call itself by name. The path holds only the
        // nodes on the current route: with A to B to A, the second A is found in it, reported, and
        // the recursion stops.
        std::function<void(const KeltoNode&, std::set<const KeltoNode*>&)> walk =
            [&](const KeltoNode& node, std::set<const KeltoNode*>& path) {
                if (path.contains(&node)) {
                    errors.push_back(fmt::format("{}: node {} is reached from itself", name, node.nodeID));
                    return;
                }
                // A node reached by two routes, such as D through both B and C, is legal and has
                // its data checked just once.
                if (seen.insert(&node).second) {
                    const std::string where = fmt::format("{} node {}", name, node.nodeID);
                    if (auto [at, added] = nodeIds.emplace(node.nodeID, name); !added)
                        errors.push_back(fmt::format("{}: the id is also in {}", where, at->second));
                    if (node.nodeType == Kind::RewardNode) {
                        if (!node.NextNodes().empty()) errors.push_back(where + ": a reward must be a leaf");
                        if (node.Rewards().empty()) errors.push_back(where + ": a reward that pays nothing");
                        if (auto [at, added] = rewardIds.emplace(node.dataId, where); !added)
                            errors.push_back(fmt::format("{}: reward id {} is also {}", where, node.dataId, at->second));
                        // Compared with the whole mission list, not only with the missions that
                        // sit on nodes.
                        if (missions.contains(node.dataId))
                            errors.push_back(fmt::format("{}: reward id {} is a mission's id", where, node.dataId));
                    } else {
                        // Every node that isn't a reward is treated as a mission, and its rules
                        // are judged only if the mission exists.
                        const auto found = missions.find(node.dataId);
                        if (found == missions.end()) {
                            errors.push_back(fmt::format("{}: there is no mission {}", where, node.dataId));
                        } else if (const std::string why = Unwinnable(*found->second); !why.empty()) {
                            errors.push_back(fmt::format("{}: mission {} has {}", where, node.dataId, why));
                        }
                        if (!missionIdsUsed.insert(node.dataId).second)
                            errors.push_back(fmt::format("{}: mission {} is on another node too", where, node.dataId));
                    }
                }
                path.insert(&node);
                for (const Ref<GameObjectNode>& next : node.NextNodes()) {
                    // The cast gives null both for an empty reference and for a node that isn't a
                    // KeltoNode, so both are reported.
                    if (const auto* n = dynamic_cast<const KeltoNode*>(next.Get()))
                        walk(*n, path);
                    else
                        errors.push_back(fmt::format("{} node {}: an edge to nothing", name, node.nodeID));
                }
                // Must match the insert above; otherwise a node shared by two branches would be
                // mistaken for a loop.
                path.erase(&node);
            };
        std::set<const KeltoNode*> path;
        walk(*root, path);
    }
    // Empty when no rule was broken.
    return errors;
}

void AddTreesToContentCheck() {
    Assets::AddCheck("trees", [] { return CheckTrees(); });
}

}  // namespace kelto
