/*
 * Fills a map card's line from the stored records and toggles its strip.
 */
#include "game/scoring/MapRecordsLabel.h"

#include "game/core/MaybeMissing.h"
#include "game/scoring/MapRecords.h"

void MapRecordsLabel::Refresh() {
    const std::string line = MapRecords::read(map, "").cardText();
    setText(txtRecords, line);
    setActive(strip, !line.empty());
}
