#pragma once

namespace kelto {

/// The year a device's hardware would have been new in, from its cores, clock and memory: a rough measure of power.
class AndroidYearClass {
public:
    enum class AndroidYearClassType {
        CLASS_UNKNOWN = -1,
        CLASS_2008 = 2008,
        CLASS_2009 = 2009,
        CLASS_2010 = 2010,
        CLASS_2011 = 2011,
        CLASS_2012 = 2012,
        CLASS_2013 = 2013,
        CLASS_2014 = 2014,
        CLASS_2015 = 2015,
        CLASS_2016 = 2016
    };

    /// This machine's year, or -1 when nothing is known.
    static int GetAndroidYearClass();
    static int GetNumCoresYear(int cores);
    static int GetClockSpeedYear(int megahertz);
    static int GetRamYear(long long megabytes);
    /// The middle of the known estimates; halfway (rounded down) between two.
    static int CategorizeByYear(int cores, int megahertz, long long megabytes);
};

}  // namespace kelto
