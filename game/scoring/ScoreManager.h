#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/scoring/SCORE.h"

class ScoreEndGame;

/// The score of the running round on the map scene. During the round only damage counts, added
/// per scoring impact and shown at once. When the figure has come to rest, SetScoreALL turns the
/// round's air time, broken bones, flips and wrecked vehicle parts into points in one pass, writes
/// the six rows of the end-of-round table, credits total/100 coins and keeps the map's best score.
/// It neither decides when a round ends nor shows the end panel.
class ScoreManager : public cc::Behaviour {
public:
    /// The scene's score keeper; set when the scene starts.
    static inline cc::InstanceSlot<ScoreManager> Instance;

    static constexpr int kRows = 6;

    // Configuration (scene data). The six row indices are distinct and within 0..5, and the coins
    // row is row 0: the end panel reads row 0 back as the round's coins.
    cc::Ref<ScoreEndGame> _scoreUI;  // the end-of-round panel that receives the six rows
    cc::Ref<cc::Text> txtScore;      // damage score during the round, total after it
    cc::Ref<cc::Text> txtBestScore;  // "最佳:" and the map's best
    cc::Ref<cc::Text> txtScoreCaption;  // what txtScore counts: "伤害" during the round, "总分" after it
    cc::Ref<cc::Text> txtTotal;         // the round's total on the end panel, beside its rows
    SCORE CoinEarned;                // only its index is used
    SCORE DamageScore;               // only its index is used
    SCORE AirTimeScore;              // points per second in the air; its `times` is written
    SCORE FlipScore;
    SCORE BoneBreakingScore;
    SCORE VehicleBreakingScore;

    /// Damage score of the running round; 0 at a reset.
    int curScore = 0;

    /// Adds the whole points of one scoring impact and shows the running damage score.
    void SetScore(int score);
    /// Clears the round's counters for a fresh attempt; the best score and the rows stay.
    void _resetScore();
    /// True when the round has scored any damage.
    bool checkScore() const { return curScore > 0; }
    /// Finishes the round's score, once, when the figure has come to rest with damage scored.
    /// Counts arrive as floats; timeVehicle is 0 on foot.
    void SetScoreALL(float timeAir, float timeBone, float timeFlip, float timeVehicle);

    // The steps of SetScoreALL, in its order.
    void setDameScore();
    void setTimeAir(float timeAir);
    void SetBoneBreakingScore(float time);
    void SetFlipScore(float time);
    void SetBreakVehicle(float time);
    /// Hands the row texts to the end panel.
    void setScore();

    int totalScore() const { return totalScore_; }
    int coinEarned() const { return coinEarned_; }
    int bestScore() const { return bestScore_; }
    /// Whether the round that ended last set the map's new best score.
    bool beatBestScore() const { return beatBestScore_; }
    /// The end-of-round rows, indexed by SCORE::index; six empty texts until the first round ends.
    const std::vector<std::string>& texts() const { return texts_; }

    static void describe(cc::TypeInfo<ScoreManager>& t);

protected:
    void start() override;

private:
    void SaveNewBestScore();
    /// Whole points of a category for `count` units, and its row "p (count 次)".
    void scoreCountRow(const SCORE& category, float count);
    void writeRow(const SCORE& category, std::string text);
    void show(const cc::Ref<cc::Text>& label, const std::string& text);
    void checkRowIndices() const;
    void handProgressToMission(float boneBreak, float flipTime, float timeAir);

    int totalScore_ = 0;
    int coinEarned_ = 0;
    int bestScore_ = 0;
    bool beatBestScore_ = false;
    std::vector<std::string> texts_ = std::vector<std::string>(kRows);
};
