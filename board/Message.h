// SPDX-License-Identifier: GPL-3.0-or-later
// A sentence the engine has for the person at the board: an English template with %1, %2 ...
// and the values that fill them, so that a window can translate the template and then fill it.
// Standard library only.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Marks a template for the translators' tools, which read it as Qt's QT_TRANSLATE_NOOP; the
// engine's templates all take the context "board".
#define VINTREL_TEXT(Context, Template) Template

namespace board {

struct Message {
    std::string Template; // empty: no message
    std::vector<std::string> Args;

    Message() = default;
    template <class... Values>
    explicit Message(const char* Text, Values&&... Fill)
        : Template(Text)
        , Args{std::string(std::forward<Values>(Fill))...} {}

    bool Empty() const { return Template.empty(); }
    // The English sentence: each %N replaced by its value.
    std::string Text() const;
    friend bool operator==(const Message&, const Message&) = default;
};

} // namespace board
