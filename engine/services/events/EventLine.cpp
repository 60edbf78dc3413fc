/*
 * Builds one event as JSON text by appending to a string that stays without its closing brace
 * until text() adds it to a copy. The field overloads all end in rawField, which returns the
 * object so that calls can be chained.
 */
#include "engine/services/events/EventLine.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/services/events/EventSink.h"

namespace cc {

std::string jsonQuote(const std::string& text) {
    // Invalid UTF-8 is replaced rather than making dump() throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

EventLine::EventLine(const std::string& event) : event_(event), text_("{\"event\":" + jsonQuote(event)) {}

EventLine& EventLine::field(const std::string& key, long long value) { return rawField(key, std::to_string(value)); }

EventLine& EventLine::field(const std::string& key, double value) {
    // JSON has no NaN or infinity.
    if (!std::isfinite(value)) return rawField(key, "null");
    return rawField(key, nlohmann::json(value).dump());
}

EventLine& EventLine::field(const std::string& key, const std::string& value) { return rawField(key, jsonQuote(value)); }

EventLine& EventLine::field(const std::string& key, const std::vector<std::string>& values) {
    std::string list = "[";
    for (size_t i = 0; i < values.size(); ++i) list += (i ? "," : "") + jsonQuote(values[i]);
    return rawField(key, list + "]");
}

EventLine& EventLine::rawField(const std::string& key, const std::string& json) {
    // The comma is always right because the constructor has already written the event field.
    text_ += "," + jsonQuote(key) + ":" + json;
    return *this;
}

void EventLine::print() const { eventSink().onEvent(event_, text()); }

}  // namespace cc
