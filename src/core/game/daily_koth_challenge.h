#pragma once
#include <string>
#include <vector>

namespace kelto {

/// One of the fourteen king-of-the-hill challenges: where it is played, what its task says and how a score is read.
struct DailyKothChallenge {
    enum class Score { Count, Time, Length };  // time in hundredths of a second, length in hundredths of a metre

    int id = 0;              // 0 to 13, its place in the table
    std::vector<int> level;  // arena ids; one each
    std::string leaderboardIdAndroid, leaderboardIdiOS;
    int star1 = 0, star2 = 0, star3 = 0;  // the scores for one, two and three stars
    std::string descriptionKey;
    std::vector<std::string> descriptionReplaceStrings;
    Score score = Score::Count;
    bool lowerIsBetter = false;  // the race challenges: the quicker, the better

    bool ScoreIsTime() const { return score == Score::Time; }
    bool ScoreIsLength() const { return score == Score::Length; }
    /// 0 to 3. In a race a negative score is "none yet" and earns nothing.
    int GetStars(int value) const;
    /// Whether `newScore` beats `oldScore`; in a race anything beats none (a negative old score).
    bool IsBetterThan(int newScore, int oldScore) const;
    const std::string& IdKey() const { return descriptionKey; }
};

}  // namespace kelto
