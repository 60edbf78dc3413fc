/*
 * Turns the raw figures of a round into points, table rows, coins and a best score. SetScore
 * collects damage in curScore while the round runs; SetScoreALL then lets each category add its
 * points to totalScore_ and put its text into texts_, and derives coins and record from the
 * finished total. The steps add instead of assigning, so _resetScore must run between rounds or
 * the previous total carries over. The panel receives texts_ in one piece once its rows are
 * written.
 */
#include "game/scoring/ScoreManager.h"

#include <set>

#include "engine/scene/Log.h"
#include "engine/scene/Math.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/core/BadLogic.h"
#include "game/core/CoinPayment.h"
#include "game/core/MaybeMissing.h"
#include "game/scoring/MissionControl.h"
#include "game/scoring/NumberText.h"
#include "game/scoring/ScoreEndGame.h"
#include "game/storage/StoredKeys.h"

namespace {

const std::string kBestPrefix = "最佳:";

/// Whole points: the product rounded to the nearest integer, halves to the even neighbour.
int wholePoints(float perUnit, float units) { return cc::roundHalfEven(double(perUnit * units)); }

}  // namespace

// curScore and the private counters are not registered: they belong to the running round, not to
// the scene data.
void ScoreManager::describe(cc::TypeInfo<ScoreManager>& t) {
    t.field("_scoreUI", &ScoreManager::_scoreUI)
        .field("txtScore", &ScoreManager::txtScore)
        .field("txtScoreCaption", &ScoreManager::txtScoreCaption)
        .field("txtTotal", &ScoreManager::txtTotal)
        .field("txtBestScore", &ScoreManager::txtBestScore)
        .field("CoinEarned", &ScoreManager::CoinEarned)
        .field("DamageScore", &ScoreManager::DamageScore)
        .field("AirTimeScore", &ScoreManager::AirTimeScore)
        .field("FlipScore", &ScoreManager::FlipScore)
        .field("BoneBreakingScore", &ScoreManager::BoneBreakingScore)
        .field("VehicleBreakingScore", &ScoreManager::VehicleBreakingScore);
}

void ScoreManager::start() {
    Instance = this;
    cc::SettingsStore* store = StoredKeys::store();
    // The record is kept per map, so BadLogic::nameMap must already name the current map when this
    // runs. Without a store the record starts at 0.
    bestScore_ = store ? store->getInt(StoredKeys::bestScoreKey(BadLogic::nameMap), 0) : 0;
    show(txtBestScore, kBestPrefix + std::to_string(bestScore_));
    // The size has to equal kRows, because writeRow checks an index against kRows and not against
    // the vector.
    texts_.assign(kRows, std::string());
    checkRowIndices();
}

// Only reports; scoring goes on. With an index out of range the row's text is dropped while its
// points still count. With a shared index the later step wins: if damage and flips both use row 1,
// the flip text replaces the damage text.
void ScoreManager::checkRowIndices() const {
    const std::pair<const char*, const SCORE*> rows[] = {
        {"CoinEarned", &CoinEarned},     {"DamageScore", &DamageScore},
        {"AirTimeScore", &AirTimeScore}, {"FlipScore", &FlipScore},
        {"BoneBreakingScore", &BoneBreakingScore}, {"VehicleBreakingScore", &VehicleBreakingScore}};
    std::set<int> used;
    for (auto [name, row] : rows) {
        // An index outside the range is never inserted into the set, so it is reported once and
        // not as a duplicate as well.
        if (row->index < 0 || row->index >= kRows)
            cc::logError("ScoreManager on '" + gameObject().path() + "': " + name + ".index " +
                         std::to_string(row->index) + " is outside the rows 0 to 5");
        else if (!used.insert(row->index).second)
            cc::logError("ScoreManager on '" + gameObject().path() + "': " + name + ".index " +
                         std::to_string(row->index) + " is used by another category");
    }
    // The loop cannot catch this: a coin index of 3 that no other category uses is in range and
    // unique.
    if (CoinEarned.index != 0)
        cc::logError("ScoreManager on '" + gameObject().path() +
                     "': CoinEarned.index must be 0, the end panel reads the coins from row 0");
}

void ScoreManager::SetScore(int score) {
    curScore += score;
    show(txtScore, std::to_string(curScore));
}

void ScoreManager::_resetScore() {
    coinEarned_ = 0;
    totalScore_ = 0;
    curScore = 0;
    beatBestScore_ = false;
    show(txtScore, "0");
    show(txtScoreCaption, "伤害");
}

void ScoreManager::SetScoreALL(float timeAir, float timeBone, float timeFlip, float timeVehicle) {
    cc::logDebug("Total Score: " + std::to_string(totalScore_));
    setDameScore();
    setTimeAir(timeAir);
    SetBoneBreakingScore(timeBone);
    SetFlipScore(timeFlip);
    SetBreakVehicle(timeVehicle);

    // Integer division drops the remainder: 1250 points give 12 coins and 99 give none. It has to
    // follow all five steps, which build the total.
    coinEarned_ = totalScore_ / 100;
    // The row is the bare number, with no count or unit after it, because ScoreEndGame rejects a
    // coin row with trailing text.
    writeRow(CoinEarned, std::to_string(coinEarned_));
    payCoins(engine(), coinEarned_, {.chime = false});

    // The best score and the coins come from the total: the HUD and the end panel show it.
    show(txtScore, std::to_string(totalScore_));
    show(txtScoreCaption, "总分");
    show(txtTotal, std::to_string(totalScore_));
    // A tie is not a record, so an equal total saves nothing, and neither does a total of 0 on a
    // map without a record.
    beatBestScore_ = totalScore_ > bestScore_;
    if (beatBestScore_) {
        // Must be set before SaveNewBestScore, which shows and stores this member and takes no
        // argument.
        bestScore_ = totalScore_;
        SaveNewBestScore();
    }
    // Comes after every writeRow, since the panel copies the texts and parses the coin row during
    // this call.
    setScore();
    // The order is bones, flips, air time, unlike this method's own parameters. All are floats, so
    // the compiler would not notice a swap.
    handProgressToMission(timeBone, timeFlip, timeAir);
}

void ScoreManager::setDameScore() {
    // curScore already holds points, so this step has no per-unit value to multiply by.
    writeRow(DamageScore, std::to_string(curScore));
    totalScore_ += curScore;
}

// The points come from the rounded time, so they agree with the seconds printed beside them. At 5
// points per second, 2.504 s becomes 2.5, and the product 12.5 goes to its even neighbour, 12
// points.
void ScoreManager::setTimeAir(float timeAir) {
    float t = float(roundToHundredths(double(timeAir)));
    AirTimeScore.times = t;
    int p = wholePoints(AirTimeScore.value, t);
    writeRow(AirTimeScore, std::to_string(p) + " (" + floatText(t) + " 秒)");
    totalScore_ += p;
}

void ScoreManager::SetBoneBreakingScore(float time) { scoreCountRow(BoneBreakingScore, time); }
void ScoreManager::SetFlipScore(float time) { scoreCountRow(FlipScore, time); }
void ScoreManager::SetBreakVehicle(float time) { scoreCountRow(VehicleBreakingScore, time); }

// Shared by bones, flips and vehicle parts: 3 flips at 50 points each add 150. The count is used
// as it arrives, without the rounding that air time gets.
void ScoreManager::scoreCountRow(const SCORE& category, float count) {
    int p = wholePoints(category.value, count);
    writeRow(category, std::to_string(p) + " (" + floatText(count) + " 次)");
    totalScore_ += p;
}

void ScoreManager::SaveNewBestScore() {
    // The label changes even without a store; the record then lasts only as long as this object.
    show(txtBestScore, kBestPrefix + std::to_string(bestScore_));
    if (cc::SettingsStore* store = StoredKeys::store()) {
        store->setInt(StoredKeys::bestScoreKey(BadLogic::nameMap), bestScore_);
        store->save();
    }
}

void ScoreManager::setScore() {
    if (ScoreEndGame* panel = _scoreUI.get()) panel->SetScore(texts_);
}

void ScoreManager::handProgressToMission(float boneBreak, float flipTime, float timeAir) {
    // The air time is the unrounded one.
    withManager(MissionControl::Instance,
                [&](MissionControl& mission) { mission.SetCurValue(boneBreak, flipTime, timeAir); });
}

void ScoreManager::writeRow(const SCORE& category, std::string text) {
    if (category.index < 0 || category.index >= kRows) return;  // reported at start
    texts_[size_t(category.index)] = std::move(text);
}

void ScoreManager::show(const cc::Ref<cc::Text>& label, const std::string& text) {
    // A label that resolves to null is skipped, so scoring also works in a scene that lacks some
    // of the texts.
    if (cc::Text* t = label.get()) t->text = text;
}
