/*
 * Checks the water strip: a row of quads and a crest line hung under the main camera and moved by
 * one set of heights. The fixture creates the tagged camera, then the water, and runs one frame,
 * after which the strip is built. From there the tests compare the heights with the quads'
 * vertices and the line's points, which must agree, and check that later frames change the
 * existing meshes instead of building new ones.
 */
#include "match/arena/wave_script.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

/// A main camera and the water in front of it, after its first frame.
struct Water : ::testing::Test {
    // Both belong to the world and are gone once TearDown clears it.
    SceneObject* camera = nullptr;
    WaveScript* water = nullptr;
    void SetUp() override {
        camera = &SceneObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->Add<Camera>();
        water = &SceneObject::Create("Water").Add<WaveScript>();
        World::Frame(0.02f);
    }
    void TearDown() override {
        World::Clear();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }
};

TEST_F(Water, TheStripHangsUnderTheCameraAcrossEightHundredUnits) {
    EXPECT_EQ(water->Points(), 200);
    EXPECT_EQ(water->Step(), 4);
    // A quad spans two neighbouring points, so 200 points make 199 quads.
    ASSERT_EQ(water->Filters().size(), 199u);
    const SceneObject& first = water->Filters().front()->Owner();
    const SceneObject& last = water->Filters().back()->Owner();
    EXPECT_EQ(first.Name(), "Wave0");
    EXPECT_EQ(first.Parent(), camera);
    EXPECT_FLOAT_EQ(first.LocalPosition().x, -200);
    // Positions are relative to the camera. The first quad starts at -200 and the last one ends at
    // -200 + 796 = 596.
    EXPECT_FLOAT_EQ(last.LocalPosition().x + water->Step(), -200 + 199 * 4);
    const auto [low, high] = std::minmax_element(water->Heights().begin(), water->Heights().end());
    // The crest stays in a band of 80 to 120, that is 100 give or take 20.
    EXPECT_GE(*low, 80);
    EXPECT_LE(*high, 120);
    EXPECT_LT(*low, 85) << "the crest swings the whole amplitude";
    ASSERT_NE(water->Line(), nullptr);
    EXPECT_EQ(water->Line()->points.size(), 200u);
    EXPECT_EQ(water->Line()->Owner().Parent(), camera);
}

TEST_F(Water, TheWaveTravelsAndTheQuadsFollowTheCrestInPlace) {
    // The address is kept to prove later that the mesh was updated in place; the heights beside it
    // are copied, as the water overwrites its own.
    const Mesh* mesh = water->Filters()[10]->mesh.get();
    const std::vector<float> before = water->Heights();
    for (int i = 0; i < 20; ++i) World::Frame(0.05f);
    EXPECT_NE(water->Heights(), before);
    EXPECT_FLOAT_EQ(water->Scale(), 8 * 3.14159265f) << "four whole waves across the strip";
    const Mesh& now = *water->Filters()[10]->mesh;
    EXPECT_EQ(&now, mesh) << "no new mesh after the build";
    // Vertex 2 is on the crest at the quad's own point and vertex 0 at the next one, so quad 10
    // joins heights 10 and 11 and shares an edge height with quad 11.
    EXPECT_FLOAT_EQ(now.vertices[2].position.y, water->Heights()[10]);
    EXPECT_FLOAT_EQ(now.vertices[0].position.y, water->Heights()[11]);
    EXPECT_FLOAT_EQ(water->Line()->points[10].y, water->Heights()[10]);
}

TEST_F(Water, AnOddResolutionIsRaisedToTheNextEvenOne) {
    water->Resolution = 151;
    World::Frame(0.02f);
    // The component writes the corrected value back into its public field during the frame, so
    // both readings show 152.
    EXPECT_EQ(water->Resolution, 152);
    EXPECT_EQ(water->ResolutionInEffect(), 152);
    EXPECT_EQ(water->Filters().size(), 199u) << "the built strip stays";
}

}  // namespace
}  // namespace kelto
