/*
 * Builds a race track out of piece templates laid edge to edge from left to right, and stretches
 * the backdrop along it. Lay sets the level and calls Init, which fills the template lists, clears
 * the old pieces and takes one of three ways: a bare length, given or endless pieces, or a random
 * run between a start and an end. previousPosition and the last width say where the next piece
 * goes, while totalPieceWidth gathers the length for StretchBackdrop. On an endless track
 * CheckIfWeNeedANewPiece then extends the row ahead of the leader and drops it behind.
 */
#include "ballgames/motorsports/motor_sports_arena.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "ballgames/motorsports/arena_background_motorsports.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/arena/arena_background.h"

namespace kelto {

namespace {
constexpr int FruitlessDraws = 499;
constexpr float GrowAhead = 500, DropBehind = 1500;  // units from the leading car
constexpr float BackdropBeyondPieces = 5000;         // the endless far-jump tracks' backdrop reaches on
constexpr int MinefieldSpecialEvery = 20;            // flat pieces between two special ones
constexpr int HighSpeedTrack = 132, Minefield = 135, GapTrack = 137;

bool PiecesForFarJump(int levelId) {
    return levelId == 309 || levelId == 313;
}
}  // namespace

KELTO_COMPONENT(MotorSportsLevelPiece);
KELTO_COMPONENT(MotorSportsArena);

void MotorSportsLevelPiece::Describe(Type<MotorSportsLevelPiece>& type) {
    type.Field("backgroundLevel", &MotorSportsLevelPiece::backgroundLevel)
        .Field("Level132", &MotorSportsLevelPiece::Level132)
        .Field("Level133", &MotorSportsLevelPiece::Level133)
        .Field("Level134", &MotorSportsLevelPiece::Level134)
        .Field("Level135", &MotorSportsLevelPiece::Level135)
        .Field("Level136", &MotorSportsLevelPiece::Level136)
        .Field("Level137", &MotorSportsLevelPiece::Level137)
        .Field("Level138", &MotorSportsLevelPiece::Level138)
        .Field("Level139", &MotorSportsLevelPiece::Level139)
        .Field("Level140", &MotorSportsLevelPiece::Level140)
        .Field("Level309", &MotorSportsLevelPiece::Level309)
        .Field("Level310", &MotorSportsLevelPiece::Level310)
        .Field("Level312", &MotorSportsLevelPiece::Level312)
        .Field("Level313", &MotorSportsLevelPiece::Level313)
        .Field("Level314", &MotorSportsLevelPiece::Level314)
        .Field("Level315", &MotorSportsLevelPiece::Level315)
        .Field("Level316", &MotorSportsLevelPiece::Level316)
        .Field("Level317", &MotorSportsLevelPiece::Level317)
        .Field("Level318", &MotorSportsLevelPiece::Level318)
        .Field("Level319", &MotorSportsLevelPiece::Level319)
        .Field("Level320", &MotorSportsLevelPiece::Level320)
        .Field("Level324", &MotorSportsLevelPiece::Level324);
}

// A level id without a case reports known = false and allows the piece, so such a level does not
// end up with its lists emptied.
bool MotorSportsLevelPiece::AllowedOn(int levelId, bool& known) const {
    known = true;
    switch (levelId) {
        case 5: return backgroundLevel;
        case 132: return Level132;
        case 133: return Level133;
        case 134: return Level134;
        case 135: return Level135;
        case 136: return Level136;
        case 137: return Level137;
        case 138: return Level138;
        case 139: return Level139;
        case 140: return Level140;
        case 309: return Level309;
        case 313: return Level313;
        case 324: return Level324;
        default: known = false; return true;
    }
}

void MotorSportsArena::Describe(Type<MotorSportsArena>& type) {
    type.Field("levelId", &MotorSportsArena::levelId)
        .Field("trackLength", &MotorSportsArena::trackLength)
        .Field("previousPosition", &MotorSportsArena::previousPosition)
        .Field("foregroundClouds", &MotorSportsArena::foregroundClouds)
        .Field("customPieces", &MotorSportsArena::customPieces)
        .Field("isInfinite", &MotorSportsArena::isInfinite)
        .Field("ownRoadLength", &MotorSportsArena::ownRoadLength)
        .Operation("Init", &MotorSportsArena::Init);
}

// Pieces without level flags, and null entries, stay in the list. An unknown id below 300 is
// logged once a call, however many pieces meet it; higher ids pass silently.
void MotorSportsArena::RemoveWrongLevelPieces(std::vector<const Template*>& pieces, int levelId) {
    bool complained = false;
    std::erase_if(pieces, [&](const Template* piece) {
        const auto* flags = piece ? piece->Prototype().Get<MotorSportsLevelPiece>() : nullptr;
        if (!flags) return false;
        bool known = true;
        const bool allowed = flags->AllowedOn(levelId, known);
        if (!known && levelId < 300 && !complained) {
            Log::Error("ADD MOTORSPORTS LEVEL TO LEVEL PIECES!");
            complained = true;
        }
        return !allowed;
    });
}

// Takes the size set on the sprite renderer if there is one, else the sprite's own, times the
// world scale. A mirrored piece has a negative scale, hence the abs: 50 wide at scale -2 gives
// 100. Without a sprite the width is 0 and the next piece starts at the same x.
float MotorSportsArena::PieceWidth(const SceneObject& piece) {
    const SpriteRenderer* sprite = piece.Get<SpriteRenderer>();
    if (!sprite) sprite = piece.GetInChildren<SpriteRenderer>(true);
    if (!sprite) return 0;
    const Vec2 size = sprite->size ? *sprite->size : sprite->sprite.size;
    return std::abs(size.x * sprite->Owner().LossyScale().x);
}

// Draws again until a kind with pieces comes up. `draw(n)` must return 0 to n - 1, since its
// result indexes the table of roofed kinds.
TrackPieceKind MotorSportsArena::NextKind(TrackPieceKind current, const std::function<int(int)>& draw,
                                          const std::function<bool(TrackPieceKind)>& hasKind) {
    using enum TrackPieceKind;
    if (current == RoofEnd) return Flat;
    for (int tries = 0; tries < FruitlessDraws; ++tries) {
        TrackPieceKind next = Flat;
        switch (current) {
            case Flat: next = draw(2) == 0 ? Flat : RoofStart; break;
            case RoofStart:
            case RoofContinue:
            case RoofStartAndEnd: {
                constexpr TrackPieceKind roofed[] = {RoofContinue, RoofEnd, RoofStartAndEnd};
                next = roofed[draw(3)];
                break;
            }
            default: Log::Error("Unsupported piece!"); return Flat;
        }
        if (hasKind(next)) return next;
    }
    // Reached when no allowed kind has pieces, as under a roof with all three roofed lists empty;
    // the limit on tries keeps that from looping for ever.
    return Flat;
}

std::vector<const Template*>* MotorSportsArena::ListOf(TrackPieceKind kind) {
    switch (kind) {
        case TrackPieceKind::Flat: return &piecesFlat;
        case TrackPieceKind::RoofStart: return &piecesRoofStart;
        case TrackPieceKind::RoofContinue: return &piecesRoofContinue;
        case TrackPieceKind::RoofEnd: return &piecesRoofEnd;
        case TrackPieceKind::RoofStartAndEnd: return &piecesRoofStartAndEnd;
    }
    return nullptr;
}

void MotorSportsArena::LoadLists() {
    auto load = [&](const std::string& folder, std::vector<const Template*>& into) {
        into.clear();
        for (const std::string& name : Assets::TemplatesIn(folder))
            if (const Template* piece = Assets::FindTemplate(name)) into.push_back(piece);
        // The filter reads levelId, which is why Lay stores it before calling Init.
        RemoveWrongLevelPieces(into, levelId);
    };
    load(pathFlat, piecesFlat);
    load(pathRoofStart, piecesRoofStart);
    load(pathRoofContinue, piecesRoofContinue);
    load(pathRoofEnd, piecesRoofEnd);
    load(pathRoofStartAndEnd, piecesRoofStartAndEnd);
    load(pathPiecesInfinite, piecesInfinite);
    load(pathPiecesSpecial, piecesSpecials);
    load(pathPiecesStart, piecesStart);
    load(pathPiecesEnd, piecesEnd);
}

const Template* MotorSportsArena::Named(const std::vector<const Template*>& list, std::string_view name) const {
    for (const Template* piece : list) {
        // Accepts the whole name or its last path part: "Flat/Piece10" matches "Piece10", since
        // the character before it, at 12 - 7 - 1 = 4, is the slash; "Flat/BigPiece10" does not.
        const std::string& full = piece->Name();
        if (full == name || (full.size() > name.size() && full.ends_with(name) &&
                             full[full.size() - name.size() - 1] == '/'))
            return piece;
    }
    Log::Fault(fmt::format("the track {} has no flat piece {}", levelId, name));
    return nullptr;
}

const Template* MotorSportsArena::ChooseTemplate(TrackPieceKind kind) {
    std::vector<const Template*>* list = ListOf(kind);
    if (!list || list->empty()) return nullptr;
    const Template* chosen = (*list)[Random::Range(0, static_cast<int>(list->size()))];
    if (kind != TrackPieceKind::Flat) return chosen;
    if (levelId == HighSpeedTrack) {
        // Of the draws 0 to 10, three force the second piece and one the first; the other seven
        // keep the random choice.
        const int r = Random::Range(0, 11);
        if (r <= 2 && list->size() > 1) chosen = (*list)[1];
        if (r == 4) chosen = list->front();
    } else if (levelId == Minefield) {
        // Only flat pieces get here, so only they count down. The counter starts at 0: the first
        // flat piece is special, twenty ordinary ones take it from 20 to 0, and the next is
        // special again.
        if (_specialCountdown == 0 && !piecesSpecials.empty()) {
            _specialCountdown = MinefieldSpecialEvery;
            return piecesSpecials.front();
        }
        if (_specialCountdown > 0) --_specialCountdown;
    } else if (levelId == GapTrack) {
        // Of fifteen draws three ask for Piece10 and one each for Piece9 and Piece11; in the other
        // ten, or when the name is not found, the random choice stands.
        const int r = Random::Range(0, 15);
        const Template* named = r <= 2 ? Named(*list, "Piece10") : r == 3 ? Named(*list, "Piece9")
                                                               : r == 4   ? Named(*list, "Piece11")
                                                                          : nullptr;
        if (named) chosen = named;
    }
    return chosen;
}

SceneObject& MotorSportsArena::Place(const Template& piece, Vec3 at) {
    SceneObject& made = Assets::Instantiate(piece, at);
    made.SetParent(&Owner(), true);
    return made;
}

void MotorSportsArena::Lay(int id, ArenaBackground* backdrop) {
    levelId = id;
    bg = Ref<ArenaBackground>(backdrop);
    Init();
}

bool MotorSportsArena::Extent(float& left, float& right) const {
    const std::vector<Ref<SceneObject>>& pieces = loadedPieces;
    // Pieces reach right from their position, so the width of the last one closes the span: first
    // at 0, last at 900 and 100 wide give 0 to 1000. On false neither output is written.
    if (pieces.empty() || !pieces.front() || !pieces.back()) return false;
    left = pieces.front()->Position().x;
    right = pieces.back()->Position().x + PieceWidth(*pieces.back());
    return true;
}

void MotorSportsArena::Init() {
    bgCreated = false;
    LoadLists();
    for (const Ref<SceneObject>& piece : loadedPieces)
        if (piece) SceneObject::Destroy(*piece);
    loadedPieces.clear();
    totalPieceWidth = 0;
    _specialCountdown = 0;
    const bool custom = std::any_of(customPieces.begin(), customPieces.end(), [](const Template* t) { return t; });
    if (ownRoadLength > 0 && !custom && !isInfinite) {
        // The level lays its road itself: no pieces, only the backdrop along it.
        totalPieceWidth = ownRoadLength;
    } else if (custom || isInfinite) {
        CreateLevelSpecificPieces();
    } else if (piecesStart.empty() || piecesEnd.empty() || piecesFlat.empty()) {
        Log::Fault(fmt::format("the track {} lacks a start, an end or a flat piece", levelId));
    } else {
        SceneObject& start = Place(*piecesStart.front(), previousPosition);
        loadedPieces.emplace_back(start);
        totalPieceWidth = PieceWidth(start);
        float lastWidth = totalPieceWidth;
        // Makes the first draw one of the roofed kinds; with none of them at hand NextKind falls
        // back to Flat.
        currentPieceType = TrackPieceKind::RoofContinue;
        auto draw = [](int n) { return Random::Range(0, n); };
        auto hasKind = [this](TrackPieceKind kind) {
            const auto* list = ListOf(kind);
            return list && !list->empty();
        };
        for (int i = 0; i < trackLength; ++i) {
            currentPieceType = NextKind(currentPieceType, draw, hasKind);
            const Template* chosen = ChooseTemplate(currentPieceType);
            // Position and width stay as they are, so a skipped slot leaves no hole in the road.
            if (!chosen) continue;
            // A start at 0 and 100 wide puts the first piece at 100; if that is 60 wide, the next
            // goes to 160.
            SceneObject& made = Place(*chosen, previousPosition + Vec3{lastWidth, 0, 0});
            lastWidth = PieceWidth(made);
            totalPieceWidth += lastWidth;
            previousPosition = made.Position();
            loadedPieces.emplace_back(made);
        }
        // The end piece joins loadedPieces, so Extent counts it, but totalPieceWidth does not: the
        // backdrop is sized for the road up to it.
        loadedPieces.emplace_back(Place(*piecesEnd.front(), previousPosition + Vec3{lastWidth, 0, 0}));
    }
    StretchBackdrop();
}

void MotorSportsArena::StretchBackdrop() {
    ArenaBackgroundMotorsports* backdrop = bg ? bg->Owner().Get<ArenaBackgroundMotorsports>() : nullptr;
    if (!backdrop) return;
    backdrop->SetBackgroundWidth(totalPieceWidth);
    // Has to be set before InitForegroundClouds, which gives up without a cloud layer.
    if (foregroundClouds) backdrop->foregroundClouds = *foregroundClouds;
    backdrop->InitForegroundClouds();
    bgCreated = true;
    // Comes last, because it moves the end tile that SetBackgroundWidth has just placed.
    if (levelId == 320 || levelId == 321) backdrop->SetAsStatic();
}

SceneObject* MotorSportsArena::CreateNextPiece(const Template& piece) {
    Vec3 at = previousPosition;
    if (!loadedPieces.empty() && loadedPieces.back())
        at = previousPosition + Vec3{PieceWidth(*loadedPieces.back()), 0, 0};
    SceneObject& made = Place(piece, at);
    totalPieceWidth += PieceWidth(made);
    previousPosition = made.Position();
    loadedPieces.emplace_back(made);
    return &made;
}

void MotorSportsArena::CreateLevelSpecificPieces() {
    for (const Template* piece : customPieces)
        if (piece) CreateNextPiece(*piece);
    // Only the backdrop gains by this; no piece is laid for the extra 5000 units.
    if (PiecesForFarJump(levelId)) totalPieceWidth += BackdropBeyondPieces;
}

SceneObject* MotorSportsArena::CreateNextPiece() {
    // The row is extended from its last piece, so an endless track needs at least one custom piece
    // to begin with.
    if (piecesInfinite.empty() || loadedPieces.empty() || !loadedPieces.back()) return nullptr;
    const SceneObject& last = *loadedPieces.back();
    const Template& chosen = *piecesInfinite[Random::Range(0, static_cast<int>(piecesInfinite.size()))];
    SceneObject& made = Place(chosen, last.Position() + Vec3{PieceWidth(last), 0, 0});
    // The sky is looked up once and kept; it then follows each new piece in x and y at its own
    // depth.
    if (!bgSky && bg && bg->Owner().ChildCount() > 2) bgSky = *bg->Owner().Child(2);
    if (bgSky) {
        const Vec3 sky = bgSky->Position();
        bgSky->SetPosition({made.Position().x, made.Position().y, sky.z});
    }
    loadedPieces.emplace_back(made);
    previousPosition = made.Position();
    return &made;
}

void MotorSportsArena::CheckIfWeNeedANewPiece(const SceneObject& leader) {
    if (!isInfinite) return;
    // Pieces already destroyed are dropped first, so that front and back below point at live ones.
    std::erase_if(loadedPieces, [](const Ref<SceneObject>& piece) { return !piece; });
    if (loadedPieces.empty()) return;
    const SceneObject& last = *loadedPieces.back();
    // At most one piece is added a call: with the last at 1000 and 200 wide, once the leader is
    // past 700.
    if (leader.Position().x + GrowAhead > last.Position().x + PieceWidth(last)) CreateNextPiece();
    SceneObject& first = *loadedPieces.front();
    // Measured from the piece's left edge: one at 0 goes once the leader passes 1500. The last
    // remaining piece is kept, as the next is laid against it.
    if (loadedPieces.size() > 1 && first.Position().x < leader.Position().x - DropBehind) {
        SceneObject::Destroy(first);
        loadedPieces.erase(loadedPieces.begin());
    }
}

void MotorSportsArena::OnDestroy() {
    for (const Ref<SceneObject>& piece : loadedPieces)
        if (piece) SceneObject::Destroy(*piece);
    loadedPieces.clear();
}

}  // namespace kelto
