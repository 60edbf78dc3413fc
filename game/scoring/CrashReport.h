#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scoring/MapRecords.h"
#include "game/scoring/RoundFigures.h"

/// The end panel's second page, 伤情报告, and its record banner. The page shows what the round did
/// to the body: a silhouette with each part coloured by its damage and its number on it, a list by
/// body part (hits, hardest hit, damage, broken or not), the best moment with its time and a button
/// that replays it slowed down (shown only when a replay viewer is there). The banner (新纪录!)
/// names the map records the round beat.
///
/// Content: `shapes` and `numbers` have one entry per body part, `cells` four per part (hits,
/// hardest, damage, broken), all in kBodyParts order.
class CrashReport : public cc::Behaviour {
public:
    static inline cc::InstanceSlot<CrashReport> Instance;

    /// Seconds of the replay before the best moment, and how slowly it plays.
    static constexpr float kReplayLead = 1.0f;
    static constexpr float kReplaySpeed = 0.25f;

    // ---- configuration ----
    cc::Ref<cc::GameObject> page;
    std::vector<cc::Ref<cc::Image>> shapes;
    std::vector<cc::Ref<cc::Text>> numbers;
    std::vector<cc::Ref<cc::Text>> cells;
    cc::Ref<cc::Text> txtBest;
    cc::Ref<cc::GameObject> btnReplay;
    cc::Ref<cc::GameObject> recordBanner;
    cc::Ref<cc::Text> txtRecords;

    /// Fills the page and the banner for the round that just ended; the panel opens on its scores.
    void Show(const RoundFigures& round, const std::vector<NewRecord>& records);
    void ShowReport();
    void ShowScores();
    /// The replay button: the round from just before its best moment, slowed down.
    void PlayBestMoment();

    static void describe(cc::TypeInfo<CrashReport>& t);

protected:
    void created() override { Instance = this; }

private:
    void showPart(size_t part, const PartInjury& injury);
    void showBest(const BestMoment& best);
    void showRecords(const std::vector<NewRecord>& records);
    void setCell(size_t part, size_t column, const std::string& value);

    float bestTime_ = -1;
};

/// The colour a body part takes on the silhouette for its damage: grey untouched, then yellow,
/// orange and red, the darkest red for a broken bone.
cc::Color injuryColour(const PartInjury& injury);
