#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class UiImage;

/// Shows each sprite of a list in turn: held opaque for a while, faded out by a fixed step a frame, swapped for the
/// next while clear, and faded in again.
class ZoomInOutWheel : public Component {
public:
    static void Describe(Type<ZoomInOutWheel>& type);

private:
    void OnFrame() override;

    Ref<UiImage> currentImage;
    std::vector<std::string> imgArray;  // sprite names
    float fadeSpeed = 0.1f;             // alpha a frame
    float stayStillTime = 1;            // game seconds held opaque
    float stayStillCounter = 0;
    int imgIndex = 0;
};

}  // namespace kelto
