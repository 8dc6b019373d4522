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
// The same, with a note that tells two uses of one English text apart, so that each can have a
// translation of its own (Qt's QT_TRANSLATE_NOOP3); the note is the template's Disambiguation.
#define VINTREL_TEXT3(Context, Template, Note) Template

namespace board {

struct Message {
    std::string Template;       // empty: no message
    std::string Disambiguation; // the note of a VINTREL_TEXT3 template, or empty
    std::vector<std::string> Args;
    // A value may itself be a sentence to translate ("row 3", "4 and 6"): Parts[I], when there
    // and not empty, stands for %I+1 in place of Args[I].
    std::vector<Message> Parts;

    Message() = default;
    template <class... Values>
    explicit Message(const char* Text, Values&&... Fill)
        : Template(Text) {
        (Add(std::forward<Values>(Fill)), ...);
    }

    bool Empty() const { return Template.empty(); }
    // The English sentence: each %N replaced by its value.
    std::string Text() const;
    // The part that stands for value I, or nullptr when that value is plain text.
    const Message* Part(std::size_t I) const {
        return I < Parts.size() && !Parts[I].Empty() ? &Parts[I] : nullptr;
    }
    friend bool operator==(const Message&, const Message&) = default;

private:
    void Add(std::string Value) { Args.push_back(std::move(Value)); }
    void Add(const char* Value) { Args.emplace_back(Value); }
    void Add(Message Value) {
        Parts.resize(Args.size());
        Args.emplace_back();
        Parts.push_back(std::move(Value));
    }
};

} // namespace board
