/*
 * Tests how edits to collider components travel into the physics world and come back out through
 * bounds, point queries and touch checks. Each test builds a small scene, steps it with RunSteps
 * and measures the result within a tolerance. Attaching a body or disabling a collider is checked
 * with no step in between, while edited fields and layers are checked after a further step. The
 * RunSteps call between an edit and its check is therefore part of what is tested.
 */
#include "engine/assets/content_node.h"
#include "engine/physics/physics_fixture.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

using testing::MakeBall;
using testing::MakeFloor;
using testing::RunSteps;

TEST(Collider, AnEdgeIsSolidFromBothSides) {
    SceneObject& rail = SceneObject::Create("Rail");
    // The rail lies along y = 0, so balls of radius 5 must come to rest with their centres at 5
    // above it and -5 below it.
    rail.Add<EdgeCollider2D>().SetPoints({{-100, 0}, {0, 0}, {100, 0}});
    SceneObject& above = MakeBall("Above", {-50, 30}, 5);
    SceneObject& below = MakeBall("Below", {50, -30}, 5);
    // Negative gravity makes this ball fall upwards, into the lower side of the rail.
    below.Get<Rigidbody2D>()->SetGravityScale(-1);
    RunSteps(60);
    EXPECT_NEAR(above.Position().y, 5, 1);
    EXPECT_NEAR(below.Position().y, -5, 1);
}

TEST(Collider, AColliderMadeBeforeItsBodyMovesOntoIt) {
    SceneObject& crate = SceneObject::Create("Crate");
    crate.SetPosition({0, 50});
    auto& box = crate.Add<BoxCollider2D>();
    box.SetSize({10, 10});
    EXPECT_EQ(box.AttachedBody(), nullptr);
    // The box is already on the object, so adding the body has to pick it up at once, without a
    // step.
    auto& body = crate.Add<Rigidbody2D>();
    EXPECT_EQ(box.AttachedBody(), &body);
    RunSteps(10);
    EXPECT_LT(crate.Position().y, 49);
}

TEST(Collider, DisablingItTakesItOutOfTheWorld) {
    SceneObject& floor = MakeFloor();
    auto& ground = *floor.Get<Collider>();
    SceneObject& ball = MakeBall("Ball", {0, 20}, 5);
    RunSteps(30);
    EXPECT_NEAR(ball.Position().y, 5, 1);
    EXPECT_TRUE(ball.Get<Collider>()->IsTouchingLayers(1u << 0));
    EXPECT_FALSE(ball.Get<Collider>()->IsTouchingLayers(1u << 4));
    // No step runs before the next two checks: the bounds go and the ball's touch ends within this
    // call.
    ground.SetEnabled(false);
    EXPECT_FALSE(ground.Bounds());
    EXPECT_FALSE(ball.Get<Collider>()->IsTouchingAny());
    RunSteps(30);
    EXPECT_LT(ball.Position().y, -20);
}

TEST(Collider, EditedFieldsAndLayersReachTheWorldAtTheNextStep) {
    SceneObject& crate = SceneObject::Create("Crate");
    auto& box = crate.Add<BoxCollider2D>();
    box.SetSize({10, 10});
    EXPECT_NEAR(box.Bounds()->Width(), 10, 0.5f);
    box.SetSize({20, 10});
    // The radius counts on both sides, so the width becomes 20 + 2 * 2 = 24.
    box.SetEdgeRadius(2);
    RunSteps(1);
    EXPECT_NEAR(box.Bounds()->Width(), 24, 0.5f) << "the rounded corners grow the box";
    // The name has to be set before the mask below looks the layer up by it.
    Physics2D::SetLayerName(6, "Hidden");
    crate.SetLayer(6);
    RunSteps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, Physics2D::LayerMask({"Default"})), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, Physics2D::LayerMask({"Hidden"})), &box);
    // Half the width is 10 + 2 = 12, so x = 11 lies inside and x = 13 outside.
    EXPECT_TRUE(box.OverlapPoint({11, 0}));
    EXPECT_FALSE(box.OverlapPoint({13, 0}));
}

TEST(Collider, ShapeFieldsWrittenBehindTheSettersReachTheWorldAtTheNextStep) {
    // As content and the driver write them: through the field, not the setter.
    struct Case {
        const char* type;
        const char* field;
        const char* value;
        float width;
    };
    const Case cases[] = {
        {"CircleCollider2D", "radius", "7", 14},
        {"BoxCollider2D", "size", "[30, 10]", 30},
        // As many points as before: only where they lie tells the shape changed.
        {"PolygonCollider2D", "points", "[[-20, -5], [20, -5], [20, 5], [-20, 5]]", 40},
        {"EdgeCollider2D", "points", "[[-25, 0], [25, 3]]", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SceneObject& object = SceneObject::Create(c.type);
        // The case's index places the objects at x = 0, 100, 200 and 300. The widest shape is 50,
        // so they stay clear of one another.
        object.SetPosition({100.f * static_cast<float>(&c - cases), 0});
        const TypeInfo* type = TypeInfo::Find(c.type);
        ASSERT_NE(type, nullptr);
        auto* collider = static_cast<Collider*>(object.Add(*type));
        RunSteps(1);
        const float before = collider->Bounds()->Width();
        const FieldInfo* field = type->FindField(c.field);
        ASSERT_NE(field, nullptr);
        ReadContext context;
        // A field may be declared by a base type, so the collider is cast to the declaring type
        // before the reader writes into it.
        field->read(field->declaredBy->Cast(*collider), ContentNode::Parse(c.value, "test"), context);
        EXPECT_NEAR(collider->Bounds()->Width(), before, 1e-3f) << "not before the step";
        RunSteps(1);
        EXPECT_NEAR(collider->Bounds()->Width(), c.width, 0.5f);
    }
}

TEST(Collider, AnimatedFieldsAndTheBaseFieldsReachTheWorldAtTheNextStep) {
    // Animation drives one number of a field; content and the driver write the fields every collider has.
    SceneObject& object = SceneObject::Create("crate");
    auto& box = object.Add<BoxCollider2D>();
    box.SetSize({10, 10});
    // Stepping first puts the box into the world at width 10, so the write below is an edit to a
    // live shape and not part of making it.
    RunSteps(3);
    const TypeInfo* type = TypeInfo::Find("BoxCollider2D");
    ASSERT_NE(type, nullptr);
    const FieldInfo* size = type->FindField("size");
    ASSERT_NE(size, nullptr);
    const std::optional<NumberChannel> width = size->channel("x");
    ASSERT_TRUE(width);
    width->set(size->declaredBy->Cast(box), 40);
    RunSteps(1);
    EXPECT_NEAR(box.Bounds()->Width(), 40, 0.5f);

    const FieldInfo* offset = type->FindField("offset");
    ASSERT_NE(offset, nullptr);
    ReadContext context;
    offset->read(offset->declaredBy->Cast(box), ContentNode::Parse("[100, 0]", "test"), context);
    RunSteps(1);
    // The box is now 40 wide around x = 100, so its left side lies at 100 - 20 = 80.
    EXPECT_NEAR(box.Bounds()->min.x, 80, 0.5f);
    EXPECT_TRUE(box.OverlapPoint({100, 0}));
}

}  // namespace
}  // namespace kelto
