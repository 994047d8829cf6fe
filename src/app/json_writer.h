// The headless summary's JSON, written one member at a time: ", " between members, ": " after
// each key, text escaped, whole numbers as they are and fractions with the places asked for,
// so every summary line has one shape and tools can compare two runs byte for byte.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class JsonWriter {
public:
    // Objects and arrays: keyed inside an object, keyless at the top or inside an array.
    JsonWriter& beginObject();
    JsonWriter& beginObject(std::string_view key);
    JsonWriter& beginArray(std::string_view key);
    JsonWriter& end();

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    JsonWriter& number(std::string_view key, T value) {
        return member(key, std::to_string(value));
    }
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    JsonWriter& number(T value) {
        return item(std::to_string(value));
    }
    // A fraction with `places` digits after the point ("1.20" with 2); null when not finite.
    JsonWriter& number(std::string_view key, double value, int places);
    JsonWriter& boolean(std::string_view key, bool value);
    JsonWriter& text(std::string_view key, std::string_view value);
    JsonWriter& null(std::string_view key);
    // A value already written as JSON (an object another writer made).
    JsonWriter& raw(std::string_view key, std::string_view json);

    // What has been written; whole once every object and array has ended.
    const std::string& str() const { return out_; }

    // `text` as the inside of a JSON string: quotes, backslashes and control characters escaped.
    static std::string escape(std::string_view text);

private:
    JsonWriter& member(std::string_view key, std::string_view json);
    JsonWriter& item(std::string_view json);
    void separate();
    std::string out_;
    std::vector<char> closers_;   // '}' or ']' for each open object and array
    std::vector<bool> hasMembers_;
};

}  // namespace app
