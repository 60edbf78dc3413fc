#pragma once
// The colour tag of labels: "恭喜获得 <color=#FF3C3CFF>888</color> 金币" shows 888 in red.
// Tags nest; a tag that is not a well-formed colour tag, and a closing tag with nothing open, are
// shown as written; a colour left open runs to the end of the text.
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace cc {

/// Splits a label's text into runs of one colour each (`base` outside any tag). Empty runs are
/// dropped; neighbouring runs of the same colour are merged.
std::vector<TextRun> parseRichText(const std::string& text, Color base);
/// The same into `runs`, reusing the memory of the runs it held.
void parseRichText(const std::string& text, Color base, std::vector<TextRun>& runs);

/// The text without its colour tags: what the player reads.
std::string plainText(const std::string& text);

}  // namespace cc
