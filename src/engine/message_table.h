// A per-class table from message name to member function, for receiveMessage overrides.
// A handler takes nothing or the payload type; a payload of another type reaches a typed
// handler as a default-constructed one. The table is exactly as big as its list, deduced:
//     static const engine::MessageTable table{
//         engine::MessageTable<clX>::on("NTF_A", &clX::NTF_A),
//         engine::MessageTable<clX>::on("NTF_B", &clX::NTF_B),
//     };
// so no handler is ever left out; a name listed twice is an ERROR when the table is built.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/message.h"

namespace engine {

// One handler of a MessageTable: its name and what it calls.
template <class Self>
struct MessageEntry {
    std::string_view name;
    std::function<void(Self&, const Message*)> handler;
};

namespace detail {
// One ERROR line for a name a table holds twice: the second handler would never be called.
void reportTwiceRegistered(std::string_view name);
}  // namespace detail

template <class Self, std::size_t N = 0>
class MessageTable {
public:
    using Entry = MessageEntry<Self>;
    using Handler = std::function<void(Self&, const Message*)>;

    static Entry on(std::string_view name, void (Self::*fn)()) {
        return {name, [fn](Self& self, const Message*) { (self.*fn)(); }};
    }
    template <class Arg>
    static Entry on(std::string_view name, void (Self::*fn)(const Arg&)) {
        return {name, [fn](Self& self, const Message* message) {
                    if (const auto* typed = dynamic_cast<const Arg*>(message)) {
                        (self.*fn)(*typed);
                    } else {
                        (self.*fn)(Arg{});
                    }
                }};
    }

    // Tables are built on a class's first message, often mid-run: an array sized by the list
    // keeps that first message free of heap work (each handler is small enough to live in its
    // function).
    template <class... Entries>
        requires(sizeof...(Entries) == N && (std::is_same_v<Entries, Entry> && ...))
    MessageTable(Entries... entries) : entries_{std::move(entries)...} {
        for (std::size_t i = 0; i < N; ++i) {
            names_[i] = entries_[i].name;
            for (std::size_t j = 0; j < i; ++j) {
                if (entries_[j].name == entries_[i].name) {
                    detail::reportTwiceRegistered(entries_[i].name);
                    break;
                }
            }
        }
    }

    static constexpr std::size_t size() { return N; }
    // The names the table answers, in its order: what its owner observes.
    const std::array<std::string_view, N>& names() const { return names_; }

    bool dispatch(Self& self, std::string_view name, const Message* message) const {
        for (const Entry& entry : entries_) {
            if (entry.name == name) {
                entry.handler(self, message);
                return true;
            }
        }
        return false;
    }

private:
    std::array<Entry, N> entries_;
    std::array<std::string_view, N> names_{};
};

template <class Self, class... Rest>
MessageTable(MessageEntry<Self>, Rest...) -> MessageTable<Self, 1 + sizeof...(Rest)>;

}  // namespace engine
