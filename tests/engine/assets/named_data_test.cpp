#include "engine/assets/named_data.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_material2d.h"

namespace kelto {
namespace {

using MaterialField = NamedData<"PhysicsMaterial2D">;

// Reads the field from one content value; the error it raises, or "" when it took the value.
std::string Read(MaterialField& field, const char* value) {
    ReadContext context;
    try {
        FieldCodec<MaterialField>::Read(field, ContentNode::Parse(value, "field.yaml"), context);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

// A field that names its asset's type holds it as a typed field would: an asset of that type, or an error.
TEST(NamedData, HoldsAnAssetOfTheNamedTypeAndRefusesAnyOther) {
    Assets::SetContentFolder("test-content");
    MaterialField field;
    EXPECT_EQ(Read(field, "Showcase/Bouncy"), "");
    EXPECT_EQ(field.As<PhysicsMaterial2D>(), Assets::Load<PhysicsMaterial2D>("Showcase/Bouncy"));
    EXPECT_EQ(field.As<PhysicsSettings2D>(), nullptr);
    EXPECT_EQ(FieldCodec<MaterialField>::Show(field), "Showcase/Bouncy");

    EXPECT_EQ(Read(field, "Physics"), "field.yaml:1: 'Physics' is a data asset of another type");
    EXPECT_EQ(field.asset, nullptr);
    EXPECT_EQ(Read(field, "Showcase/Nothing"), "field.yaml:1: there is no data asset 'Showcase/Nothing'");
    EXPECT_EQ(Read(field, "~"), "");
    EXPECT_EQ(FieldCodec<MaterialField>::Show(field), "none");
}

}  // namespace
}  // namespace kelto
