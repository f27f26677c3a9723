#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

/// A hint that shows until the player has seen it: its name in the profile's seen guides hides it for good.
class GuideItem : public Component {
public:
    static void Describe(Type<GuideItem>& type);

    /// Marks a guide seen; the mark is written with the next save.
    static void MarkSeen(const std::string& guideName);
    static bool Seen(const std::string& guideName);

private:
    void OnEnable() override;

    std::string guideName;
    bool hideAutomatically = false;  // the first showing counts as seen
};

}  // namespace kelto
