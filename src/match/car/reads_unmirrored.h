#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// A picture on a car part that must never read backwards, as a race number: on a car mirrored for the right-hand
/// side it turns itself back about its own pivot, so it stays in its place on the part and reads as drawn.
class ReadsUnmirrored : public Component {
public:
    static void Describe(Type<ReadsUnmirrored>& type);
    /// Turns the picture back now, for whoever copies a dressed car before its next frame.
    void Straighten();

private:
    void OnLateFrame() override;
};

}  // namespace kelto
