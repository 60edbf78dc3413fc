/*
 * Turns a round's figures into the colours and texts of the injury report. Show fills in the
 * parts, the best moment and the records in one go and leaves the report page hidden; ShowReport
 * and ShowScores then only switch that page. The best moment's time is kept in bestTime_ for the
 * replay button, which may be pressed much later.
 */
#include "game/scoring/CrashReport.h"

#include <algorithm>

#include "game/core/MaybeMissing.h"
#include "game/core/MomentReplay.h"
#include "game/scoring/NumberText.h"

namespace {

constexpr size_t kColumns = 4;  // hits, hardest, damage, broken

std::string bestText(const BestMoment& best) {
    // Zero hits stands for a round without a best moment, so its time and size are not read.
    if (best.hits == 0) return "最佳时刻: 无";
    const std::string what = best.hits > 1 ? "连击 ×" + std::to_string(best.hits) : std::string("单次撞击");
    return "最佳时刻 " + floatText(float(roundToHundredths(double(best.time)))) + " 秒: " + what + " +" +
           std::to_string(best.size);
}

}  // namespace

void CrashReport::describe(cc::TypeInfo<CrashReport>& t) {
    t.field("page", &CrashReport::page)
        .field("shapes", &CrashReport::shapes)
        .field("numbers", &CrashReport::numbers)
        .field("cells", &CrashReport::cells)
        .field("txtBest", &CrashReport::txtBest)
        .field("btnReplay", &CrashReport::btnReplay)
        .field("recordBanner", &CrashReport::recordBanner)
        .field("txtRecords", &CrashReport::txtRecords)
        .handler("ShowReport", &CrashReport::ShowReport)
        .handler("ShowScores", &CrashReport::ShowScores)
        .handler("PlayBestMoment", &CrashReport::PlayBestMoment);
}

cc::Color injuryColour(const PartInjury& injury) {
    // Tested from the worst down and the first match wins: a broken part with damage 50 is still
    // the darkest red, while an unbroken one is orange at 100 and yellow at 99.
    if (injury.broken()) return cc::Color::rgba8(150, 20, 40);
    if (injury.damage >= 300) return cc::Color::rgba8(220, 60, 50);
    if (injury.damage >= 100) return cc::Color::rgba8(235, 140, 50);
    if (injury.damage > 0) return cc::Color::rgba8(240, 205, 80);
    return cc::Color::rgba8(120, 134, 148);
}

void CrashReport::Show(const RoundFigures& round, const std::vector<NewRecord>& records) {
    for (size_t i = 0; i < round.parts.size(); ++i) showPart(i, round.parts[i]);
    showBest(round.best);
    showRecords(records);
    ShowScores();
}

void CrashReport::showPart(size_t part, const PartInjury& injury) {
    // Lists shorter than the number of parts and empty slots are passed over, so a partly wired
    // page still fills what it has.
    if (part < shapes.size())
        if (cc::Image* shape = shapes[part].get()) shape->color = injuryColour(injury);
    if (part < numbers.size()) setText(numbers[part], std::to_string(injury.damage));
    setCell(part, 0, std::to_string(injury.hits));
    setCell(part, 1, std::to_string(injury.worst));
    setCell(part, 2, std::to_string(injury.damage));
    setCell(part, 3, injury.broken() ? "骨折" : "-");
}

void CrashReport::setCell(size_t part, size_t column, const std::string& value) {
    // Each part takes four cells in a row: part 2, column 3 is cells[11].
    const size_t i = part * kColumns + column;
    if (i < cells.size()) setText(cells[i], value);
}

void CrashReport::showBest(const BestMoment& best) {
    bestTime_ = best.time;
    setText(txtBest, bestText(best));
    setActive(btnReplay, best.hits > 0 && MomentReplay::available());
}

void CrashReport::showRecords(const std::vector<NewRecord>& records) {
    std::string text;
    // The line break goes before each record but the first, so the text does not end in an empty
    // line.
    for (const NewRecord& r : records) text += (text.empty() ? "" : "\n") + r.caption + " " + r.value;
    setText(txtRecords, text);
    setActive(recordBanner, !records.empty());
}

void CrashReport::ShowReport() { setActive(page, true); }

void CrashReport::ShowScores() { setActive(page, false); }

void CrashReport::PlayBestMoment() {
    // The time starts at -1, so a press before any round was shown does nothing.
    if (bestTime_ < 0) return;
    // The lead is cut off at the start of the round: a moment at 5 s plays from 4 s, one at 0.4 s
    // from 0.
    MomentReplay::playFrom(std::max(0.0f, bestTime_ - kReplayLead), kReplaySpeed);
}
