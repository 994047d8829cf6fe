// The summary's JSON writer: text escaped, objects and arrays nested with ", " between
// members, whole numbers as they are and fractions with the places asked for.
#include "app/json_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace {

using app::JsonWriter;

// Each case gives one chain of calls and the exact text it must produce. The whole string is
// compared, so a changed space after a colon or comma fails as surely as a wrong value.
TEST(JsonWriter, WritesEachKindOfValueInOneShape) {
    struct Case {
        const char* what;
        std::function<void(JsonWriter&)> write;
        std::string json;
    };
    const Case cases[] = {
        {"empty object", [](JsonWriter& w) { w.beginObject().end(); }, "{}"},
        {"quote, backslash, newline, tab and a control character",
         [](JsonWriter& w) { w.beginObject().text("t", "say \"hi\"\\\n\t\x01!").end(); },
         R"({"t": "say \"hi\"\\\n\u0009\u0001!"})"},
        {"bytes above ASCII pass unchanged", [](JsonWriter& w) { w.beginObject().text("t", "não 中").end(); },
         "{\"t\": \"não 中\"}"},
        {"an escaped key", [](JsonWriter& w) { w.beginObject().number("a\"b", 1).end(); }, R"({"a\"b": 1})"},
        {"whole numbers at their ends",
         [](JsonWriter& w) {
             // The largest 64-bit value needs all twenty digits: a detour through double would
             // round it to 18446744073709551616, and a signed type would turn it negative.
             w.beginObject()
                 .number("neg", -1)
                 .number("min", std::numeric_limits<int>::min())
                 .number("big", std::numeric_limits<std::uint64_t>::max())
                 .end();
         },
         R"({"neg": -1, "min": -2147483648, "big": 18446744073709551615})"},
        {"fractions rounded to their places",
         [](JsonWriter& w) {
             // Values are rounded, not cut: 2.0 / 3.0 with two places gives 0.67, not 0.66.
             // Trailing zeros stay, so 1.2f becomes 1.20.
             w.beginObject().number("a", 1.2f, 2).number("b", 333.3333333, 3).number("c", 2.0 / 3.0, 2).number("d", 0.0, 2).end();
         },
         R"({"a": 1.20, "b": 333.333, "c": 0.67, "d": 0.00})"},
        {"no number for what is not finite",
         [](JsonWriter& w) {
             // JSON has no literal for infinity or NaN, so the key stays and its value becomes
             // null, which keeps the text parseable.
             w.beginObject()
                 .number("inf", std::numeric_limits<double>::infinity(), 2)
                 .number("nan", std::numeric_limits<double>::quiet_NaN(), 2)
                 .end();
         },
         R"({"inf": null, "nan": null})"},
        {"booleans and null",
         [](JsonWriter& w) { w.beginObject().boolean("y", true).boolean("n", false).null("none").end(); },
         R"({"y": true, "n": false, "none": null})"},
        {"objects and arrays nested, members after them",
         [](JsonWriter& w) {
             // Each end() closes the innermost open level: the two here close "inner" and then
             // "o", so "list" lands in the outer object.
             w.beginObject().number("a", 1).beginObject("o").beginObject("inner").number("x", 2).end().end();
             // Inside an array number() takes no key. The empty array followed by "z" shows that
             // the comma still comes after a level without members.
             w.beginArray("list").number(3).number(4).end().beginArray("none").end().number("z", 5).end();
         },
         R"({"a": 1, "o": {"inner": {"x": 2}}, "list": [3, 4], "none": [], "z": 5})"},
        {"objects inside an array", [](JsonWriter& w) { w.beginObject().beginArray("l").beginObject().end().beginObject().number("k", 1).end().end().end(); },
         R"({"l": [{}, {"k": 1}]})"},
        {"another writer's object kept as written",
         [](JsonWriter& w) { w.beginObject().raw("run", R"({"k": [1, 2]})").number("after", 0).end(); },
         R"({"run": {"k": [1, 2]}, "after": 0})"},
    };
    for (const Case& c : cases) {
        // A fresh writer for each case, so that no text or open level carries over.
        JsonWriter writer;
        c.write(writer);
        EXPECT_EQ(writer.str(), c.json) << c.what;
    }
}

}  // namespace
