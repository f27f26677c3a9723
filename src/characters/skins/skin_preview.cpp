/*
 * Films one dressed character on a stage of its own and shows the result in a raw image.
 * CreateIcon clears the last stage, stores the request, sets up the camera and then asks the game
 * manager for the dressed character through GetPreviewObject. Camera and image are linked only by
 * the name from PictureName, so the stage position must be set before that name is used.
 */
#include "characters/skins/skin_preview.h"

#include <fmt/format.h>

#include <cmath>

#include "characters/skins/skin_manager.h"
#include "core/game/game_manager.h"
#include "core/game/thumbnail_request.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/render/components/camera.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/raw_image.h"

namespace kelto {

KELTO_COMPONENT(SkinPreview);

void SkinPreview::Describe(Type<SkinPreview>& type) {
    type.Field("_skinPartSlotCameraPrefab", &SkinPreview::_skinPartSlotCameraPrefab)
        .Field("_previewImage", &SkinPreview::_previewImage)
        .Field("width", &SkinPreview::width)
        .Field("height", &SkinPreview::height)
        .Field("cameraSize", &SkinPreview::cameraSize);
}

SkinPreview::~SkinPreview() = default;

// An x of 500.4 gives "views/skin_preview_at_500". Stages whose x rounds to the same whole number
// share a name, so keep them at least one unit apart.
std::string SkinPreview::PictureName() const {
    // One picture a stage: stages lie at x positions of their own.
    return fmt::format("views/skin_preview_at_{}", static_cast<long>(std::lround(_previewGOPosition.x)));
}

// The character is normally a child of the stage, and both references are emptied so a second call
// does nothing.
void SkinPreview::Clear() {
    if (_skinGO) SceneObject::Destroy(*_skinGO);
    if (_previewGO) SceneObject::Destroy(*_previewGO);
    _skinGO = nullptr;
    _previewGO = nullptr;
}

void SkinPreview::OnDestroy() {
    Clear();
}

void SkinPreview::CreateIcon(CarID character, bool isPlayer1, const std::string& helmetId, const std::string& bodyId,
                             const std::string& tyreId, float x) {
    Clear();
    _outfitIdHelmet = helmetId;
    _outfitIdBody = bodyId;
    _outfitIdTyres = tyreId;
    _character = character;
    _isPlayer1 = isPlayer1;
    if (SkinManager* skins = SkinManager::Instance())
        _loadedOutfit = skins->GetCustomOufit(character, helmetId, bodyId, tyreId);
    _previewGOPosition = {x, 0, 0};
    SceneObject& stage = SceneObject::Create("Preview Slot");
    stage.SetPosition(_previewGOPosition);
    _previewGO = stage;

    SceneObject* cameraObject = _skinPartSlotCameraPrefab ? &Assets::Instantiate(*_skinPartSlotCameraPrefab, {}, &stage)
                                                          : &SceneObject::Create("Preview Camera", &stage);
    // Ten units in front of the stage, which lies at z 0.
    cameraObject->SetPosition({x, 0, -10});
    Camera* camera = cameraObject->Get<Camera>();
    if (!camera) {
        camera = &cameraObject->Add<Camera>();
        // Only a camera added here gets these settings; one from the prefab keeps its own. With
        // the default size of 16 the view is 32 units high, so 120 pixels give 3.75 pixels a unit,
        // and 160 pixels show about 42.7 units across.
        camera->orthographicSize = cameraSize;
        camera->depth = -5;
        camera->backgroundColor = Color{0, 0, 0, 0};
    }
    camera->targetTexture = {width, height, PictureName(), 4};

    if (SceneObject* dressed = GetPreviewObject()) {
        dressed->SetPosition(_previewGOPosition);
        dressed->SetParent(&stage, true);
        // Lowers the character within the view: for x = 500 it ends at (500, -10, 0), 6 units
        // above the lower edge of the default camera.
        dressed->SetPosition(dressed->Position() + Vec3{0, -10, 0});
        _skinGO = *dressed;
    }
    if (_previewImage) _previewImage->texture = PictureName();
}

// Builds the request from the fields CreateIcon stores, so it describes the last icon asked for.
// The result is not kept here; CreateIcon places it and holds the reference.
SceneObject* SkinPreview::GetPreviewObject() {
    GameManager* game = GameManager::Instance();
    if (!game) return nullptr;
    ThumbnailRequest request;
    request.id = static_cast<int>(_character);
    request.blue = _isPlayer1;
    request.outfitToLoad = _loadedOutfit;
    request.sortingLayerName = "UI";
    request.sortingOrder = 101;
    return game->GetThumbnail(request);
}

}  // namespace kelto
