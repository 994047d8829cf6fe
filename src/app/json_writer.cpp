/*
 * Builds JSON in one string, with two stacks that let containers nest: one holds the bracket that
 * closes each open container, the other whether it already has an entry and so needs a comma
 * before the next. They are pushed and popped together, so each begin call needs its own end
 * before the text is taken.
 */
#include "app/json_writer.h"

#include <cmath>
#include <cstdio>

namespace app {

std::string JsonWriter::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                    out += buffer;
                } else {
                    out += c;
                }
        }
    }
    return out;
}

void JsonWriter::separate() {
    // A value outside any container gets no comma.
    if (hasMembers_.empty()) return;
    if (hasMembers_.back()) out_ += ", ";
    hasMembers_.back() = true;
}

JsonWriter& JsonWriter::member(std::string_view key, std::string_view json) {
    separate();
    out_ += '"';
    out_ += escape(key);
    out_ += "\": ";
    out_ += json;
    return *this;
}

JsonWriter& JsonWriter::item(std::string_view json) {
    separate();
    out_ += json;
    return *this;
}

JsonWriter& JsonWriter::beginObject() {
    // The bracket is written as an entry of the parent, before the push; afterwards the comma
    // would be decided by the new container.
    item("{");
    closers_.push_back('}');
    hasMembers_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::beginObject(std::string_view key) {
    member(key, "{");
    closers_.push_back('}');
    hasMembers_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::beginArray(std::string_view key) {
    member(key, "[");
    closers_.push_back(']');
    hasMembers_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::end() {
    if (closers_.empty()) return *this;
    out_ += closers_.back();
    closers_.pop_back();
    hasMembers_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::number(std::string_view key, double value, int places) {
    // JSON has no word for infinity or "not a number".
    if (!std::isfinite(value)) return null(key);
    // The first call only measures: 3.14159 with 2 places gives 4. The second also writes a
    // terminator, hence the size plus one.
    std::string digits(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", places, value)), '\0');
    std::snprintf(digits.data(), digits.size() + 1, "%.*f", places, value);
    return member(key, digits);
}

JsonWriter& JsonWriter::boolean(std::string_view key, bool value) { return member(key, value ? "true" : "false"); }

JsonWriter& JsonWriter::text(std::string_view key, std::string_view value) {
    return member(key, "\"" + escape(value) + "\"");
}

JsonWriter& JsonWriter::null(std::string_view key) { return member(key, "null"); }

JsonWriter& JsonWriter::raw(std::string_view key, std::string_view json) { return member(key, json); }

}  // namespace app
