#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

/// Puts its object's drawing on a sorting layer and order at its first frame: props over the arena by default.
class CustomSortingLayer : public Component {
public:
    static void Describe(Type<CustomSortingLayer>& type);

private:
    void OnStart() override;

    std::string layerName = "ArenaObjects";
    int order = 0;
};

/// The same, with content naming both.
class SortingLayerSetter : public Component {
public:
    static void Describe(Type<SortingLayerSetter>& type);

private:
    void OnStart() override;

    std::string sortingLayerName = "Default";
    int orderInLayer = 0;
};

/// Lets its object's canvas sort apart from the one it is in, by its own order. Canvases draw over every sorting
/// layer, so the layer is only checked to exist.
class SetCanvasSorting : public Component {
public:
    static void Describe(Type<SetCanvasSorting>& type);

private:
    void OnStart() override;

    std::string _sortingLayer = "UI";
    int _sortingOrder = 0;
};

/// Puts its object's trail over the arena.
class ParticleSetup : public Component {
public:
    static void Describe(Type<ParticleSetup>& type);

private:
    void OnStart() override;
};

/// On a car part: when it passes into something drawn over it, the whole car comes forward by that object's order,
/// its sprites keeping their order among themselves. Nothing takes it back.
class DynamicZIndex : public Component {
public:
    static void Describe(Type<DynamicZIndex>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    static constexpr const char* IgnoredName = "ufobeam_front";  // the beam's front is drawn over cars on purpose
};

}  // namespace kelto
