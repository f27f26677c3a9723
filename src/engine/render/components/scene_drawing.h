#pragma once
#include <functional>

#include "engine/base/math.h"

namespace kelto {

class SceneObject;

/// The drawing step of a frame: each enabled camera, in order of depth, draws every active, enabled drawable on a
/// layer it sees. Nothing is drawn without a running application (unit tests, the content check).
namespace SceneDrawing {

/// Adds the drawing step to the world's frames, once however often it is called; each application calls it when
/// it boots.
void Install();
/// Draws the frame now.
void DrawFrame();
/// Where objects are drawn. Physics sets it, so that bodies are drawn between their last two steps; by default an
/// object is drawn where its transform is.
void SetDrawTransformSource(std::function<Matrix(const SceneObject&)> source);
Matrix DrawTransform(const SceneObject& object);

}  // namespace SceneDrawing
}  // namespace kelto
