#include <gtest/gtest.h>

#include "core/events/nb_kelto_event_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "menus/tutorial/tutorial.h"
#include "menus/tutorial/tutorial_components.h"
#include "menus/tutorial/tutorial_elements.h"
#include "menus/tutorial/tutorial_manager.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

// Two chained tutorials on the menus' canvas: "First" shows on the event "Go" and is done when the event "Tap"
// has come twice; "Second" follows on First's name and is done at once.
constexpr const char* Chain = R"(
children:
  First:
    Tutorial: {tutorialName: First, triggeringEvent: Go, stepNumber: 1}
    children:
      Taps:
        ObserverNBEventsTutorialComponent: {eventsToObserve: [{EventName: Tap, EventsToComplete: 2}]}
      Said:
        CreateNBEventTutorialComponent: {eventsOnRelease: [FirstReleased]}
  Second:
    Tutorial: {tutorialName: Second, triggeringEvent: First}
    children:
      Done:
        CreateNBEventTutorialComponent: {eventsOnSetup: [SecondShown]}
)";

struct TutorialFixture : ::testing::Test {
    testing::GameBoot boot;
    PlayerDataObject* p = nullptr;
    std::vector<std::string> heard;
    std::vector<std::shared_ptr<GenericObserver>> listeners;

    void SetUp() override { p = &boot.ToMenu().PlayerData(); }
    void TearDown() override {
        for (auto& listener : listeners) NBKeltoEventManager::RemoveObserver(*listener, "");
    }
    SceneObject& Build(const char* yaml) {
        SceneObject& root = Assets::Build(ContentNode::Parse(yaml, "tutorials.yaml"), "Tutorials", World::Find("Canvas"));
        World::Frame(testing::GameBoot::Frame);
        return root;
    }
    void Hear(const std::string& name) {
        listeners.push_back(NBKeltoEventManager::AddObserver([] { return std::string("test"); },
                                                             [this](const NBEvent& e) { heard.push_back(e.EventName); },
                                                             name));
    }
    bool Done(const std::string& name) const { return p->CompletedTutorials && p->CompletedTutorials->Contains(name); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) World::Frame(testing::GameBoot::Frame);
    }
};

TEST_F(TutorialFixture, ATriggerShowsItsTutorialAndItsCompletionShowsTheNextOneAtOnce) {
    for (const char* name : {"FirstReleased", "SecondShown", "First", "Second"}) Hear(name);
    Build(Chain);
    TutorialManager& manager = *TutorialManager::Instance();
    ASSERT_NE(manager.Registered("Go"), nullptr);
    NBKeltoEventManager::AddGenericEvent("Tap");  // not yet shown: not counted
    NBKeltoEventManager::AddGenericEvent("Go");
    NBKeltoEventManager::AddGenericEvent("Tap");
    EXPECT_FALSE(Done("First"));
    NBKeltoEventManager::AddGenericEvent("Tap");
    EXPECT_TRUE(Done("First"));
    EXPECT_TRUE(Done("Second"));
    // A part that raises its names at set-up reports first, so the last such part completes its tutorial before them.
    EXPECT_EQ(heard, (std::vector<std::string>{"FirstReleased", "First", "Second", "SecondShown"}));
    EXPECT_EQ(manager.Registered("Go"), nullptr);
    EXPECT_EQ(manager.Registered("First"), nullptr);
}

TEST_F(TutorialFixture, ACompletedTutorialIsNeverShownAgain) {
    p->CompletedTutorials->Add("First");
    SceneObject& root = Build(Chain);
    TutorialManager& manager = *TutorialManager::Instance();
    EXPECT_EQ(manager.Registered("Go"), nullptr);
    root.Find("First")->SetActive(false);
    root.Find("First")->SetActive(true);
    EXPECT_EQ(manager.Registered("Go"), nullptr);
    // Its follower, registered under a completed name, shows a moment later: a chain from an earlier run goes on.
    EXPECT_FALSE(Done("Second"));
    Frames(10);
    EXPECT_TRUE(Done("Second"));
}

// The ids form a set: a part that reports twice counts once, and one that takes its report back is missing again.
TEST_F(TutorialFixture, EachPartCountsOnceAndCanTakeItsCompletionBack) {
    SceneObject& root = Build(R"(
children:
  T:
    Tutorial: {tutorialName: T, triggeringEvent: GoT}
    children:
      A: {TimedTutorialComponent: {}}
      B: {TimedTutorialComponent: {}}
)");
    NBKeltoEventManager::AddGenericEvent("GoT");
    auto* a = root.Find("T/A")->Get<TimedTutorialComponent>();
    auto* b = root.Find("T/B")->Get<TimedTutorialComponent>();
    auto* tutorial = root.Find("T")->Get<Tutorial>();
    a->IsCompleted(true);
    a->IsCompleted(true);
    EXPECT_EQ(tutorial->CompletedRequirements(), 1);
    EXPECT_FALSE(Done("T"));
    tutorial->UpdateTutorialComponentStatus(a->ID(), false);
    b->IsCompleted(true);
    EXPECT_FALSE(Done("T"));
    a->IsCompleted(true);
    EXPECT_TRUE(Done("T"));
}

TEST_F(TutorialFixture, ATutorialOfAnotherTestGroupIsDroppedAndOneForAllStays) {
    GameManager::Instance()->SetTestGroup(TestGroup::A);
    SceneObject& root = Build(R"(
children:
  ForB: {Tutorial: {tutorialName: ForB, triggeringEvent: GoB, testGroup: B}}
  ForAll: {Tutorial: {tutorialName: ForAll, triggeringEvent: GoAll}}
)");
    EXPECT_EQ(TutorialManager::Instance()->Registered("GoB"), nullptr);
    EXPECT_NE(TutorialManager::Instance()->Registered("GoAll"), nullptr);
    Frames(1);
    EXPECT_EQ(root.Find("ForB"), nullptr);
    GameManager::Instance()->SetTestGroup(TestGroup::ALL);
}

// Three messages typed one by one with a second between them; a tap in that second is not a message finished.
TEST_F(TutorialFixture, TheBubbleSpeaksEveryMessageAndIgnoresTapsBetweenThem) {
    SceneObject& root = Build(R"(
children:
  Bubble:
    RectTransform: {sizeDelta: [200, 40]}
    TutorialBubbleController: {}
    Text: {font: Body, size: 10}
    Writer: {}
  T:
    Tutorial: {tutorialName: Talk, triggeringEvent: GoTalk}
    children:
      Says:
        TutorialBubbleTutorialComponent: {messages: [yes, no, ok], waitToComplete: 2, tutorialBubbleController: Bubble}
)");
    auto* bubble = root.Find("Bubble")->Get<TutorialBubbleController>();
    auto* says = root.Find("T/Says")->Get<TutorialBubbleTutorialComponent>();
    NBKeltoEventManager::AddGenericEvent("GoTalk");
    EXPECT_TRUE(bubble->Typing());
    bubble->OnClickBubble();  // the first message whole at once
    EXPECT_EQ(says->CurrentMessage(), 1);
    EXPECT_FALSE(bubble->Typing());
    for (int i = 0; i < 3; ++i) bubble->OnClickBubble();
    EXPECT_EQ(says->CurrentMessage(), 1);
    Frames(70);
    EXPECT_TRUE(bubble->Typing());
    Frames(90);  // typed out by itself, then the third a second later
    EXPECT_EQ(says->CurrentMessage(), 3);
    EXPECT_FALSE(Done("Talk"));
    Frames(130);
    EXPECT_TRUE(Done("Talk"));
}

TEST_F(TutorialFixture, AStartObjectRaisesItsNameOnceAProfile) {
    Hear("Once");
    constexpr const char* Starter = "StartTutorial: {tutorialName: Once}";
    Build(Starter);
    Frames(2);
    Build(Starter);
    Frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"Once"});
    EXPECT_TRUE(Done("Once"));
}

}  // namespace
}  // namespace kelto
