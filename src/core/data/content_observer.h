#pragma once
#include <any>
#include <memory>
#include <vector>

#include "core/utilities/singleton_base.h"

namespace kelto {

class GenericObserver;

/// Turns every grant of content on the event bus into its content-gained dialog, queued in the order of the events.
class ContentObserver : public SingletonBase<ContentObserver> {
public:
    static void Describe(Type<ContentObserver>& type);
    /// Its step of the start-up: registers for the six grant events; ends after one frame.
    Routine Init();

    static void CarRecieved(int carId);
    static void LevelRecieved(int levelId);
    static void MaxTicketsRecieved(int maxTicketAmount);
    /// Three texts: the character id in decimal, the skin-set id, the skin group's name.
    static void CarSkinGained(const std::any& data);
    /// Two texts: the character (its name or number) and the skin-set id; one skin dialog per group.
    static void CarOutfitGained(const std::any& data);
    /// Two numbers: the character id and the points.
    static void UpgradePointGained(const std::any& data);

private:
    std::vector<std::shared_ptr<GenericObserver>> _observers;
};

}  // namespace kelto
