#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/quality/cut_out_devices.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
class RectTarget;

namespace NBUtils {

/// Margins as fractions of a rectangle's own width and height.
struct SafeZoneLayout {
    float LeftMargin = 0, RightMargin = 0, TopMargin = 0, BottomMargin = 0;
    static void Describe(Type<SafeZoneLayout>& type);
};

struct DeviceLayout {
    std::string DeviceName;  // the member name of `DeviceType`
    Devices DeviceType = Devices::none;
    SafeZoneLayout Layout;
    bool IsPercentage = true;
    static void Describe(Type<DeviceLayout>& type);
    static DeviceLayout Make(Devices device, SafeZoneLayout layout, bool percentage);
};

/// A screen size in pixels.
struct Size {
    int width = 0, height = 0;
};

/// Pulls a full-screen rectangle in from the edges on devices with rounded corners or a notch, looked up by the
/// device's model name once, before the first frame.
class SafeZoneRect : public Component {
public:
    static void Describe(Type<SafeZoneRect>& type);
    void SetupDeviceValues();

    /// The margins of a model, in units of a rectangle of `size`; none for a model without.
    static bool MarginsFor(const std::string& model, Vec2 size, Vec2& offsetMin, Vec2& offsetMax);

private:
    void OnStart() override;

    bool _forceDeviceModel = false;  // debug builds only
    std::string _deviceModel = "iPhone10,3";
    std::map<std::string, SafeZoneLayout> _safeZones;
};

/// The same with a device enumeration and a list of layouts a device.
class SafeZoneRectAdvanced : public Component {
public:
    static void Describe(Type<SafeZoneRectAdvanced>& type);
    SafeZoneRectAdvanced();
    void SetupModelsToDevices();

    std::vector<DeviceLayout> Layouts;
    /// A device to imitate; reset before it is read, so the device always comes from the model table.
    static Devices ForcedDevice;

private:
    void OnStart() override;
    std::map<std::string, Devices> modelToDevice;
};

/// The rect target on an object, if one of its components is one.
RectTarget* FindRectTarget(const SceneObject& object);

}  // namespace NBUtils
}  // namespace kelto
