#pragma once
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kelto {

class TestingTab;
class TestingTabButton;

/// Shows one page of the testing menu at a time. On its first frame it collects the tab buttons and pages below it
/// that show at that moment, each under its tab name, and opens the default page.
class TestingTabController : public Component {
public:
    static void Describe(Type<TestingTabController>& type);

    /// Shows the page of that name and hides every other one, and marks the buttons; an unknown name changes
    /// nothing.
    void OnTabButtonOnClick(std::string tabName);
    const std::string& DefaultTab() const { return _defaultTab; }
    /// The page collected under that name, or none.
    TestingTab* Tab(const std::string& tabName) const;
    TestingTabButton* TabButton(const std::string& tabName) const;

private:
    void OnStart() override;
    void CreateTabsDict();

    std::string _defaultTab = "general";
    // Under two of one name the first found stays.
    std::map<std::string, Ref<TestingTabButton>> _tabButtonsDict;
    std::map<std::string, Ref<TestingTab>> _tabsDict;
};

}  // namespace kelto
