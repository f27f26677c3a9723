#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "save/records/shared_records.h"

namespace kelto {

class RawImage;
class Template;
template <class T>
class Type;

/// A picture of one dressed character for a screen: a stage far off at its own x, where a camera of its own films
/// the character into a texture that the raw image shows. A new icon replaces the stage and the character.
class SkinPreview : public Component {
public:
    static void Describe(Type<SkinPreview>& type);
    ~SkinPreview() override;

    /// Dresses the character in the three sets (player 2 mirrored, in red) on a stage at (x, 0, 0).
    void CreateIcon(CarID character, bool isPlayer1, const std::string& helmetId, const std::string& bodyId,
                    const std::string& tyreId, float x);
    /// The dressed character for the icon; none without a game.
    SceneObject* GetPreviewObject();

    SceneObject* Stage() const { return _previewGO.Get(); }
    SceneObject* Character() const { return _skinGO.Get(); }
    const KeltoCustomOutfit& LoadedOutfit() const { return _loadedOutfit; }
    /// The sprite name the stage's camera draws into.
    std::string PictureName() const;

    // Pixels of the picture, and the camera's half height in units.
    int width = 160, height = 120;
    float cameraSize = 16;

private:
    void OnDestroy() override;
    void Clear();

    std::string _outfitIdHelmet, _outfitIdBody, _outfitIdTyres;
    Vec3 _previewGOPosition;
    Ref<SceneObject> _previewGO, _skinGO;
    const Template* _skinPartSlotCameraPrefab = nullptr;  // a camera of its own look; a plain one without
    Ref<RawImage> _previewImage;
    bool _isPlayer1 = true;
    CarID _character = CarID::formula;
    KeltoCustomOutfit _loadedOutfit;
};

}  // namespace kelto
