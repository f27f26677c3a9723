/*
 * Turns core count, clock speed and memory size into one year each and combines those years into a
 * single estimate. The device is read in one place only; the other functions work on plain
 * numbers, so they can be called with made-up hardware. A core count or memory size of zero or
 * less gives -1, which is left out of the combination.
 */
#include "core/quality/android_year_class.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/utilities/debug.h"
#include "engine/platform/device.h"

namespace kelto {

namespace {
constexpr int Unknown = -1;
}

int AndroidYearClass::GetAndroidYearClass() {
    return CategorizeByYear(Device::ProcessorCount(), Device::ProcessorMegahertz(), Device::SystemMemoryMegabytes());
}

int AndroidYearClass::GetNumCoresYear(int cores) {
    Debug::Log("cores count: " + std::to_string(cores));
    if (cores <= 0) return Unknown;
    if (cores == 1) return 2008;
    if (cores <= 3) return 2011;
    return 2012;
}

int AndroidYearClass::GetClockSpeedYear(int megahertz) {
    Debug::Log("clock speed: " + std::to_string(megahertz));
    // An unknown clock of 0 counts as the slowest.
    constexpr std::pair<int, int> Limits[] = {{528, 2008},  {620, 2009},  {1020, 2010},
                                              {1220, 2011}, {1520, 2012}, {2020, 2013}};
    // Limits are inclusive and must stay in ascending order, since the first match wins: 1020
    // gives 2010, 1021 gives 2011.
    for (auto [limit, year] : Limits)
        if (megahertz <= limit) return year;
    return 2014;
}

int AndroidYearClass::GetRamYear(long long megabytes) {
    Debug::Log("ram amount: " + std::to_string(megabytes));
    if (megabytes <= 0) return Unknown;
    constexpr std::pair<long long, int> Limits[] = {{192, 2008},  {290, 2009},  {512, 2010},
                                                    {1024, 2011}, {1536, 2012}, {2048, 2013}};
    for (auto [limit, year] : Limits)
        if (megabytes <= limit) return year;
    return 2014;
}

int AndroidYearClass::CategorizeByYear(int cores, int megahertz, long long megabytes) {
    std::vector<int> years;
    for (int year : {GetNumCoresYear(cores), GetClockSpeedYear(megahertz), GetRamYear(megabytes)}) {
        if (year == Unknown) continue;
        Debug::Log("android component year: " + std::to_string(year));
        years.push_back(year);
    }
    if (years.empty()) return Unknown;
    std::sort(years.begin(), years.end());
    // Two estimates have no middle one. With 0 cores, 2100 MHz and 1024 MB the years are 2014 and
    // 2011, giving 2011 + 3 / 2 = 2012.
    if (years.size() == 2) return years[0] + (years[1] - years[0]) / 2;
    return years[years.size() / 2];
}

}  // namespace kelto
