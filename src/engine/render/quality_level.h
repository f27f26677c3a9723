#pragma once

namespace kelto {

/// The drawing quality the game asks for, as a step from 0 (the least) to `Highest`. A step past either end stays
/// there.
class QualityLevel {
public:
    static constexpr int Highest = 5;

    static int Current();
    static void Increase();
    static void Decrease();
    static void Set(int level);

private:
    static int _level;
};

}  // namespace kelto
