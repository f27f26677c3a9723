/*
 * Insets a UI rectangle from the screen edges on listed device models. At start both components
 * find the RectTarget on their own object, turn margins held as fractions of its size into corner
 * offsets, and set them. SafeZoneRect looks its margins up directly by model name, while
 * SafeZoneRectAdvanced maps the model to a device and takes the margins from its layouts. A model
 * that is not listed leaves the rectangle as it was.
 */
#include "ui/layout/safe_zone_rect.h"

#include <fmt/format.h>

#include "core/utilities/debug.h"
#include "engine/platform/device.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "ui/layout/rect_target.h"

namespace kelto::NBUtils {
namespace {

// A notch's side margin on the phones that have one: 44 of the screen's 812 points.
constexpr float NotchSide = 0.054187194f;
constexpr float HomeBar = 0.056f;
constexpr float S8Top = 0.028444445f;

}  // namespace

KELTO_STRUCT(SafeZoneLayout);
KELTO_STRUCT(DeviceLayout);
KELTO_COMPONENT(SafeZoneRect);
KELTO_COMPONENT(SafeZoneRectAdvanced);

Devices SafeZoneRectAdvanced::ForcedDevice = Devices::none;

void SafeZoneLayout::Describe(Type<SafeZoneLayout>& type) {
    type.Field("leftMargin", &SafeZoneLayout::LeftMargin)
        .Field("rightMargin", &SafeZoneLayout::RightMargin)
        .Field("topMargin", &SafeZoneLayout::TopMargin)
        .Field("bottomMargin", &SafeZoneLayout::BottomMargin);
}

void DeviceLayout::Describe(Type<DeviceLayout>& type) {
    type.Field("deviceName", &DeviceLayout::DeviceName)
        .Field("deviceType", &DeviceLayout::DeviceType)
        .Field("layout", &DeviceLayout::Layout)
        .Field("isPercentage", &DeviceLayout::IsPercentage);
}

// The name is derived from the enum value, so the two cannot disagree.
DeviceLayout DeviceLayout::Make(Devices device, SafeZoneLayout layout, bool percentage) {
    return {EnumName(device), device, layout, percentage};
}

// RectTarget is an interface apart from Component, so each component is tried with a dynamic_cast.
// The first match wins, and null means that the object has none.
RectTarget* FindRectTarget(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (auto* target = dynamic_cast<RectTarget*>(component.get())) return target;
    return nullptr;
}

void SafeZoneRect::Describe(Type<SafeZoneRect>& type) {
    type.Field("forceDeviceModel", &SafeZoneRect::_forceDeviceModel).Field("deviceModel", &SafeZoneRect::_deviceModel);
}

void SafeZoneRect::SetupDeviceValues() {
    const SafeZoneLayout iPhoneX{NotchSide, NotchSide, 0, HomeBar};
    _safeZones["iPhone10,3"] = iPhoneX;
    _safeZones["iPhone10,6"] = iPhoneX;
}

bool SafeZoneRect::MarginsFor(const std::string& model, Vec2 size, Vec2& offsetMin, Vec2& offsetMax) {
    // Fills a table of its own, so the result does not depend on SetupDeviceValues having run on
    // another instance.
    SafeZoneRect table;
    table.SetupDeviceValues();
    auto found = table._safeZones.find(model);
    // On false both offsets are left unwritten, so a caller must test the result before it reads
    // them.
    if (found == table._safeZones.end()) return false;
    const SafeZoneLayout& m = found->second;
    // The lower-left corner moves in by positive offsets and the upper-right by negative ones. On
    // a rectangle 812 wide, a NotchSide margin on each side gives 44 and -44.
    offsetMin = {m.LeftMargin * size.x, m.BottomMargin * size.y};
    offsetMax = {-m.RightMargin * size.x, -m.TopMargin * size.y};
    return true;
}

void SafeZoneRect::OnStart() {
    SetupDeviceValues();
    // The forced model counts only in a debug build; otherwise the device's own model decides.
    const std::string model = _forceDeviceModel && Debug::isDebugBuild() ? _deviceModel : Device::Model();
    RectTarget* rect = FindRectTarget(Owner());
    Vec2 offsetMin, offsetMax;
    // The null test comes first because the size for the margins is read from the rectangle.
    if (!rect || !MarginsFor(model, rect->RectSize(), offsetMin, offsetMax)) return;
    // Logged as left, right, top and bottom, with the upper-right corner's signs turned back into
    // positive margins.
    Debug::Log(fmt::format("Setup safe zones: {}, {}, {}, {}", offsetMin.x, -offsetMax.x, -offsetMax.y, offsetMin.y));
    rect->SetOffsets(offsetMin, offsetMax);
}

void SafeZoneRectAdvanced::Describe(Type<SafeZoneRectAdvanced>& type) {
    type.Field("layouts", &SafeZoneRectAdvanced::Layouts);
}

// The order matters: OnStart takes the front entry, so swapping these changes the margins applied.
SafeZoneRectAdvanced::SafeZoneRectAdvanced()
    : Layouts{DeviceLayout::Make(Devices::ios_IPhone10, {NotchSide, NotchSide, HomeBar, HomeBar}, true),
              DeviceLayout::Make(Devices::android_S8, {NotchSide, NotchSide, S8Top, HomeBar}, true)} {}

void SafeZoneRectAdvanced::SetupModelsToDevices() {
    modelToDevice["iPhone10,3"] = Devices::ios_IPhone10;
    modelToDevice["iPhone10,6"] = Devices::ios_IPhone10;
}

void SafeZoneRectAdvanced::OnStart() {
    // Must run before the lookup below, which would otherwise find no model.
    SetupModelsToDevices();
    const std::string model = Device::Model();
    Debug::Log("Device: " + model);
    // The forced device is reset before it is read, so the device always comes from the model table.
    ForcedDevice = Devices::none;
    Devices device = ForcedDevice;
    if (device == Devices::none) {
        auto found = modelToDevice.find(model);
        // A model listed as none is treated like one that is not listed.
        if (found == modelToDevice.end() || found->second == Devices::none) return;
        device = found->second;
    }
    RectTarget* rect = FindRectTarget(Owner());
    // The layouts can be set by content, and front() on an empty list is undefined.
    if (!rect || Layouts.empty()) return;
    // The first layout serves every device, as it always has.
    const DeviceLayout& layout = Layouts.front();
    // The margins below are multiplied by the size, so a layout not marked as a percentage is not
    // applied.
    if (!layout.IsPercentage) return;
    const Vec2 size = rect->RectSize();
    const SafeZoneLayout& m = layout.Layout;
    const Vec2 offsetMin{m.LeftMargin * size.x, m.BottomMargin * size.y};
    const Vec2 offsetMax{-m.RightMargin * size.x, -m.TopMargin * size.y};
    rect->SetOffsets(offsetMin, offsetMax);
    Debug::Log(fmt::format("Setup safe zones: {}, {}, {}, {}", offsetMin.x, -offsetMax.x, -offsetMax.y, offsetMin.y));
}

}  // namespace kelto::NBUtils
