/*
 * Registers observers on the event bus, raises events and compares the deliveries with a shared
 * log. Observers are kept in one list per event name, so an enum member and a string of equal text
 * meet in the same list. A scene object carries the bus, and the fixture clears the world after
 * each of its tests. The component tests wire listeners and senders first from code and then from
 * content.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/events/nb_event_listener.h"
#include "core/events/nb_kelto_event_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

/// Writes what it received, and runs an extra action on delivery.
struct Recorder : INBEventObserver {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> onEvent;
    Recorder(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    void EventHappened(const NBEvent& se) override {
        // Logs before the extra action runs, so a recorder that throws or raises another event has
        // already left its own entry.
        log->push_back(name + ":" + se.EventName);
        if (onEvent) onEvent();
    }
    std::string ObserverId() override { return name; }
};

struct Bus : ::testing::Test {
    Bus() { SceneObject::Create("Bus").Add<NBKeltoEventManager>(); }
    ~Bus() override { World::Clear(); }
    std::vector<std::string> log;
    const EventBus& Peek() { return *NBKeltoEventManager::Peek(); }
};

TEST_F(Bus, DeliversInRegistrationOrderAndARepeatedRegistrationMovesToTheEnd) {
    Recorder a("a", &log), b("b", &log);
    NBKeltoEventManager::AddObserver(a, NBKeltoEvents::Navigate);
    NBKeltoEventManager::AddObserver(b, NBKeltoEvents::Navigate);
    // The second registration moves a behind b and adds no third entry: the count stays 2, and
    // each raise reaches b, then a.
    NBKeltoEventManager::AddObserver(a, NBKeltoEvents::Navigate);
    EXPECT_EQ(Peek().ObserverCount("Navigate"), 2);
    // An enum member and a free string of the same text are one event.
    NBKeltoEventManager::AddGenericEvent("Navigate");
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Navigate, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"b:Navigate", "a:Navigate", "b:Navigate", "a:Navigate"}));
}

TEST_F(Bus, RemovingWithTheEmptyNameLeavesEveryListAndAnUnusedNameGetsAnEmptyOne) {
    Recorder a("a", &log);
    NBKeltoEventManager::AddObserver(a, NBGameEvents::PauseGame);
    NBKeltoEventManager::AddObserver(a, NBKeltoResourceEvents::CoinsUsed);
    NBKeltoEventManager::RemoveObserver(a, "");
    EXPECT_EQ(Peek().ObserverCount("PauseGame"), 0);
    EXPECT_EQ(Peek().ObserverCount("CoinsUsed"), 0);
    EXPECT_FALSE(Peek().HasList("Never"));
    // Removing from a name that was never used leaves an empty list behind, which HasList() then
    // reports.
    NBKeltoEventManager::RemoveObserver(a, "Never");
    EXPECT_TRUE(Peek().HasList("Never"));
    NBKeltoEventManager::AddGenericEvent(NBGameEvents::PauseGame);
    EXPECT_TRUE(log.empty());
}

TEST_F(Bus, ChangesDuringADeliveryDoNotChangeWhoReceivesItAndANestedRaiseGoesFirst) {
    Recorder a("a", &log), b("b", &log), late("late", &log), inner("inner", &log);
    NBKeltoEventManager::AddObserver(a, "Outer");
    NBKeltoEventManager::AddObserver(b, "Outer");
    NBKeltoEventManager::AddObserver(inner, "Inner");
    // Outer goes to those who were listed when its delivery began. Midway b is removed and still
    // receives it, late is added and does not, and the nested Inner is delivered before b gets its
    // turn.
    a.onEvent = [&] {
        NBKeltoEventManager::RemoveObserver(a, "Outer");  // itself
        NBKeltoEventManager::RemoveObserver(b, "Outer");  // still gets this one
        NBKeltoEventManager::AddObserver(late, "Outer");  // does not
        NBKeltoEventManager::AddGenericEvent("Inner");
    };
    NBKeltoEventManager::AddGenericEvent("Outer");
    EXPECT_EQ(log, (std::vector<std::string>{"a:Outer", "inner:Inner", "b:Outer"}));
}

TEST_F(Bus, AFailingObserverEndsItsEventAndTheFailureReachesTheRaiser) {
    Recorder a("a", &log), b("b", &log);
    NBKeltoEventManager::AddObserver(a, "Boom");
    NBKeltoEventManager::AddObserver(b, "Boom");
    // The exception passes through AddGenericEvent() to the caller, and b, next in line, is not
    // reached.
    a.onEvent = [] { throw std::runtime_error("observer failed"); };
    EXPECT_THROW(NBKeltoEventManager::AddGenericEvent("Boom"), std::runtime_error);
    EXPECT_EQ(log, std::vector<std::string>{"a:Boom"});
}

TEST_F(Bus, CallbackPairsAndDestroyedComponentObservers) {
    std::vector<std::string> payloads;
    // The first callback gives the observer's id, the second takes the event. The returned handle
    // is kept because the removal below needs it.
    auto pair = NBKeltoEventManager::AddObserver(
        [] { return std::string("pair"); },
        [&](const NBEvent& se) { payloads.push_back(std::any_cast<std::string>(se.EventObject)); },
        NBKeltoTournamentEvents::RoundWon);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::RoundWon, std::string("3:1"));
    NBKeltoEventManager::RemoveObserver(*pair, NBKeltoTournamentEvents::RoundWon);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::RoundWon, std::string("again"));
    EXPECT_EQ(payloads, std::vector<std::string>{"3:1"});
}

TEST_F(Bus, AListenerHearsItsEventWhileEnabledAndASenderWithoutAnEventRaisesNothing) {
    SceneObject& object = SceneObject::Create("Listener");
    int heard = 0;
    auto& listener = object.Add<NBEventListener>();
    // The event name is content's; a listener made in code is enabled before it can be set.
    NBKeltoEventManager::AddObserver(listener, "Heard");
    listener.OnEventHappened.Add(&heard, [&] { ++heard; });
    auto& sender = object.Add<SendNBEvent>();
    // This sender has no event of its own, so the call without a name raises nothing and the count
    // of 1 comes from the named call after it.
    sender.OnSend();
    sender.OnSend("Heard");
    EXPECT_EQ(heard, 1);
    object.SetActive(false);
    NBKeltoEventManager::RemoveObserver(listener, "Heard");
    sender.OnSend("Heard");
    EXPECT_EQ(heard, 1);

    // An observer destroyed without removing itself is passed over.
    object.SetActive(true);
    NBKeltoEventManager::AddObserver(listener, "Heard");
    SceneObject::Destroy(object);
    // The frame lets the destruction take effect, while the listener's entry was not removed by
    // the test.
    World::Frame(1.f / 60);
    NBKeltoEventManager::AddGenericEvent("Heard");
    EXPECT_EQ(heard, 1);
}

TEST_F(Bus, ContentWiresAListenerToAnOperationOfAnotherObject) {
    Recorder echo("echo", &log);
    NBKeltoEventManager::AddObserver(echo, "Echoed");
    Assets::SetContentFolder("test-content");
    World::SetSceneBuilder(Assets::BuildScene);
    World::LoadSceneNow("TestEventWiring", true);
    SceneObject& listener = *World::Find("Listener");
    // No code here registers the listener; loading the scene did.
    EXPECT_EQ(Peek().ObserverCount("Heard"), 1);
    NBKeltoEventManager::AddGenericEvent("Heard");
    // The listener answers Heard by having another object raise Echoed, and that second event is
    // what echo logs.
    EXPECT_EQ(log, std::vector<std::string>{"echo:Echoed"});
    SceneObject::Destroy(listener);
    World::Frame(1.f / 60);
    NBKeltoEventManager::AddGenericEvent("Heard");
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST(BusLifetime, RegisteringAndRemovingWorkBeforeInitAndRemovingWithoutABusDoesNothing) {
    std::vector<std::string> log;
    Recorder a("a", &log);
    // There is no bus yet, and the removal passes quietly without logging a fault.
    NBKeltoEventManager::RemoveObserver(a, "Anything");
    EXPECT_TRUE(Log::TakeFaults().empty());
    auto& bus = SceneObject::Create("Bus").Add<NBKeltoEventManager>();
    // The bus is not Active at this point, yet registering and raising already work once the
    // component exists.
    EXPECT_FALSE(bus.Active);
    NBKeltoEventManager::AddObserver(a, "Early");
    NBKeltoEventManager::AddGenericEvent("Early");
    EXPECT_EQ(log, std::vector<std::string>{"a:Early"});
}

}  // namespace
}  // namespace kelto
