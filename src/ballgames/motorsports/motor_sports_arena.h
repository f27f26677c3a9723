#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "match/scene/match_field.h"

namespace kelto {

class ArenaBackground;
class Template;

/// On every track piece: the levels the piece may be laid on. `backgroundLevel` is the track behind the menus (5).
class MotorSportsLevelPiece : public Component {
public:
    static void Describe(Type<MotorSportsLevelPiece>& type);
    /// Whether the piece suits the level; `known` is false for a level this table does not list.
    bool AllowedOn(int levelId, bool& known) const;

    bool backgroundLevel = true;
    bool Level132 = true, Level133 = true, Level134 = true, Level135 = false, Level136 = false, Level137 = false,
         Level138 = false, Level139 = false, Level140 = false, Level309 = false, Level310 = false, Level312 = false,
         Level313 = false, Level314 = false, Level315 = false, Level316 = false, Level317 = false, Level318 = false,
         Level319 = false, Level320 = false, Level324 = false;
};

/// Piece kinds of the random chain.
enum class TrackPieceKind { Flat = 1, RoofStart = 2, RoofContinue = 3, RoofEnd = 4, RoofStartAndEnd = 5 };

/// Lays a race track of pieces left to right each time its arena is loaded: a random chain between a start and an
/// end piece, or the level's own list, which an endless track keeps growing in front of the leader. Then it
/// stretches the backdrop to the track. Pieces sit edge to edge: each at the last one's position plus its width.
class MotorSportsArena : public MatchTrack {
public:
    static void Describe(Type<MotorSportsArena>& type);

    void Init();
    void Lay(int levelId, ArenaBackground* backdrop) override;
    void ExtendAhead(const SceneObject& leader) override { CheckIfWeNeedANewPiece(leader); }
    bool Extent(float& left, float& right) const override;
    /// Grows an endless track in front of the leading car and drops the pieces far behind it.
    void CheckIfWeNeedANewPiece(const SceneObject& leader);
    /// The next piece of an endless track, drawn from its endless list.
    SceneObject* CreateNextPiece();
    /// The next piece of a fixed list.
    SceneObject* CreateNextPiece(const Template& piece);
    /// Drops the templates whose piece is not meant for `levelId`.
    static void RemoveWrongLevelPieces(std::vector<const Template*>& pieces, int levelId);
    void CreateLevelSpecificPieces();
    /// A piece's width: the bounds of its own sprite, else of the first sprite among its children; units.
    static float PieceWidth(const SceneObject& piece);
    /// The kind that follows `current` in the random chain; `draw(n)` picks 0..n-1 and `hasKind` tells a kind
    /// with templates. Kinds without templates are drawn again; after 499 such draws a flat piece it is.
    static TrackPieceKind NextKind(TrackPieceKind current, const std::function<int(int)>& draw,
                                   const std::function<bool(TrackPieceKind)>& hasKind);

    const std::vector<Ref<SceneObject>>& LoadedPieces() const { return loadedPieces; }
    float TotalPieceWidth() const { return totalPieceWidth; }

    int levelId = 0;
    int trackLength = 10;  // pieces between the start and the end
    Vec3 previousPosition;
    Ref<SceneObject> foregroundClouds;
    std::vector<const Template*> customPieces;
    Ref<ArenaBackground> bg;
    bool isInfinite = false;
    /// Units of road that a level lays of its own from the track's start; with no custom pieces the track lays
    /// none then, and stretches the backdrop along that road.
    float ownRoadLength = 0;

private:
    void OnDestroy() override;
    void LoadLists();
    std::vector<const Template*>* ListOf(TrackPieceKind kind);
    const Template* ChooseTemplate(TrackPieceKind kind);
    const Template* Named(const std::vector<const Template*>& list, std::string_view name) const;
    SceneObject& Place(const Template& piece, Vec3 at);
    void StretchBackdrop();

    Ref<SceneObject> bgSky;
    std::string path = "Motorsports/LevelPieces/";
    std::string pathFlat = "Motorsports/LevelPieces/Flat/", pathRoofStart = "Motorsports/LevelPieces/RoofStart/",
                pathRoofContinue = "Motorsports/LevelPieces/RoofContinue/",
                pathRoofEnd = "Motorsports/LevelPieces/RoofEnd/",
                pathRoofStartAndEnd = "Motorsports/LevelPieces/RoofStartAndEnd/",
                pathPiecesInfinite = "Motorsports/LevelPieces/Infinite/",
                pathPiecesSpecial = "Motorsports/LevelPieces/Specials/",
                pathPiecesStart = "Motorsports/LevelPieces/Starts/", pathPiecesEnd = "Motorsports/LevelPieces/Ends/";
    std::vector<const Template*> piecesFlat, piecesRoofStart, piecesRoofContinue, piecesRoofEnd,
        piecesRoofStartAndEnd, piecesInfinite, piecesSpecials, piecesStart, piecesEnd;
    std::vector<Ref<SceneObject>> loadedPieces;
    TrackPieceKind currentPieceType = TrackPieceKind::RoofContinue;
    float totalPieceWidth = 0;
    bool bgCreated = false;
    int _specialCountdown = 0;  // flat pieces until the minefield's next special piece
};

}  // namespace kelto
