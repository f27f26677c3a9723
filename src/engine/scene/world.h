#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/scene_object.h"

namespace kelto {

/// A loaded scene: the root objects that came with it or were made while it was active.
class Scene {
public:
    const std::string& Name() const { return _name; }
    std::vector<SceneObject*> Roots() const;

private:
    friend class World;
    friend struct WorldAccess;
    std::string _name;
    int _id = 0;
};

/// The steps of a frame that belong to the engine's systems, in the order they run. The game's hooks and
/// routines run between them (see World::Frame).
enum class FramePhase {
    Input,        // before OnStart
    PhysicsSolve, // in each physics step, after OnPhysicsStep
    Contacts,     // in each physics step, after the solve
    Animate,      // after routines
    Layout,       // after OnLateFrame
    Draw,
    Audio,        // after drawing
};

/// Everything alive, the loaded scenes, and the frame that drives them.
class World {
public:
    /// Runs one frame: input; pending OnStart; zero or more physics steps (OnPhysicsStep, solve, contacts);
    /// OnFrame; routines and delayed calls in the order started; animators; OnLateFrame; layout; drawing;
    /// end-of-frame routines; destruction; requested scene loads in the order asked.
    static void Frame(float realSeconds);
    /// Adds an engine system's work to a step of every frame; lower `order` runs first. The number it gives
    /// takes the work away again (`RemoveSystem`), for an owner that ends before the program does.
    static int AddSystem(FramePhase phase, int order, std::function<void()> work);
    static void RemoveSystem(int system);
    /// Off, frames skip their drawing step and all else runs as ever: for playing matches out faster than they
    /// could be watched. On by default.
    static void SetDrawing(bool on);
    static bool Drawing();
    /// Runs the drawing step now, for the state the last frame left: a picture of an undrawn frame.
    static void Draw();

    // Scenes. A load asked for runs at the end of the frame, never inside the call that asks.
    static void LoadScene(std::string name, bool additive = false);
    /// Loads at once; for start-up and tests.
    static void LoadSceneNow(const std::string& name, bool additive = false);
    static void UnloadScene(const std::string& name);
    /// The scene that new objects go to: the last single scene loaded.
    static Scene* ActiveScene();
    static Scene* FindScene(std::string_view name);
    static std::vector<Scene*> LoadedScenes();
    /// Builds a scene's objects; set by the content layer.
    static void SetSceneBuilder(std::function<void(const std::string& name, Scene& into)> builder);
    /// Called after each scene load with the scene's name; the number it gives takes the listener away again.
    static int OnSceneLoaded(std::function<void(const std::string&)> listener);
    static void RemoveSceneLoadedListener(int listener);

    // Lookups. All of them skip objects whose destruction has been asked for.
    /// By name of a root object, or by a path "Root/Child"; only active objects.
    static SceneObject* Find(std::string_view nameOrPath);
    /// The first object, depth first, whose path ends with `ending` ("Panel/Button"); inactive ones too.
    static SceneObject* FindByPathEnding(std::string_view ending, bool includeInactive = false);
    static std::vector<SceneObject*> FindWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (SceneObject* root : Roots())
            if (T* found = root->GetInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (SceneObject* root : Roots())
            for (T* one : root->GetAllInChildren<T>(includeInactive)) found.push_back(one);
        return found;
    }
    /// The root objects of every loaded scene and the kept ones, in order.
    static std::vector<SceneObject*> Roots();
    /// Whether the object's root is among `Roots()` (not a prototype's tree, nor one being destroyed), without
    /// making the list.
    static bool InScene(const SceneObject& object);
    /// Where an object stands in the order a walk of the whole scene meets objects: its root's place among `roots`
    /// (from `Roots`), then its place among its siblings at every level down. None when its root is not among them
    /// (a prototype's tree, or one being destroyed). For putting a few objects in order without a walk.
    static std::optional<std::vector<std::size_t>> PlaceInScene(const SceneObject& object,
                                                                 const std::vector<SceneObject*>& roots);

    /// A copy of a live object and its children, with references inside the copy remapped to the copies.
    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    static SceneObject& Instantiate(const SceneObject& original, Vec3 position, SceneObject* parent = nullptr);

    /// Asks every component for OnApplicationPause / OnApplicationQuit.
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();
    /// Destroys everything at once, with OnDisable and OnDestroy; for exit.
    static void Clear();

    /// While one lives, new objects wait with their hooks until `ActivateNew`, so that a tree built from content has
    /// all its fields before the first OnCreate.
    struct BuildScope {
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    /// Objects that exist only as the source of copies: no hooks, no lookups.
    static SceneObject& CreatePrototype(std::string name);
    static void ActivateNew(SceneObject& root);

private:
    friend class SceneObject;
    friend class Component;
};

}  // namespace kelto
